// Bullet is one shot: of a gun aimed at the battle's aim point, or of a creature striking the
// house. It has no picture of its own: its one to five flying pictures are children of the
// battle, held in `sprites`. Fireballs and arrows hit continuously in flight (each creature
// once, remembered in `hitList`); the other kinds hit at the end of their flight. The battle
// keeps the bullet in its bullet list and as a child at z-order 40.
//
// Kinds (GunIds.h): the six guns' weapon ids, then kSpitBullet (a flyer's spit),
// kGunshotBullet (a walker's gunshot), kNoBullet (nothing) and kLightningBullet (the New Year
// beast's lightning ball).
//
// Its code is split by concern: Bullet.cpp (creation, flight hits, the end of the flight),
// BulletLaunch.cpp (the pictures and their flights), BulletHits.cpp (what each kind hits).
#pragma once

#include <vector>

#include "Actions.h"
#include "Node.h"
#include "Sprite.h"

class Battlefield;
class Monster;

class Bullet : public engine::Node {
public:
    // A gun's shot; null for a gun kind aimed at x ≤ 280 (the round is spent all the same).
    static engine::Ptr<Bullet> create(int kind, Battlefield* scene);
    // A creature's shot from `source`.
    static engine::Ptr<Bullet> create(int kind, Battlefield* scene, engine::Vec2 source, int shooterKind);
    const char* className() const override { return "Bullet"; }
    ~Bullet() override;

    bool bulletInit(int kind, Battlefield* scene);
    // Hits in flight (fireballs and arrows); the battle calls it every frame.
    void update();
    // One of the pictures has arrived: the first call resolves the whole shot.
    void removeBullet(engine::Node* picture);

    std::vector<engine::Ptr<engine::Sprite>> sprites;
    std::vector<engine::Ptr<Monster>> hitList;
    int kind = 0;
    int shooterKind = -1;
    Battlefield* scene = nullptr;  // not owned: the battle owns the bullet
    engine::Vec2 aimPoint;
    engine::Vec2 source;

private:
    // --- launch (BulletLaunch.cpp) ---
    void launch();
    // Adds a picture to the battle, remembers it and flies it; its arrival resolves the shot.
    void fly(const engine::Ptr<engine::Sprite>& picture, int z, const engine::Ptr<engine::Action>& flight);
    // The same for a flight that moves to `to` while scaling to (sx, sy), flown by the battle.
    void flyScaling(const engine::Ptr<engine::Sprite>& picture, int z, float moveTime, engine::Vec2 to, float scaleTime,
                    float sx, float sy);
    // What both share: the picture joins the battle and the shot.
    void takeOff(const engine::Ptr<engine::Sprite>& picture, int z);
    // A straight shot from `from`: starts at scale 0.2, grows to 0.8 over half its flight,
    // turned towards `facing`, flying to `to` for `time`.
    void flyGrowing(const char* file, engine::Vec2 from, engine::Vec2 facing, engine::Vec2 to, float time, int z);
    void launchShotgun();
    void launchSubMgun();
    void launchRifle();
    void launchFireballs();
    void launchArrow();
    void launchMachinegun();
    void launchSpit();
    void launchGunshot();
    void launchLightning();

    // --- hits (BulletHits.cpp) ---
    void burnAlong();
    void pierce();
    bool alreadyHit(const Monster* m) const;
    void blastShotgun(engine::Vec2 p);
    void hitAround(engine::Vec2 p);
    void sweepMachinegun(const std::vector<engine::Ptr<engine::Sprite>>& pictures);
    void strikeHouse(engine::Vec2 p, int effect);
    void burstBarrels(const engine::Rect& area);
};

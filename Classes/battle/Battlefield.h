// Battlefield is what the creatures, guns, bullets, items and houses may ask of the battle
// being played, and all of it. The battle (Game) implements it; they find it as their parent
// node, or through current(), and never see the rest of the battle. A call joins this list
// only when one of them needs it, under the group it belongs to.
//
// The battle keeps every list as counted references. The snapshots are copies for walks that
// may change the list (a hit can kill a creature, which leaves the list at once).
#pragma once

#include <string>
#include <vector>

#include "Actions.h"
#include "FlightMotion.h"
#include "Geometry.h"
#include "Node.h"

class Bullet;
class House;
class Monster;
class OilBarrel;
class Prop;

class Battlefield {
public:
    // The battle being played (that of the running or covered battle scene), or null.
    static Battlefield* current();
    // The battle that a child of `parent` plays in: the parent itself when it is a battle, else
    // null. The shown battle's children, nearly every caller, are known without a type look-up.
    static Battlefield* holding(const engine::Node* parent);

    // --- the field ---
    // The level being played: 1..42 the numbered levels, others the special battles.
    virtual int level() const = 0;
    // Puts a picture of the field (an effect, a shell, a defence) on the battle layer at z.
    virtual void addToField(engine::Ptr<engine::Node> node, int z) = 0;
    // The main house's health bar, scaled by the house as it is worn down, or null.
    virtual engine::Node* healthBar() const = 0;

    // --- creatures ---
    // Takes a creature into the creature list and onto the layer at z.
    virtual void addCreature(engine::Ptr<Monster> creature, int z) = 0;
    // Takes a creature out of the creature list (no-op when it is not in it).
    virtual void removeMonster(Monster* creature) = 0;
    // A copy of the creature list, sorted by x (nearest the house first).
    virtual std::vector<engine::Ptr<Monster>> monsterSnapshot() const = 0;
    // The creatures whose box may reach into the x range left..right, in list order: every one
    // whose box does, and perhaps a few more. While the shots move, right after the list is
    // sorted, that is a short stretch of it; otherwise it is the whole list.
    virtual std::vector<engine::Ptr<Monster>> monstersReaching(float left, float right) const = 0;
    // A creature's box may have changed (a hit changes its picture): later ranges still find it.
    virtual void boxChanged(const Monster& creature) = 0;
    // True while the creature list holds any creature, living or dying.
    virtual bool hasMonsters() const = 0;

    // --- houses ---
    // The houses, sorted by x: the main house first, then the road blocks.
    virtual const std::vector<engine::Ptr<House>>& houses() const = 0;
    // A copy of the houses, for walks that may destroy one.
    virtual std::vector<engine::Ptr<House>> houseSnapshot() const = 0;
    // Takes a destroyed house out of the list (no-op when it is not in it).
    virtual void removeHouse(House* house) = 0;
    // The main house (kind −1 or −2), or null.
    virtual House* mainHouse() const = 0;
    // Takes a road block onto the field and into the houses.
    virtual void addHouse(engine::Ptr<House> house) = 0;

    // --- items and oil barrels ---
    // True while the item is on the field.
    virtual bool hasItem(const Prop* item) const = 0;
    // The item at index i of the item list, or null when there is none there.
    virtual engine::Ptr<Prop> itemAt(int i) const = 0;
    // A copy of the item list.
    virtual std::vector<engine::Ptr<Prop>> itemSnapshot() const = 0;
    // Takes an item onto the field at z and into the item list.
    virtual void addItem(engine::Ptr<Prop> item, int z) = 0;
    // Takes an item off the item list (no-op when it is not in it).
    virtual void removeProp(Prop* item) = 0;
    // True while any oil barrel stands on the field.
    virtual bool hasBarrels() const = 0;
    // Bursts the oil barrels inside a bullet's rectangle.
    virtual void hitBarrels(const engine::Rect& area) = 0;
    // Stands a barrel at `at`, onto the layer at its own z-order and into the barrel list.
    virtual void addBarrel(engine::Ptr<OilBarrel> barrel, engine::Vec2 at) = 0;
    // Takes a burst barrel out of the barrel list (no-op when it is not in it).
    virtual void removeBarrel(OilBarrel* barrel) = 0;

    // --- the gun in hand and the bullets ---
    // A finger is down on the battlefield (the trigger is held).
    virtual bool fingerOnField() const = 0;
    // Where the finger aims; (−1, −1) before the first touch.
    virtual engine::Vec2 aimPoint() const = 0;
    // Shells loaded in the shotgun; kept across gun changes.
    virtual int loadedShells() const = 0;
    virtual void setLoadedShells(int shells) = 0;
    // Redraws the magazine display of the gun in hand.
    virtual void bulletF() = 0;
    // The gun in hand has nothing left to fire: the trigger is let go and the gun stands by.
    virtual void gunRanDry() = 0;
    // Takes a shot into the bullet list and onto the layer at z-order 40.
    virtual void addBullet(engine::Ptr<Bullet> bullet) = 0;
    // Takes a resolved shot out of the bullet list (no-op when it is not in it).
    virtual void removeBullet(Bullet* bullet) = 0;
    // Flies a shot's picture, already on the field, along `course` (as Flight would), calling
    // `atEnd` with it when it arrives. The battle flies all such pictures from one group.
    virtual void flyShot(const engine::Ptr<engine::Node>& picture, const engine::FlightMotion::Course& course,
                         engine::CallFn atEnd) = 0;

    // --- effects ---
    // An impact effect of the given kind at a point (variant: the shooter's species or −1).
    virtual void explode(int kind, engine::Vec2 point, int variant) = 0;
    // The ripples a walker leaves in the water, and the New Year beast's bigger ones.
    virtual void waterWeaves(engine::Vec2 p, int z) = 0;
    virtual void nianWeaves(engine::Vec2 p, int z) = 0;

    // --- drops ---
    // The coins a fallen creature scatters, and the one that flies to the coin counter.
    virtual void cCoinDropDown(engine::Vec2 p, int z) = 0;
    // A fallen flyer's coin: it drops to the ground, bounces and flies to the coin counter.
    virtual void wCoinDropDown(engine::Vec2 p, int z) = 0;
    virtual void dropCoin(engine::Vec2 p) = 0;
    // Ten coins straight into the battle's count, shown counting up (a fallen piranha).
    virtual void coinNum() = 0;
    // The bag of coins an elite creature drops.
    virtual void dropBag(engine::Vec2 p) = 0;
    // The gift box a creature carrying a gift token drops.
    virtual void createGiftBox(const std::string& token, engine::Vec2 p) = 0;

    // --- the end of the battle ---
    // True while the UFO strike is overhead; it shields the main house.
    virtual bool ufoRunning() const = 0;
    // The main house fell.
    virtual void gameOver() = 0;
    // The boss of the level has faded away.
    virtual void bossDead() = 0;
    // The New Year beast fell at `position`.
    virtual void nianDead(engine::Vec2 position) = 0;

protected:
    virtual ~Battlefield() = default;
};

// Tells the battle, on the way out of a hit, that the creature's box may have changed. Made
// once the creature is kept alive, so every way out of the hit is covered.
class BoxWatch {
public:
    BoxWatch(Battlefield* field, const Monster& creature) : field_(field), creature_(creature) {}
    ~BoxWatch() {
        if (field_) field_->boxChanged(creature_);
    }
    BoxWatch(const BoxWatch&) = delete;
    BoxWatch& operator=(const BoxWatch&) = delete;

private:
    Battlefield* field_;
    const Monster& creature_;
};

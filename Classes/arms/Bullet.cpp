/*
 * Takes a shot from creation to its one resolution. bulletInit() fixes the aim and launches the
 * pictures, update() deals the hits in flight, and removeBullet() deals the remaining ones when
 * the first picture arrives. The sprites list links these steps: once it is empty, update() and
 * removeBullet() do nothing.
 */
#include "Bullet.h"

#include "Battlefield.h"
#include "GunIds.h"
#include "HitScore.h"
#include "Monster.h"
#include "WeaponData.h"

using namespace engine;

Ptr<Bullet> Bullet::create(int kind, Battlefield* scene) {
    Ptr<Bullet> b = make<Bullet>();
    if (!b->bulletInit(kind, scene)) return nullptr;
    return b;
}

Ptr<Bullet> Bullet::create(int kind, Battlefield* scene, Vec2 source, int shooterKind) {
    Ptr<Bullet> b = make<Bullet>();
    // The shooter and source must be set before bulletInit(), which launches at once and reads
    // them for the flight.
    b->shooterKind = shooterKind;
    b->source = source;
    if (!b->bulletInit(kind, scene)) return nullptr;
    return b;
}

// A bullet released before its pictures arrived must not be called back by them.
Bullet::~Bullet() {
    for (auto& s : sprites) s->stopAllActions();
}

bool Bullet::bulletInit(int k, Battlefield* battle) {
    if (!battle) return false;
    aimPoint = battle->aimPoint();
    kind = k;
    scene = battle;
    // A gun aimed at the house side shoots nothing.
    if (isGunId(kind) && aimPoint.x <= 280) return false;
    launch();
    return true;
}

void Bullet::update() {
    if ((kind != kFiregunId && kind != kBowArrowId) || sprites.empty()) return;
    Vec2 p = sprites.front()->position();
    // The area reaches further right than left: a picture at (400, 200) covers x 350 to 475 and y
    // 135 to 250.
    if (scene->hasBarrels()) burstBarrels(Rect(p.x - 50, p.y - 65, 125, 115));
    if (!scene->hasMonsters()) return;
    if (kind == kFiregunId) burnAlong();
    else pierce();
}

void Bullet::removeBullet(Node* picture) {
    if (sprites.empty()) return;
    // The shot resolves once, for all its pictures; later arrivals find nothing to do.
    Ptr<Bullet> keep(this);
    std::vector<Ptr<Sprite>> pictures;
    // Emptying the member before any hit is dealt makes a nested or later call return at the top.
    pictures.swap(sprites);
    Vec2 p = picture ? picture->position() : pictures.front()->position();
    switch (kind) {
        case kShotgunId:
            blastShotgun(p);
            scene->explode(5, p, -1);
            break;
        case kSubMgunId:
        case kRifleId:
            for (auto& s : pictures) {
                // Each round hits around its own landing point, so a creature standing in both
                // areas of a submachine gun shot is hit twice.
                hitAround(s->position());
                scene->explode(1, s->position(), -1);
            }
            break;
        case kMachinegunId:
            sweepMachinegun(pictures);
            for (auto& s : pictures) scene->explode(1, s->position(), -1);
            break;
        case kFiregunId:
        case kBowArrowId:
            // The hits were dealt in flight; clearing the list lets go of the creatures it holds.
            hitList.clear();
            break;
        case kSpitBullet: strikeHouse(p, 321); break;
        case kGunshotBullet: strikeHouse(p, 5); break;
        case kLightningBullet: strikeHouse(p, -1); break;
        default: break;
    }
    for (auto& s : pictures) s->removeFromParent();
    scene->removeBullet(this);
    removeFromParent();
}

// Walking to the house, pausing, and the attack cycle of every species.
#include <cmath>
#include <cstdlib>

#include "Actions.h"
#include "Battlefield.h"
#include "Bullet.h"
#include "Crawl.h"
#include "GunIds.h"
#include "House.h"
#include "MonsterData.h"
#include "Sound.h"

using namespace engine;

namespace {

void fireBullet(Battlefield* game, int kind, Vec2 from, int species) {
    if (!game) return;
    Ptr<Bullet> shot = Bullet::create(kind, game, from, species);
    if (!shot) return;
    game->addBullet(shot);
}
}  // namespace

// The mouse draws a new distance from 500 to 799 at each walk. The default of 340 lies below the
// 350 that fuckTheHouse() tests, which is how a creature at the house is told from one halted on
// the way.
float Crawl::stopX() const {
    switch (species) {
        case kMouse: return static_cast<float>(500 + lrand48() % 300);
        case kBoss: return 780;
        case kNian: return 700;
        default: return 340;
    }
}

void Crawl::walk() {
    state = Walking;
    if (species == kBarrel) {
        Vec2 from = position();
        // The flight time comes from the distance to x = 250, so the barrel must be placed before
        // walk() is called. Thrown by a boss at 780 it starts at 870 and flies 620 / 800 = 0.775
        // s.
        float seconds = (x() - 250) / 800;
        run(Sequence({BezierTo(seconds, from, {738.22f, 474.16f}, {250, 280}), callOn(this, &Crawl::explode_barrel)}));
        return;
    }
    stopAllActions();
    if (walkAction) run(walkAction);
    float to = stopX();
    float seconds = std::fabs(x() - to) / static_cast<float>(config(kSpeed));
    // The wave's cut shortens the walk, but never to 0.3 s or less: then it is halved.
    float cut = seconds - walkTimeCut;
    // A 2 s walk with a cut of 0.5 takes 1.5 s; with a cut of 1.8 only 0.2 s would remain, so it
    // takes 1 s.
    float duration = cut <= 0.3f ? seconds / 2 : cut;
    // The main house becomes the target before attack() runs, because the strike looks the target
    // up. A road block met on the way interrupts this through update(), and the stopAllActions()
    // in attack() drops the move.
    run(MoveToThen(duration, {to, y()}, {[this](Node*) { setHouse(); }, [this](Node*) { attack(nullptr); }}));
}

// Leaves state alone, so a creature pausing after an attack is still Attacking and update() keeps
// ignoring road blocks.
void Crawl::stay() {
    stopAllActions();
    auto attackAgain = Call([this](Node*) { attack(nullptr); });
    if (species == kOtterBoss || species == kBoss) {
        run(Sequence({Wait(1.5f + static_cast<float>(lrand48() % 100) / 100), attackAgain}));
    } else if (species == kNian) {
        auto ripple = Call([this](Node*) {
            if (Battlefield* game = battle()) game->nianWeaves({x() + 20, y() + 20}, z());
        });
        run(Sequence({Wait(0.5f), ripple, nianStandAnim, attackAgain}));
    } else {
        run(Sequence({Wait(0.4f), attackAgain}));
    }
}

// The argument is ignored; the victim is whatever setTarget() or setHouse() stored. The nian is
// silent here because nianAttack() plays its sound with the shot.
void Crawl::attack(Node*) {
    state = Attacking;
    stopAllActions();
    if (species != kNian) Sound::playEffect(mVoice[species][1]);
    switch (species) {
        case kCan:
            setAnotherType();
            return;
        case kBear:
            explodeAgainstHouse({64, 32}, 0.5f);
            return;
        case kHedgehog:
            explodeAgainstHouse({48, 32}, 0);
            return;
        case kMouse:
            shootAtHouse();
            return;
        case kBoss:
            run(Sequence({attackAnim,
                          Wait(static_cast<float>(lrand48() % 200) / 100 + static_cast<float>(config(kAttackPause)) / 100),
                          callOn(this, &Crawl::fuckTheHouse)}));
            throwBarrel();
            return;
        case kOtter:
        case kOtterBoss:
            // Otters keep biting: the strike repeats every 0.2 s for as long as they stand.
            if (attackAnim) run(Forever(attackAnim));
            // This loop runs beside the animation and repeats by itself, so fuckTheHouse() must
            // not queue another attack for otters. It ends when walk() or another call stops all
            // actions.
            run(Forever(Sequence({Wait(0.2f), callOn(this, &Crawl::fuckTheHouse)})));
            return;
        case kNian:
            // The three parts last 1.2 + 0.9 + 0.3 = 2.4 s. The shot below comes at 0.8 s, during
            // _Attack2 and well before stay() stops all actions, which would cancel it.
            run(Sequence({attackAnim, nianAttackAnim2, nianAttackAnim3, callOn(this, &Crawl::stay)}));
            run(Sequence({Wait(0.8f), callOn(this, &Crawl::nianAttack)}));
            return;
        default:
            run(Sequence({attackAnim, callOn(this, &Crawl::fuckTheHouse)}));
            return;
    }
}

void Crawl::explodeAgainstHouse(Vec2 at, float wait) {
    // The blast is the creature's end: from here on it is no target and leaves without coins.
    state = Dead;
    run(Sequence({attackAnim, Wait(wait), Call([this](Node* n) { deadCallback(n); })}));
    Ptr<Sprite> blast = Sprite::createWithFrameName("explodeBig0.png");
    blast->setPosition(at);
    blast->setScale(0.4f);
    blast->run(Sequence({PlayFrames(explosionFrames(0.2f)), RemoveSelf()}));
    addChild(blast);
    // The damage lands at once, while the animation is only starting. A block that has left the
    // list is still held by target, but its index is -1 and it is not struck.
    if (targetIndex() >= 0) target->attacked(static_cast<float>(config(kAttackPower)) * growth());
    Sound::playEffect(21);
}

void Crawl::shootAtHouse() {
    Ptr<Sprite> flash = Sprite::createWithFrameName("shotgunEffect0.png");
    flash->setPosition(-28, 52);
    flash->setFlippedX(true);
    flash->run(Sequence({muzzleAnim, RemoveSelf()}));
    addChild(flash);
    // For the mouse this step deals no damage, as strike() skips it; it serves to queue the next
    // shot.
    run(Sequence({attackAnim, callOn(this, &Crawl::fuckTheHouse)}));
    fireBullet(battle(), kGunshotBullet, {x() - 100, y() + 40}, species);
    scheduleOnce("hurtSelf", [this](float dt) { hurtSelf(dt); }, 0.5f);
}

void Crawl::throwBarrel() {
    Battlefield* game = battle();
    if (!game) return;
    Ptr<Crawl> barrel = createWithSpriteFrameName("Barrel.png", kBarrel, level);
    if (barrel) {
        barrel->setPosition(x() + 90, y() + 135);
        game->addCreature(barrel, z());
        barrel->walk();
    }
    Sound::playEffect(23);
}

void Crawl::nianAttack() {
    fireBullet(battle(), kLightningBullet, {x() + 130, y() + 340}, species);
    Sound::playEffect(mVoice[kNian][1]);
}

void Crawl::strike(House* house) {
    if (species != kMouse) house->attacked(static_cast<float>(config(kAttackPower)) * growth());
}

// The pause is in hundredths of a second: 150 waits 1.5 s.
void Crawl::attackAgainLater() {
    stopAllActions();
    run(Sequence({Wait(static_cast<float>(config(kAttackPause)) / 100), Call([this](Node*) { attack(nullptr); })}));
}

void Crawl::fuckTheHouse() {
    Ptr<Crawl> keep(this);  // a fallen house may end the battle while we strike
    const bool otter = species == kOtter || species == kOtterBoss;
    const int index = targetIndex();
    if (index > 0) {
        // A road block.
        strike(target.get());
        if (!otter) attackAgainLater();
        return;
    }
    // The boss also comes through here, since it stands at 780: its new walk covers no distance,
    // takes 0 s and leads straight to the next attack. The mouse is exempt because it shoots from
    // 500 or farther.
    if (x() > 350 && species != kMouse) {
        // The road block it was striking is gone: walk on.
        target.reset();
        walk();
        return;
    }
    if (index != 0) return;
    strike(target.get());
    // Only a strike on entry 0 stings back, as road blocks returned above. The mouse is left out
    // because shootAtHouse() has already scheduled its sting.
    if (species != kMouse) scheduleOnce("hurtSelf", [this](float dt) { hurtSelf(dt); }, 0.01f);
    if (!otter) attackAgainLater();
}

// The creature is captured uncounted, so the action must not outlive it; run it on the creature it
// names.
ActionPtr Crawl::callOn(Crawl* c, void (Crawl::*fn)()) {
    return Call([c, fn](Node*) { (c->*fn)(); });
}

Ptr<FrameList> Crawl::explosionFrames(float delay) {
    return FrameList::fromNames({"explodeBig0.png", "explodeBig1.png", "explodeBig2.png", "explodeBig3.png"}, delay);
}

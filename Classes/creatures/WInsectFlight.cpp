// Flight: the zigzag steps towards the house, the attack passes that spit at it and swerve
// back, and the mosquito boss calling in mosquitoes or staying put in a rage.
#include <cmath>
#include <cstdlib>

#include "Actions.h"
#include "Battlefield.h"
#include "Bullet.h"
#include "GunIds.h"
#include "MonsterData.h"
#include "Sound.h"
#include "WInsect.h"

using namespace engine;

namespace {
// A real in [0, 1), drawn anew at each use.
float unitDraw() { return static_cast<float>(lrand48()) / 2147483648.0f; }
// +1 or −1, drawn.
float randomSign() { return static_cast<int>(10 * unitDraw()) % 2 == 0 ? 1.0f : -1.0f; }

constexpr float kFloor = 180;    // flyers keep above the lanes
constexpr float kMidLeft = 400;  // the mid zone: 401..600
constexpr float kMidRight = 600;

// Up or down at random, but down from the ceiling and up from the floor.
float verticalSign(float y, float dy, float ceiling) {
    float sign = randomSign();
    if (y + dy >= ceiling) sign = -1;
    if (y - dy <= kFloor) sign = 1;
    return sign;
}
}  // namespace

void WingedInsect::step(float dx, float dy, float cut) {
    const float time = std::max(0.0f, std::hypot(dx, dy) / static_cast<float>(config(kSpeed)) - cut);
    run(MoveByThen(time, {dx, dy}, {[this](Node*) { walk(); }}));
}

void WingedInsect::walk() {
    state = Walking;
    stopAllActions();
    if (flightAnim) run(flightAnim);
    const float cut = walkTimeCut / 25;
    switch (species) {
        case kMosquito:
        case kInsect: {
            const bool mosquito = species == kMosquito;
            // A silent mosquito takes a slot freed by one that fell.
            if (mosquito) {
                if (takeBuzzSlot()) Sound::playEffectLoop(mVoice[kMosquito][0]);
            } else {
                Sound::playEffect(mVoice[kInsect][0]);
            }
            if (x() > kMidRight) {
                const float dy = 80 + 40 * unitDraw();
                step(-40, verticalSign(y(), dy, 465) * dy, cut);
                return;
            }
            if (x() > kMidLeft && static_cast<int>(10 * unitDraw()) < (mosquito ? 8 : 5)) {
                const float dx = mosquito ? 40 + 40 * unitDraw() : 30 + 30 * unitDraw();
                const float dy = mosquito ? 80 + 40 * unitDraw() : 60 + 30 * unitDraw();
                float sx = randomSign();
                if (x() + dx >= kMidRight) sx = -1;
                if (x() + dx <= kMidLeft) sx = 1;
                step(sx * dx, verticalSign(y(), dy, 465) * dy, 0);
                return;
            }
            attack(nullptr);
            return;
        }
        case kFly: {
            // The fly never attacks: it drifts between x 750 and 910 watching for items.
            Sound::playEffect(mVoice[kFly][0]);
            if (x() > 750) {
                const float dx = x() > 910 ? -40.0f : randomSign() * 40;
                const float dy = 80 + 40 * unitDraw();
                step(dx, verticalSign(y(), dy, 465) * dy, cut);
            } else {
                const float dx = 40 + 30 * unitDraw();
                const float dy = 60 + 30 * unitDraw();
                step(dx, verticalSign(y(), dy, 465) * dy, 0);
            }
            return;
        }
        case kMosquitoBoss: {
            Sound::playEffectLoop(mVoice[kMosquitoBoss][0]);
            if (x() > kMidRight) {
                const float dy = 60 + 30 * unitDraw();
                step(-30, verticalSign(y(), dy, 435) * dy, cut);
                return;
            }
            // In the mid zone a draw below 5 flies on at once, which only draws again here:
            // the pass comes all the same.
            if (x() > kMidLeft)
                while (static_cast<int>(10 * unitDraw()) < 5) {}
            attack(nullptr);
            return;
        }
        default:
            return;
    }
}

void WingedInsect::attack(Node*) {
    Sound::playEffect(mVoice[species][1]);
    state = Attacking;
    stopAllActions();
    if (species == kFly) return;

    const bool boss = species == kMosquitoBoss;
    const float ceiling = boss ? 435.0f : 465.0f;
    float dx, dy;
    if (species == kMosquito) {
        dx = 120 + 50 * unitDraw();
        dy = 20 + 40 * unitDraw();
    } else {
        dx = 80 + 30 * unitDraw();
        dy = 15 + 30 * unitDraw();
    }
    // Swerve back to the right, up or down away from the ceiling and the floor.
    float sy;
    if (y() > 330) sy = y() + 30 < ceiling ? 1.0f : -1.0f;
    else sy = y() - 30 > kFloor ? -1.0f : 1.0f;
    const float time = std::hypot(dx, dy) / static_cast<float>(config(kSpeed) + 100);
    run(MoveByThen(time, {dx, sy * dy}, {[this](Node*) { walk(); }}));

    if (boss && health < 0.2f * maxHealth) {
        // Enraged: it stays where it is, glowing, and spits once; no pass follows.
        stopAllActions();
        if (enragedAnim) run(Forever(enragedAnim));
        spit({x() - 85, y() + 110});
        return;
    }
    if (attackAnim) run(Forever(attackAnim));
    if (boss && lrand48() % 100 < 30) {
        callInMosquitoes();
        return;
    }
    spit(boss ? Vec2{x() - 85, y() + 110} : position());
}

void WingedInsect::spit(Vec2 from) {
    if (Battlefield* game = battle()) {
        if (Ptr<Bullet> shot = Bullet::create(kSpitBullet, game, from, species)) game->addBullet(shot);
    }
    scheduleOnce("hurtSelf", [this](float dt) { hurtSelf(dt); }, 0.5f);
}

void WingedInsect::callInMosquitoes() {
    Battlefield* game = battle();
    if (!game) return;
    for (int i = 0; i < 3; ++i) {
        Ptr<WingedInsect> m = createWithSpriteFrameName("mosquito_Walk0.png", kMosquito, level);
        if (!m) continue;
        m->setPosition(x(), y() + 20);
        game->addCreature(m, 20 + static_cast<int>(lrand48() % 10));
        m->walk();
    }
}

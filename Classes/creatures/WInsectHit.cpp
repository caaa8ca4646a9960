// Taking a hit, burning from a shot, and dying. Guns miss a flyer three times in ten.
#include <cstdlib>

#include "Actions.h"
#include "Battlefield.h"
#include "GunIds.h"
#include "HitScore.h"
#include "MonsterData.h"
#include "Prop.h"
#include "Sound.h"
#include "WInsect.h"

using namespace engine;

namespace {
constexpr int kFireTicks = 7;        // a first tick, then six more 0.3 s apart
constexpr float kFireInterval = 0.3f;

// A picture on the flyer that rises 50 in 0.5 s, fading out over 0.3 s, then goes.
void rise(Node* on, Ptr<Sprite> picture, Vec2 at) {
    picture->setPosition(at);
    picture->run(Sequence({Together({MoveBy(0.5f, {0, 50}), FadeOut(0.3f)}), RemoveSelf()}));
    on->addChild(picture, 5);
}
}  // namespace

void WingedInsect::attacked(float damage, int fire, int kind) {
    Ptr<WingedInsect> keep(this);  // dying may take it out of every list
    BoxWatch watch(battle(), *this);
    float taken;
    int shown;
    if (isGunId(kind)) {
        if (lrand48() % 100 < 30) {
            rise(this, Sprite::createWithFrameName("miss.png"), {width() / 2 - 10, height() - 10});
            return;
        }
        const bool critical = HitScore::rollCritical(kind, species);
        if (critical) HitScore::showCritical(this, {width() / 2 - 10, height() + 40});
        taken = HitScore::gunDamage(kind, species, level, critical);
        shown = HitScore::shownNumber(taken, 100);
    } else {
        taken = HitScore::rawDamage(damage, species, level);
        shown = HitScore::shownNumber(damage, 1);
    }
    lastDamage = taken;
    health -= taken;
    HitScore::showNumber(this, shown, {width() / 2 - 10, height() - 10});

    if (health <= 0) {
        if (Node* bar = child(kBloodBarTag)) bar->setVisible(false);
        diesNow();
        return;
    }
    showBlood();
    setRed();
    if (state == Frozen) return;  // the ice holds it
    if (fire == 1) {
        if (!burning) {
            burning = true;
            smallFlame();
        }
        startFireTicks(0.01f);
    }
}

void WingedInsect::diesNow() {
    state = Dead;
    dead();
}

void WingedInsect::smallFlame() {
    Battlefield* game = battle();
    if (!game) return;
    Ptr<Sprite> flame = Sprite::createWithFrameName("smallFire0.png");
    flame->setAnchor({0.5f, 0});
    if (species == kMosquitoBoss) flame->setScale(2.5f);
    flame->setPosition(x(), y() + boundingBox().size.height / 2);
    auto frames = FrameList::fromNames({"smallFire0.png", "smallFire1.png", "smallFire2.png", "smallFire3.png"}, 0.2f);
    flame->run(Sequence({Together({PlayFrames(frames), FadeOut(0.75f)}), RemoveSelf()}));
    game->addToField(flame, z() + 1);
}

void WingedInsect::startFireTicks(float firstTick) {
    fireTicksLeft = kFireTicks;
    schedule("weaponBurn", [this](float dt) { weaponBurn(dt); }, kFireInterval, kFireTicks - 1, firstTick);
}

void WingedInsect::stopFire() {
    unschedule("weaponBurn");
    unschedule("burnReset");
    removeChildByTag(kBombFireTag);
    fireTicksLeft = 0;
    burning = false;
}

void WingedInsect::weaponBurn(float) {
    Ptr<WingedInsect> keep(this);
    // Seven ticks of a fifth take 1.4 times the hit that lit the fire.
    health -= lastDamage * 0.2f;
    showBlood();
    Sound::playEffect(30);
    if (health <= 0) {
        unschedule("weaponBurn");
        diesNow();
        return;
    }
    smallFlame();
    // A shot's fire is out after its last tick; an item's lasts its 6 s (burnReset).
    if (--fireTicksLeft <= 0 && !isScheduled("burnReset")) burning = false;
}

void WingedInsect::dead() {
    if (dying) return;  // whatever killed it, it dies once
    dying = true;
    Ptr<WingedInsect> keep(this);
    Battlefield* game = battle();
    Sound::playEffect(50);
    state = Dead;
    stopAllActions();
    health = 0;
    showBlood();
    stopFire();
    for (const char* key : {"updateSelf", "freeze", "snowflake", "gas", "hurtSelf"}) unschedule(key);
    const Vec2 drop{x(), y() + boundingBox().size.height / 2};
    if (game) game->wCoinDropDown(drop, z());
    if (species == kMosquitoBoss) {
        run(Sequence({Together({ScaleTo(1.5f, 0.1f), RotateBy(1.5f, 1440)}), callOn(this, &WingedInsect::win)}));
    } else if (deadAnim) {
        run(Sequence({deadAnim, Call([this](Node* n) { deadCallback(n); })}));
    } else {
        run(Sequence({Wait(0.01f), Call([this](Node* n) { deadCallback(n); })}));
    }
    if (buzzing && species == kMosquito) {
        // The slot passes to the next silent mosquito that takes a step.
        buzzing = false;
        --MosquitoSoundNum;
    }
    if (game) {
        if (elite) game->dropBag(drop);
        else game->dropCoin(drop);
        if (!giftCode.empty()) game->createGiftBox(giftCode, drop);
    }
}

void WingedInsect::win() {
    if (Battlefield* game = battle()) game->bossDead();
}

void WingedInsect::deadCallback(Node*) {
    Ptr<WingedInsect> keep(this);
    if (Battlefield* game = battle()) game->removeMonster(this);
    removeFromParent();
}

// The piranha taking a hit, burning from a flaming shot, and dying.
#include <algorithm>
#include <cstdlib>

#include "Battlefield.h"
#include "Fish.h"
#include "GunIds.h"
#include "HitScore.h"
#include "MonsterData.h"
#include "Sound.h"

using namespace engine;

void Fish::attacked(float damage, int fire, int kind) {
    if (state == Dead || state == Submerged || dying) return;
    Ptr<Fish> keep(this);
    BoxWatch watch(battle(), *this);
    float taken;
    int shown;
    if (isGunId(kind)) {
        const bool critical = HitScore::rollCritical(kind, species);
        if (critical) HitScore::showCritical(this, {width() / 2 - 10, height() + 70});
        taken = HitScore::gunDamage(kind, species, level, critical);
        lastDamage = taken;
        shown = HitScore::shownNumber(taken, 100);
    } else {
        // Only a gun's hit sets the size of the fire ticks.
        taken = HitScore::rawDamage(damage, species, level);
        shown = HitScore::shownNumber(damage, 100);
    }
    health -= taken;
    HitScore::showNumber(this, shown, {width() / 2 - 10, height() + 5});
    if (health <= 0) {
        hideBar();
        state = Dead;
        dead();
        return;
    }
    showBlood();
    if (fire != 1) return;
    if (!burning) {
        burning = true;
        flame({x() + 20, y() + height() / 2}, 0.1f, 0, 2);
    }
    startFireTicks();
}

// Five ticks: the first after 0.1 s, then one every 0.15 s.
void Fish::startFireTicks() { schedule("weaponBurn", [this](float dt) { weaponBurn(dt); }, 0.15f, 4, 0.1f); }

// A flame beside the piranha on the battle layer, played `times` over (fading out over
// `fade` seconds when that is set), then removed.
void Fish::flame(Vec2 at, float frameTime, float fade, unsigned times) {
    Battlefield* game = battle();
    if (!game) return;
    Ptr<Sprite> f = Sprite::createWithFrameName("smallFire0.png");
    f->setAnchor({0.5f, 0});
    f->setPosition(at);
    ActionPtr burn = Repeat(PlayFrames(FrameList::numbered("smallFire", {0, 1, 2, 3}, frameTime)), times);
    if (fade > 0) burn = Together({burn, FadeOut(fade)});
    f->run(Sequence({burn, RemoveSelf()}));
    game->addToField(f, z() + 1);
}

void Fish::weaponBurn(float) {
    if (state == Dead || dying) return;
    Ptr<Fish> keep(this);
    // A fire lit before any gun hit has no size yet and does no harm (it never heals).
    health -= std::max(0.0f, lastDamage) * 0.2f;
    showBlood();
    if (health > 0) {
        flame({x() + 20, y() + 2 * height() / 3}, 0.1f, 0, 2);
        return;
    }
    state = Dead;
    unschedule("weaponBurn");
    dead();
}

bool Fish::suffer(float damage) {
    health -= damage;
    if (health <= 0) {
        state = Dead;
        health = 0;
        showBlood();
        dead();
        return true;
    }
    showBlood();
    return false;
}

void Fish::dead() {
    if (dying) return;
    dying = true;
    Ptr<Fish> keep(this);
    Sound::playEffect(50);
    state = Dead;
    for (const char* key : {"weaponBurn", "burnReset", "freeze", "snowflake", "gas", "hurtSelf"}) unschedule(key);
    stopAllActions();
    health = 0;
    setVisible(true);
    showBlood();
    Battlefield* game = battle();
    if (game) game->coinNum();
    run(Sequence({Together({PlayFrames(riseFrames), MoveBy(0.3f, {0, 60})}),
                  Together({PlayFrames(fallFrames), MoveBy(0.3f, {0, -60})}), Call([this](Node*) { deadCallback(); })}));
    if (!game) return;
    const Vec2 drop{x(), y() + height() / 2};
    if (elite) game->dropBag(drop);
    else game->dropCoin(drop);
    if (!giftCode.empty()) game->createGiftBox(giftCode, drop);
}

void Fish::deadCallback() {
    Ptr<Fish> keep(this);
    if (Battlefield* game = battle()) game->removeMonster(this);
    removeFromParent();
}

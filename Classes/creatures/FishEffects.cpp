// The battle items' effects on the piranha (acid rain and the big bomb's fire, ice, shock,
// gas) and the thorns of the house.
#include <algorithm>
#include <cstdlib>

#include "Battlefield.h"
#include "DefenseData.h"
#include "Fish.h"
#include "GameData.h"
#include "ItemKinds.h"
#include "MonsterData.h"
#include "Prop.h"
#include "PropData.h"
#include "SaveRecord.h"

using namespace engine;

namespace {
constexpr float kLightningAge = 6;  // seconds a lightning item holds a piranha
// Saved levels count from 1 and the growth table from 0, so the clamp lets callers index with
// level - 1; a stored 0 counts as 1.
int levelOf(int item) { return std::clamp(static_cast<int>(m_saveData.propStates[item].level), 1, SaveRecord::kMaxLevel); }
// lrand48() gives 0 to 2^31 - 1; the float conversion rounds the very top draws up, so the result
// can be exactly 1.
float unitDraw() { return static_cast<float>(lrand48()) / 2147483648.0f; }
}  // namespace

// The item index picks the saved level whose growth factor multiplies the power; defence and the
// piranha's own growth then divide it. Power 100, factor 1.5, defence 3 and growth 2 give 25.
float Fish::effectDamage(int power, int item) const {
    return static_cast<float>(power) * defenseGrowthData[levelOf(item) - 1] /
           static_cast<float>(monsterRow(species)[kDefence]) / growth();
}

// Fire ends the ice early. The ice's timer has to go too, or freezeCallBack() would still come and
// restart the swimming or hand the piranha to lightning.
void Fish::thawAndSwim() {
    if (state != Frozen) return;
    unschedule("freeze");
    unschedule("snowflake");
    walk();
}

void Fish::burn(int itemIndex, int itemKind) {
    if (dying) return;
    float full;
    float share;
    if (itemKind == kAcidRainKind) {
        // The 5 is both the row in props and the index of the saved level, so the two must stay
        // equal; the same goes for the 8 below.
        full = effectDamage(props[5][kItemPower], 5);
        share = 0.2f;
    } else if (itemKind == kBigBombKind) {
        full = effectDamage(props[8][kItemPower], 8);
        share = 0.1f;
    } else {
        return;
    }
    // A counted reference keeps the piranha alive to the end of this call, whatever the hit sets
    // off.
    Ptr<Fish> keep(this);
    // weaponBurn() takes a fifth of lastDamage per tick, so five ticks deal the full amount on top
    // of the first share: with full at 100, acid rain costs 20 + 100 and the big bomb 10 + 100.
    lastDamage = full;
    if (suffer(full * share)) return;
    thawAndSwim();
    Battlefield* game = battle();
    burningItem = game ? game->itemAt(itemIndex) : nullptr;
    if (!burning) {
        burning = true;
        flame({x(), y() + height() / 2}, 0.2f, 0.75f, 1);
    } else {
        flame({x(), y() + height() / 2}, 0.1f, 0.4f, 1);
    }
    startFireTicks();
    // The ticks end 0.7 s after lighting, but the flag stays up for 4 s, and burnBB() passes the
    // piranha over until it drops.
    scheduleOnce("burnReset", [this](float) { burning = false; }, 4.0f);
}

void Fish::burnBB() {
    if (dying || burning || state >= 100) return;
    Ptr<Fish> keep(this);
    lastDamage = effectDamage(props[8][kItemPower], 8);
    if (suffer(lastDamage)) return;
    thawAndSwim();
    burning = true;
    // Twenty harmless ticks of small flames: the bomb hurts a piranha by its first hit only.
    removeChildByTag(kBombFireTag);
    Ptr<Sprite> fire = Sprite::createWithFrameName("smallFire0.png");
    fire->setAnchor({0.5f, 0});
    fire->setPosition(width() / 2, height() / 2);
    // Twenty rounds of four 0.1 s frames keep the flag up for 8 s, unless the reset set by burn()
    // clears it sooner.
    fire->run(Sequence({Repeat(PlayFrames(FrameList::numbered("smallFire", {0, 1, 2, 3}, 0.1f)), 20),
                        Call([this](Node*) { burning = false; }), RemoveSelf()}));
    addChild(fire, -1, kBombFireTag);
}

void Fish::freeze(float seconds) {
    if (dying) return;
    // The ice stops its fire's ticks, but it stays alight.
    unschedule("weaponBurn");
    unschedule("burnReset");
    // A shocked piranha keeps its running actions, because eShockCallBack() calls this from the
    // last step of the shock sequence itself.
    if (state != Shocked) stopAllActions();
    state = Frozen;
    scheduleOnce("freeze", [this](float dt) { freezeCallBack(dt); }, seconds);
    // The count is of repeats after the first flake: 3.5 s gives 3, so flakes come at 0.01, 1.01,
    // 2.01 and 3.01 s. A negative time counts as 0.
    const unsigned more = static_cast<unsigned>(std::max(0, static_cast<int>(seconds)));
    schedule("snowflake", [this](float dt) { snowflake(dt); }, 1.0f, more, 0.01f);
}

void Fish::snowflake(float) {
    if (!visible()) return;
    const float r = unitDraw();
    Ptr<Sprite> flake = Sprite::createWithFrameName(static_cast<int>(r * 10) % 2 ? "Fridge3.png" : "Fridge4.png");
    flake->setPosition(unitDraw() * width(), unitDraw() * height());
    // The flake drifts up to a third of the width and a quarter of the height either way, for 1.4
    // to 1.9 s.
    flake->run(Sequence({MoveBy(1.4f + r * 0.5f, {(unitDraw() - 0.5f) * width() / 1.5f, (unitDraw() - 0.5f) * height() / 2}),
                         RemoveSelf()}));
    addChild(flake, 1);
}

void Fish::freezeCallBack(float) {
    unschedule("snowflake");
    if (dying) return;
    // Lightning still standing near it takes it over.
    if (Battlefield* game = battle()) {
        const std::vector<Ptr<Prop>> items = game->itemSnapshot();
        for (size_t i = 0; i < items.size(); ++i) {
            const Prop* p = items[i].get();
            if (p->propKind != kLightningKind) continue;
            // The reach is 300 to each side and 200 up and down: lightning at (500, 300) covers x
            // 200 to 800 and y 100 to 500.
            if (Rect(p->x() - 300, p->y() - 200, 600, 400).intersects(boundingBox())) {
                // eShock() looks this index up in the live item list, so the list must not change
                // between the snapshot and this call.
                eShock(static_cast<int>(i));
                return;
            }
        }
    }
    state = Walking;
    walk();
}

void Fish::eShock(int itemIndex) {
    if (dying) return;
    Ptr<Fish> keep(this);
    // The amount is kept because eShockCallBack() charges it again after each round of the
    // animation; the first charge falls here, before the lightning is even looked up.
    shockDamage = effectDamage(props[4][kItemPower], 4);
    if (suffer(shockDamage)) return;
    if (state != Frozen) stopAllActions();
    Battlefield* game = battle();
    shockItem = game ? game->itemAt(itemIndex) : nullptr;
    state = Shocked;
    shockLoop();
}

// The shock plays on while its lightning is on the field and younger than its six seconds.
void Fish::shockLoop() {
    Battlefield* game = battle();
    // The age is checked once per round, so a round already begun plays out: an age of 5 starts
    // another, an age of 6 does not.
    const bool held = shockItem && game && game->hasItem(shockItem.get()) &&
                      kLightningAge - static_cast<float>(GameData::packedElapsed(GameData::getTimeNow(), shockItem->createdAt)) > 0;
    if (!held) {
        shockItem.reset();
        state = Walking;
        walk();
        return;
    }
    setVisible(true);
    run(Sequence({Repeat(PlayFrames(shockFrames), 2), Call([this](Node*) { eShockCallBack(); })}));
}

void Fish::eShockCallBack() {
    if (dying) return;
    Ptr<Fish> keep(this);
    if (suffer(shockDamage)) return;
    Battlefield* game = battle();
    // While the lightning is still listed, shockLoop() decides by its age whether to go on; a
    // freezer is looked for only once it has left the field.
    if (shockItem && game && game->hasItem(shockItem.get())) {
        stopAllActions();
        shockLoop();
        return;
    }
    shockItem.reset();
    // A freezer still standing holds it for what is left of the freezer's six seconds.
    if (Ptr<Prop> p = Prop::firstOfKind(game, kFreezerKind)) {
        const int age = GameData::packedElapsed(GameData::getTimeNow(), p->createdAt);
        // With a duration of 6 and an age of 4 the piranha is frozen for 2 s; an overdue freezer
        // gives 0, not a negative time.
        freeze(std::max(0.0f, static_cast<float>(props[2][kItemDuration]) - static_cast<float>(age)));
        return;
    }
    state = Walking;
    walk();
}

void Fish::gas(Prop* item) {
    if (dying) return;
    Ptr<Fish> keep(this);
    gasDamage = effectDamage(props[7][kItemPower], 7);
    if (suffer(gasDamage)) return;
    gasItem = item;
    // There is no repeat count, so the ticks go on until gasCallBack() or dead() unschedules them.
    // Three ticks inside cost four times gasDamage, counting the hit above.
    schedule("gas", [this](float dt) { gasCallBack(dt); }, 1.0f);
}

void Fish::gasCallBack(float) {
    Battlefield* game = battle();
    // Only while the cloud lasts and still counts it among those inside.
    const bool inside = gasItem && game && game->hasItem(gasItem.get()) &&
                        std::find(gasItem->affected.begin(), gasItem->affected.end(), this) != gasItem->affected.end();
    if (dying || !inside) {
        gasItem.reset();
        unschedule("gas");
        return;
    }
    Ptr<Fish> keep(this);
    suffer(gasDamage);
}

void Fish::hurtSelf(float) {
    if (!SaveRecord::isDefenseOwned(m_saveData.defenseStates[thorns].ownMark)) return;
    // This leaves out state 0 as well as the states from 100 up, so a submerged piranha is not
    // pricked.
    if (state < 1 || state > 99) return;
    Ptr<Fish> keep(this);
    const int upgrade = std::clamp(static_cast<int>(m_saveData.defenseStates[thorns].level), 1, SaveRecord::kMaxLevel);
    suffer(static_cast<float>(defense[thorns][kDefensePower]) * defenseGrowthData[upgrade - 1] /
           static_cast<float>(monsterRow(species)[kDefence]) / growth());
}

// The lasting effects on a walker: fire from shots, acid rain and the big bomb, ice, electric
// shock, gas, and the thorns that sting it after a strike on the house.
#include <algorithm>
#include <cstdlib>

#include "Actions.h"
#include "Crawl.h"
#include "DefenseData.h"
#include "Game.h"
#include "GameData.h"
#include "MonsterData.h"
#include "Prop.h"
#include "PropData.h"
#include "SaveRecord.h"

using namespace engine;

namespace {
// Only the acid rain and big bomb kinds pass burn(), and the freezer kind is what eShockCallBack()
// searches the battle's items for.
constexpr int kAcidRainKind = 44326;
constexpr int kBigBombKind = 44329;
constexpr int kFreezerKind = 44323;
constexpr int kFireTicks = 20;

// A real in [0, 1).
float unitDraw() { return static_cast<float>(lrand48()) / 2147483648.0f; }
// Tests the first decimal digit of the draw: 0.37 gives 3, so true, and 0.42 gives 4, so false.
// Either answer is about equally likely.
bool oddDraw(float r) { return static_cast<int>(r * 10) % 2 == 1; }
// A whole number from 0 up to, but not including, n cut to an integer: 2.9 gives 0 or 1. An n
// under 1 returns 0, which avoids a modulo by zero.
long below(float n) { return n >= 1 ? lrand48() % static_cast<long>(n) : 0; }

// Clamping the saved level to 1..10 keeps the later level - 1 lookups within indexes 0 to 9.
int itemLevel(int item) { return std::clamp(static_cast<int>(m_saveData.propStates[item].level), 1, 10); }

// The action holds a bare pointer to the walker and does not keep it alive, so it must not run
// after the walker is gone.
ActionPtr callOn(Crawl* c, void (Crawl::*fn)()) {
    return Call([c, fn](Node*) { (c->*fn)(); });
}
}  // namespace

// Divides the power, scaled by the level's factor, by the walker's defence and its growth: power
// 60, factor 1.5, defence 3 and growth 2 give 15. A defence of zero or less yields no damage,
// which also avoids dividing by zero.
float Crawl::effectDamage(int power, int upgradeLevel) const {
    const int defence = config(kDefence);
    if (defence <= 0) return 0;
    return static_cast<float>(power) * defenseGrowthData[std::clamp(upgradeLevel, 1, 10) - 1] /
           static_cast<float>(defence) / growth();
}

// Compares by identity. The walker's own reference can outlast an item's time in the battle, so
// holding the pointer does not prove that the effect still goes on.
bool Crawl::itemListed(const Prop* item) const {
    Game* game = battle();
    if (!game || !item) return false;
    return std::any_of(game->items.begin(), game->items.end(), [item](const Ptr<Prop>& p) { return p == item; });
}

// --- fire ---

void Crawl::startFire(const ActionPtr& tick, void (Crawl::*endFn)()) {
    // A fire already burning is reused, so a second hit does not stack another picture.
    auto* fire = dynamic_cast<Sprite*>(child(kFireTag));
    if (!fire) {
        Ptr<Sprite> sprite = Sprite::createWithFrameName("bigFire0.png");
        sprite->setAnchor({0.5f, 0});
        sprite->setPosition(width() / 2, height() / 2);
        // Stretches the fire to the walker's height, for example 90 over a 60 high picture gives
        // 1.5; the test prevents a division by zero.
        if (sprite->height() > 0) sprite->setScale(height() / sprite->height());
        addChild(sprite, -1, kFireTag);
        fire = sprite.get();
    }
    burning = true;
    // Drops the ticks left from an earlier fire, so a new one starts again at twenty instead of
    // running beside it.
    fire->stopAllActions();
    auto oneTick = Sequence({tick, callOn(this, &Crawl::fireLast), callOn(this, &Crawl::fireVoice)});
    // The ticks run on the fire sprite, so stopping the walker's own actions, as a shock does,
    // leaves it burning.
    fire->run(Sequence({Repeat(oneTick, kFireTicks), callOn(this, endFn)}));
}

void Crawl::removeFire() {
    removeChildByTag(kFireTag);
    burning = false;
}

void Crawl::fireLast() {
    // From state 100 up a tick does no harm. Below that, a hit of 40 costs 2 per tick.
    if (state >= 100) return;
    // Twenty ticks deal once more the damage of the hit that lit the fire.
    health -= lastDamage / kFireTicks;
    setRed();
    showBlood();
    if (health <= 0) {
        state = Dead;
        dead();
    }
}

void Crawl::fireCallBack() { removeFire(); }

// Ends a fire lit by an item: the walker leaves that item's affected list, if the item is still in
// battle, and then gives up its reference to it.
void Crawl::burnCallBack() {
    if (burningItem && itemListed(burningItem.get())) {
        auto& list = burningItem->affected;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    burningItem.reset();
    removeFire();
}

void Crawl::burnBBCallBack() { removeFire(); }

// Takes no health itself; the ticks use whatever lastDamage holds at the time.
void Crawl::catchFire() {
    if (state == Frozen) {
        // thaw() only cancels the ice timers, so walk() must follow to get the walker moving
        // again.
        thaw();
        walk();
    }
    startFire(fireAnim, &Crawl::fireCallBack);
}

// Takes the item's damage at once and then again spread over the fire's ticks, so a hit of 40 can
// cost 80 in all. Barrels explode instead, and cans and other item kinds are left alone.
void Crawl::burn(int itemIndex, int itemKind) {
    if (species == kBarrel) {
        explode_barrel();
        return;
    }
    if (state >= 100 || species == kCan) return;
    float damage;
    if (itemKind == kAcidRainKind) damage = effectDamage(props[5][kItemPower], itemLevel(5));
    else if (itemKind == kBigBombKind) damage = effectDamage(props[8][kItemPower], itemLevel(8));
    else return;
    // Keeps the walker alive to the end of this method even if dead() releases other references to
    // it.
    Ptr<Crawl> keep(this);
    lastDamage = damage;
    health -= damage;
    if (health <= 0) {
        state = Dead;
        health = 0;
        showBlood();
        dead();
        return;
    }
    showBlood();
    if (state == Frozen) {
        thaw();
        walk();
    }
    Game* game = battle();
    // An index outside the list leaves no item; the fire still burns and burnCallBack() skips the
    // list cleanup.
    burningItem = game && itemIndex >= 0 && static_cast<size_t>(itemIndex) < game->items.size()
                      ? game->items[static_cast<size_t>(itemIndex)]
                      : nullptr;
    startFire(fireAnim, &Crawl::burnCallBack);
    setRed();
}

// Unlike burn(), this uses the big bomb's figures whatever the source, remembers no item and
// ignores a walker already on fire, so its damage cannot pile up.
void Crawl::burnBB() {
    if (species == kBarrel) {
        explode_barrel();
        return;
    }
    if (state >= 100 || burning) return;
    Ptr<Crawl> keep(this);
    float damage = effectDamage(props[8][kItemPower], itemLevel(8));
    lastDamage = damage;
    health -= damage;
    if (health <= 0) {
        state = Dead;
        health = 0;
        showBlood();
        dead();
        return;
    }
    showBlood();
    if (state == Frozen) {
        thaw();
        walk();
    }
    // Four pictures at 0.1 s make a tick of 0.4 s, so twenty ticks last about 8 s.
    startFire(PlayFrames(FrameList::fromNames({"smallFire0.png", "smallFire1.png", "smallFire2.png", "smallFire3.png"},
                                              0.1f)),
              &Crawl::burnBBCallBack);
    setRed();
}

// --- ice ---

void Crawl::freeze(float seconds) {
    if (species == kBarrel) {
        explode_barrel();
        return;
    }
    if (state >= 100) return;
    if (burning) removeFire();
    stopAllActions();
    state = Frozen;
    scheduleOnce("freeze", [this](float dt) { freezeCallBack(dt); }, seconds);
    // Whole seconds give the number of repeats after the first flake: 3.7 s gives 3. The lower
    // bound of 0 stops a negative time from turning into a huge unsigned count.
    const unsigned more = static_cast<unsigned>(std::max(0, static_cast<int>(seconds)));
    schedule("snowflake", [this](float dt) { snowflake(dt); }, 1.0f, more, 0.01f);
}

// Leaves the state at Frozen; the caller decides what the walker does next.
void Crawl::thaw() {
    unschedule("freeze");
    unschedule("snowflake");
}

void Crawl::freezeCallBack(float) {
    unschedule("snowflake");
    if (state >= 100) return;
    // The walker resumes by its present target, not by what it was doing when the ice came.
    if (targetIndex() >= 0) attack(nullptr);
    else walk();
}

void Crawl::snowflake(float) {
    // One draw sets both picture and lifetime: 0.37 picks Fridge3 and drifts for 1.585 s.
    const float r = unitDraw();
    Ptr<Sprite> flake = Sprite::createWithFrameName(oddDraw(r) ? "Fridge3.png" : "Fridge4.png");
    const float px = static_cast<float>(below(width()));
    const float py = static_cast<float>(below(height()));
    float dx = static_cast<float>(below(width() / 3));
    if (oddDraw(unitDraw())) dx = -dx;
    float dy = static_cast<float>(below(height() / 4));
    if (oddDraw(unitDraw())) dy = -dy;
    flake->setPosition(px, py);
    flake->run(Sequence({MoveBy(1.4f + r * 0.5f, {dx, dy}), RemoveSelf()}));
    addChild(flake, 1);
}

// --- shock ---

void Crawl::eShock(int itemIndex) {
    if (species == kBarrel) {
        explode_barrel();
        return;
    }
    if (state >= 100) return;
    Ptr<Crawl> keep(this);
    // Kept in a field because eShockCallBack() takes the same amount again after each round.
    shockDamage = effectDamage(props[4][kItemPower], itemLevel(4));
    health -= shockDamage;
    if (health <= 0) {
        state = Dead;
        dead();
        return;
    }
    showBlood();
    setRed();
    if (state != Frozen) stopAllActions();
    Game* game = battle();
    shockItem = game && itemIndex >= 0 && static_cast<size_t>(itemIndex) < game->items.size()
                    ? game->items[static_cast<size_t>(itemIndex)]
                    : nullptr;
    state = Shocked;
    // Twice the shock picture (0.8 s); those without one stand still as long.
    run(Sequence({Repeat(shockAnim ? shockAnim : Wait(0.4f), 2), callOn(this, &Crawl::eShockCallBack)}));
}

// Runs after each shock round: it hurts again, then starts another round while the lightning is
// listed, goes back to ice if a freezer is in play, or walks on.
void Crawl::eShockCallBack() {
    if (state >= 100) return;
    Ptr<Crawl> keep(this);
    health -= shockDamage;
    if (health <= 0) {
        state = Dead;
        dead();
        return;
    }
    showBlood();
    if (shockItem && itemListed(shockItem.get())) {
        // Hurt every 0.8 s for as long as the lightning lasts.
        stopAllActions();
        state = Shocked;
        run(Sequence({Repeat(shockAnim ? shockAnim : Wait(0.4f), 2), callOn(this, &Crawl::eShockCallBack)}));
        return;
    }
    shockItem.reset();
    Game* game = battle();
    Prop* freezer = nullptr;
    if (game)
        for (const auto& item : game->items)
            if (item->propKind == kFreezerKind) {
                freezer = item.get();
                break;
            }
    if (freezer) {
        const float duration = static_cast<float>(props[2][kItemDuration]) * defenseDurationUpdate[itemLevel(2) - 1];
        const int age = GameData::packedElapsed(GameData::getTimeNow(), freezer->createdAt);
        // Freezes for what is left of the freezer's time: a duration of 12 and an age of 5 leave 7
        // s. An overdue freezer gives 0, not a negative delay.
        freeze(std::max(0.0f, duration - static_cast<float>(age)));
    } else {
        state = Walking;
        walk();
    }
}

// --- gas ---

void Crawl::gas(Prop* item) {
    if (species == kBarrel) {
        explode_barrel();
        return;
    }
    if (state >= 100) return;
    Ptr<Crawl> keep(this);
    gasDamage = effectDamage(props[7][kItemPower], itemLevel(7));
    health -= gasDamage;
    if (health <= 0) {
        state = Dead;
        dead();
        return;
    }
    showBlood();
    gasItem = item;
    // Has no repeat count, so it goes on each second until gasCallBack() unschedules it.
    schedule("gas", [this](float dt) { gasCallBack(dt); }, 1.0f);
}

void Crawl::gasCallBack(float) {
    if (state >= 100 || !gasItem || !itemListed(gasItem.get())) {
        // The cloud is gone: so is its harm.
        gasItem.reset();
        unschedule("gas");
        return;
    }
    Ptr<Crawl> keep(this);
    health -= gasDamage;
    if (health <= 0) {
        state = Dead;
        unschedule("gas");
        dead();
        return;
    }
    showBlood();
}

// --- thorns ---

void Crawl::hurtSelf(float) {
    if (!SaveRecord::isDefenseOwned(m_saveData.defenseStates[thorns].ownMark)) return;
    // Only states 1 to 99 can be stung.
    if (state < 1 || state > 99) return;
    Ptr<Crawl> keep(this);
    const int upgrade = std::clamp(static_cast<int>(m_saveData.defenseStates[thorns].level), 1, 10);
    health -= effectDamage(defense[thorns][kDefensePower], upgrade);
    if (health <= 0) {
        state = Dead;
        health = 0;
        showBlood();
        dead();
        return;
    }
    showBlood();
}

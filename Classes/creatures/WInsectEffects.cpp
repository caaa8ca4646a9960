// The battle items' effects on a flyer (fire from the acid rain and the big bomb, ice,
// lightning, gas) and the thorns after an attack pass. They follow the walkers' rules; a
// flyer's fire ticks are its own, and its shock also ends when the lightning is too old.
#include <algorithm>
#include <cstdlib>

#include "Actions.h"
#include "Battlefield.h"
#include "DefenseData.h"
#include "GameData.h"
#include "ItemKinds.h"
#include "MonsterData.h"
#include "Prop.h"
#include "PropData.h"
#include "SaveRecord.h"
#include "WInsect.h"

using namespace engine;

namespace {
// Keeps a saved level within 1 to kMaxLevel, since level − 1 serves as a table index.
int itemLevel(int item) {
    return std::clamp(static_cast<int>(m_saveData.propStates[item].level), 1, SaveRecord::kMaxLevel);
}
float unitDraw() { return static_cast<float>(lrand48()) / 2147483648.0f; }
// Tests the first decimal digit: 0.37 gives 3, odd, and 0.42 gives 4, even, so about half the
// draws pass.
bool oddDraw(float r) { return static_cast<int>(r * 10) % 2 == 1; }
// Draws a whole number from 0 to n − 1, with n first cut to a whole number. Below 1 it gives 0,
// which keeps the remainder from dividing by zero.
long below(float n) { return n >= 1 ? lrand48() % static_cast<long>(n) : 0; }
}  // namespace

// Power times the level's factor, divided by the species' defence and by growth(): with power 100,
// factor 1.5, defence 2 and growth 1.25 the damage is 60.
float WingedInsect::effectDamage(int power, int upgradeLevel) const {
    return static_cast<float>(power) * defenseGrowthData[std::clamp(upgradeLevel, 1, 10) - 1] /
           static_cast<float>(config(kDefence)) / growth();
}

// Returns true when the damage killed the flyer. The caller must then start nothing new, because
// dead() has already cleared the timers and the fire.
bool WingedInsect::sufferEffect(float damage) {
    health -= damage;
    if (health <= 0) {
        health = 0;
        showBlood();
        diesNow();
        return true;
    }
    showBlood();
    return false;
}

bool WingedInsect::itemListed(const Prop* item) const {
    Battlefield* game = battle();
    return game && item && game->hasItem(item);
}

// --- fire ---

void WingedInsect::burn(int itemIndex, int itemKind) {
    if (state >= 100) return;
    float full, share;
    // Only a share of the damage lands at once; the full amount goes to lastDamage, of which
    // weaponBurn() takes a fifth per tick. If full is 100, acid rain takes 20 now and seven ticks
    // take up to 140 more.
    if (itemKind == kAcidRainKind) full = effectDamage(props[5][kItemPower], itemLevel(5)), share = 0.2f;
    else if (itemKind == kBigBombKind) full = effectDamage(props[8][kItemPower], itemLevel(8)), share = 0.1f;
    else return;
    // Death can drop the field's reference to the flyer, so this one keeps it alive until the
    // method returns.
    Ptr<WingedInsect> keep(this);
    lastDamage = full;
    if (sufferEffect(full * share)) return;
    smallFlame();
    Battlefield* game = battle();
    burningItem = game ? game->itemAt(itemIndex) : nullptr;
    burning = true;
    startFireTicks(0.1f);
    // The ticks end after about 1.9 s, but burning stays set until this timer fires, since
    // weaponBurn() leaves the flag alone while burnReset is scheduled.
    scheduleOnce("burnReset", [this](float) {
        // The item lets go of this flyer, if the item is still on the field.
        if (burningItem && itemListed(burningItem.get())) {
            auto& list = burningItem->affected;
            list.erase(std::remove(list.begin(), list.end(), this), list.end());
        }
        burningItem.reset();
        burning = false;
    }, 6.0f);
}

// Takes the full damage at once, then a fifth of it after each of 20 flame rounds: 100 at first
// and up to 400 later. The rounds run on the flame sprite, so the flyer's own stopAllActions()
// doesn't end them.
void WingedInsect::burnBB() {
    if (state >= 100 || burning) return;
    Ptr<WingedInsect> keep(this);
    const float damage = effectDamage(props[8][kItemPower], itemLevel(8));
    lastDamage = damage;
    if (sufferEffect(damage)) return;
    burning = true;
    Ptr<Sprite> fire = Sprite::createWithFrameName("smallFire0.png");
    fire->setAnchor({0.5f, 0});
    fire->setPosition(width() / 2, height() / 2);
    addChild(fire, -1, kBombFireTag);
    auto flames = FrameList::fromNames({"smallFire0.png", "smallFire1.png", "smallFire2.png", "smallFire3.png"}, 0.1f);
    auto tick = Sequence({PlayFrames(flames), callOn(this, &WingedInsect::fireLast)});
    fire->run(Sequence({Repeat(tick, 20), Call([this](Node*) {
                            burning = false;
                            removeChildByTag(kBombFireTag);
                        })}));
    setRed();
}

void WingedInsect::fireLast() {
    if (state >= 100) return;
    Ptr<WingedInsect> keep(this);
    health -= lastDamage * 0.2f;
    if (health <= 0) {
        diesNow();
        return;
    }
    setRed();
    showBlood();
}

// --- ice ---

void WingedInsect::freeze(float seconds) {
    if (state >= 100) return;
    // Cancelling burnReset also cancels the step that would have cleared burning, so the flag is
    // cleared here.
    unschedule("weaponBurn");
    unschedule("burnReset");
    burning = false;
    // A shock in progress plays out; the ice holds it from then on.
    if (state != Shocked) stopAllActions();
    state = Frozen;
    scheduleOnce("freeze", [this](float dt) { freezeCallBack(dt); }, seconds);
    // A negative time must become 0 before the cast, or it would wrap to a huge count. With 5.7 s
    // there are 5 repeats after the first flake, six in all.
    const unsigned more = static_cast<unsigned>(std::max(0, static_cast<int>(seconds)));
    schedule("snowflake", [this](float) {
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
    }, 1.0f, more, 0.01f);
}

void WingedInsect::freezeCallBack(float) {
    // Comes before the state check so that the flakes stop whatever state the flyer is in.
    unschedule("snowflake");
    if (state >= 100) return;
    Battlefield* game = battle();
    if (game && species != kMosquitoBoss) {
        // A lightning still crackling around it shocks it as the ice melts.
        const std::vector<Ptr<Prop>> items = game->itemSnapshot();
        for (size_t i = 0; i < items.size(); ++i) {
            const Prop& item = *items[i];
            if (item.propKind != kLightningKind) continue;
            // The item sits in the middle of this area: at (500, 300) it spans x 200 to 800 and y
            // 100 to 500.
            const Rect area(item.x() - 300, item.y() - 200, 600, 400);
            if (area.intersects(boundingBox())) {
                eShock(static_cast<int>(i));
                return;
            }
        }
    }
    state = Walking;
    walk();
}

// --- shock ---

void WingedInsect::eShock(int itemIndex) {
    if (state >= 100 || species == kMosquitoBoss) return;
    Ptr<WingedInsect> keep(this);
    // Kept for eShockCallBack(), which takes the same damage again after each round.
    shockDamage = effectDamage(props[4][kItemPower], itemLevel(4));
    if (sufferEffect(shockDamage)) return;
    setRed();
    if (state != Frozen) stopAllActions();
    Battlefield* game = battle();
    shockItem = game ? game->itemAt(itemIndex) : nullptr;
    state = Shocked;
    shockTwice();
}

void WingedInsect::shockTwice() {
    run(Sequence({Repeat(shockAnim ? shockAnim : Wait(0.4f), 2), callOn(this, &WingedInsect::eShockCallBack)}));
}

// Ends a round of shock: it hurts the flyer again, then starts another round while the lightning
// is younger than its duration. With a base of 10 and a level factor of 1.5, age 14 goes on and
// age 15 ends it.
void WingedInsect::eShockCallBack() {
    if (state >= 100) return;
    Ptr<WingedInsect> keep(this);
    if (sufferEffect(shockDamage)) return;
    // The lightning must still be on the field before its age is read.
    if (shockItem && itemListed(shockItem.get())) {
        const float duration = static_cast<float>(props[4][kItemDuration]) * defenseDurationUpdate[itemLevel(4) - 1];
        const int age = GameData::packedElapsed(GameData::getTimeNow(), shockItem->createdAt);
        if (static_cast<float>(age) < duration) {
            stopAllActions();
            state = Shocked;
            shockTwice();
            return;
        }
    }
    endShock();
}

void WingedInsect::endShock() {
    shockItem.reset();
    // The ice still on the field holds it for the rest of the freezer's time.
    if (Ptr<Prop> freezer = Prop::firstOfKind(battle(), kFreezerKind)) {
        freeze(freezer->iceLeft());
    } else {
        state = Walking;
        walk();
    }
}

// --- gas ---

void WingedInsect::gas(Prop* item) {
    if (state >= 100) return;
    Ptr<WingedInsect> keep(this);
    gasDamage = effectDamage(props[7][kItemPower], itemLevel(7));
    if (sufferEffect(gasDamage)) return;
    gasItem = item;
    schedule("gas", [this](float dt) { gasCallBack(dt); }, 1.0f);
}

void WingedInsect::gasCallBack(float) {
    // A flyer is hurt only while it is still inside the cloud.
    const bool inside = gasItem && itemListed(gasItem.get()) &&
                        std::any_of(gasItem->affected.begin(), gasItem->affected.end(),
                                    [this](const Ptr<Monster>& m) { return m.get() == this; });
    if (state >= 100 || !inside) {
        gasItem.reset();
        unschedule("gas");
        return;
    }
    Ptr<WingedInsect> keep(this);
    sufferEffect(gasDamage);
}

// --- thorns ---

void WingedInsect::hurtSelf(float) {
    if (!SaveRecord::isDefenseOwned(m_saveData.defenseStates[thorns].ownMark)) return;
    // The thorns come half a second after the spit, by which time the flyer may have left the
    // states 1 to 99.
    if (state < 1 || state > 99) return;
    Ptr<WingedInsect> keep(this);
    const int upgrade = std::clamp(static_cast<int>(m_saveData.defenseStates[thorns].level), 1, SaveRecord::kMaxLevel);
    sufferEffect(effectDamage(defense[thorns][kDefensePower], upgrade));
}

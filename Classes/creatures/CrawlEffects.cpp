// The lasting effects on a walker besides fire (CrawlFire.cpp): ice, electric shock, gas, and
// the thorns that sting it after a strike on the house. Every effect converts its power by
// the upgrade growth of its item or defence, the creature's defence and its level's growth.
#include <algorithm>
#include <cstdlib>

#include "Actions.h"
#include "Battlefield.h"
#include "Crawl.h"
#include "DefenseData.h"
#include "GameData.h"
#include "ItemKinds.h"
#include "MonsterData.h"
#include "Prop.h"
#include "PropData.h"
#include "SaveRecord.h"

using namespace engine;

namespace {

// A real in [0, 1).
float unitDraw() { return static_cast<float>(lrand48()) / 2147483648.0f; }
bool oddDraw(float r) { return static_cast<int>(r * 10) % 2 == 1; }
long below(float n) { return n >= 1 ? lrand48() % static_cast<long>(n) : 0; }
}  // namespace

int Crawl::itemLevel(int item) {
    return std::clamp(static_cast<int>(m_saveData.propStates[item].level), 1, SaveRecord::kMaxLevel);
}

float Crawl::effectDamage(int power, int upgradeLevel) const {
    // A barrel has no defence: whatever reaches it sets it off instead.
    const int defence = config(kDefence);
    if (defence <= 0) return 0;
    return static_cast<float>(power) * defenseGrowthData[std::clamp(upgradeLevel, 1, 10) - 1] /
           static_cast<float>(defence) / growth();
}

bool Crawl::sufferEffect(float damage) {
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

bool Crawl::itemListed(const Prop* item) const {
    Battlefield* game = battle();
    if (!game || !item) return false;
    return game->hasItem(item);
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
    // A flake at once, then one a second.
    const unsigned more = static_cast<unsigned>(std::max(0, static_cast<int>(seconds)));
    schedule("snowflake", [this](float dt) { snowflake(dt); }, 1.0f, more, 0.01f);
}

void Crawl::thaw() {
    unschedule("freeze");
    unschedule("snowflake");
}

void Crawl::freezeCallBack(float) {
    unschedule("snowflake");
    if (state >= 100) return;
    // Back to striking when its house still stands, else on its way.
    if (targetIndex() >= 0) attack(nullptr);
    else walk();
}

void Crawl::snowflake(float) {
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

void Crawl::shockTwice() {
    // Twice the shock picture (0.8 s); a species without one stands still as long.
    run(Sequence({Repeat(shockAnim ? shockAnim : Wait(0.4f), 2), callOn(this, &Crawl::eShockCallBack)}));
}

void Crawl::eShock(int itemIndex) {
    if (species == kBarrel) {
        explode_barrel();
        return;
    }
    if (state >= 100) return;
    Ptr<Crawl> keep(this);
    shockDamage = effectDamage(props[4][kItemPower], itemLevel(4));
    if (sufferEffect(shockDamage)) return;
    setRed();
    if (state != Frozen) stopAllActions();
    Battlefield* game = battle();
    shockItem = game ? game->itemAt(itemIndex) : nullptr;
    state = Shocked;
    shockTwice();
}

void Crawl::eShockCallBack() {
    if (state >= 100) return;
    Ptr<Crawl> keep(this);
    if (sufferEffect(shockDamage)) return;
    if (shockItem && itemListed(shockItem.get())) {
        // Hurt every 0.8 s for as long as the lightning lasts.
        stopAllActions();
        state = Shocked;
        shockTwice();
        return;
    }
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

void Crawl::gas(Prop* item) {
    if (species == kBarrel) {
        explode_barrel();
        return;
    }
    if (state >= 100) return;
    Ptr<Crawl> keep(this);
    gasDamage = effectDamage(props[7][kItemPower], itemLevel(7));
    if (sufferEffect(gasDamage)) return;
    gasItem = item;
    schedule("gas", [this](float dt) { gasCallBack(dt); }, 1.0f);
}

void Crawl::gasCallBack(float) {
    if (state >= 100 || !gasItem || !itemListed(gasItem.get())) {
        // The cloud is gone, and so is its harm, even for one that walked out of it.
        gasItem.reset();
        unschedule("gas");
        return;
    }
    Ptr<Crawl> keep(this);
    sufferEffect(gasDamage);
}

// --- thorns ---

void Crawl::hurtSelf(float) {
    if (!SaveRecord::isDefenseOwned(m_saveData.defenseStates[thorns].ownMark)) return;
    if (state < 1 || state > 99) return;
    Ptr<Crawl> keep(this);
    const int upgrade = std::clamp(static_cast<int>(m_saveData.defenseStates[thorns].level), 1, SaveRecord::kMaxLevel);
    sufferEffect(effectDamage(defense[thorns][kDefensePower], upgrade));
}

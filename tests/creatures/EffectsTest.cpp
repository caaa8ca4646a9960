// Lasting effects on walkers: fire, ice, electric shock, gas and the thorns of the house.
#include "CreatureFixture.h"
#include "ItemKinds.h"

using namespace engine;
using creaturetest::CreatureTest;
using creaturetest::FieldItem;

namespace {
bool contains(const std::vector<Ptr<Monster>>& list, const Monster* m) {
    return std::any_of(list.begin(), list.end(), [m](const Ptr<Monster>& p) { return p.get() == m; });
}
}  // namespace

// Acid rain takes 6300 / 1000 = 6.3 at once from a level-1 crocodile, then burns the same
// again in 20 ticks over 6 s; a flaming shot on the burning creature starts the 20 ticks
// again at the size of its own hit.
TEST_F(CreatureTest, AcidRainBurnsAndAShotRestartsTheFire) {
    m_saveData.propStates[5].level = 1;
    Game* g = battle(1);
    FieldItem* rain = placeItem(g, kAcidRainKind);
    Crawl* croc = put(g, kCrocodile, 1, 1300);
    rain->affected.push_back(Ptr<Monster>(croc));
    croc->burn(0, kAcidRainKind);
    EXPECT_NEAR(croc->health, 25 - 6.3f, 1e-4);
    EXPECT_FLOAT_EQ(croc->lastDamage, 6.3f);
    ASSERT_NE(croc->child(Crawl::kFireTag), nullptr);
    EXPECT_TRUE(croc->burning);
    EXPECT_EQ(croc->child(Crawl::kFireTag)->z(), -1);
    EXPECT_EQ(croc->burningItem.get(), rain);
    seconds(6.05f);
    EXPECT_NEAR(croc->health, 25 - 12.6f, 1e-3);
    EXPECT_FALSE(croc->burning);
    EXPECT_EQ(croc->child(Crawl::kFireTag), nullptr);
    EXPECT_EQ(croc->burningItem, nullptr);
    EXPECT_FALSE(contains(rain->affected, croc));

    // A flaming shot of 2 (raw 2000 over the defence of 1000), then another halfway through.
    croc->attacked(2000, 1, 0);
    EXPECT_TRUE(croc->burning);
    seconds(3.1f);  // ten ticks of 0.1
    croc->attacked(1000, 1, 0);  // 1 more, and 20 fresh ticks of 1 / 20
    seconds(5.9f);
    EXPECT_TRUE(croc->burning);  // the restarted fire still has a tick to go
    seconds(0.2f);
    EXPECT_FALSE(croc->burning);
    EXPECT_NEAR(croc->health, 12.4f - 2 - 1 - 1 - 1, 1e-3);  // hits 2 + 1, 10 ticks of 0.1, 20 of 0.05
}

TEST_F(CreatureTest, FreezingHoldsACreatureAndPutsOutItsFire) {
    Game* g = battle(3);
    Crawl* croc = put(g, kCrocodile, 3, 900);
    seconds(0.5f);
    croc->attacked(1000, 1, 0);
    ASSERT_TRUE(croc->burning);
    croc->freeze(2.5f);
    EXPECT_EQ(croc->state, Frozen);
    EXPECT_FALSE(croc->burning);
    EXPECT_EQ(croc->child(Crawl::kFireTag), nullptr);
    const float x = croc->x();
    seconds(1.5f);
    EXPECT_EQ(croc->x(), x);
    int flakes = 0;
    for (const auto& c : croc->children())
        if (auto* s = dynamic_cast<Sprite*>(c.get()))
            if (s->pictureName() == "Fridge3.png" || s->pictureName() == "Fridge4.png") ++flakes;
    EXPECT_GT(flakes, 0);
    // A hit without fire leaves it in the ice.
    croc->attacked(100, 0, 0);
    EXPECT_EQ(croc->state, Frozen);
    seconds(1.2f);
    // The ice is gone: it struck at its (far) target, found it out of reach and walks on.
    ASSERT_GE(until([&] { return croc->state == Walking; }, 1.5f), 0);
    ASSERT_GE(until([&] { return croc->x() < x - 10; }, 1), 0);
}

// Hit with fire, a frozen creature takes the hit pause and burns; a frozen mouse thaws,
// runs on and burns.
TEST_F(CreatureTest, FireOnIceEndsTheFreeze) {
    struct Case {
        int species;
        int stateAfter;
    };
    for (Case c : {Case{kCrocodile, Hit}, Case{kMouse, Walking}}) {
        SCOPED_TRACE(nameStr[c.species]);
        Game* g = battle(3);
        Crawl* w = put(g, c.species, 3, 1000);
        w->freeze(5);
        w->attacked(100, 1, 0);
        EXPECT_EQ(w->state, c.stateAfter);
        EXPECT_TRUE(w->burning);
        EXPECT_FALSE(w->isScheduled("freeze"));
    }
}

// Lightning at level 1 takes 5400 / 1000 / 2.45 from a level-30 crocodile at once and every
// 0.8 s while the item lasts; then the creature walks on, or freezes for what is left of a
// freezer still on the field.
TEST_F(CreatureTest, ShockLastsAsLongAsTheLightning) {
    m_saveData.propStates[4].level = 1;
    m_saveData.propStates[2].level = 1;
    for (bool freezerOnField : {false, true}) {
        SCOPED_TRACE(freezerOnField);
        Game* g = battle(30);
        FieldItem* bolt = placeItem(g, kLightningKind);
        if (freezerOnField) placeItem(g, kFreezerKind);
        Crawl* croc = put(g, kCrocodile, 30, 900);
        const float full = croc->health;
        const float shock = 5400 / 1000.0f / 2.45f;
        croc->eShock(0);
        EXPECT_EQ(croc->state, Shocked);
        EXPECT_EQ(croc->shockItem.get(), bolt);
        EXPECT_NEAR(full - croc->health, shock, 1e-4);
        const float x = croc->x();
        seconds(2.0f);  // shocks at 0.8 s and 1.6 s
        EXPECT_EQ(croc->state, Shocked);
        EXPECT_EQ(croc->x(), x);
        EXPECT_NEAR(full - croc->health, 3 * shock, 1e-3);
        g->removeProp(bolt);
        bolt->removeFromParent();
        seconds(0.5f);  // the shock at 2.4 s finds the lightning gone
        EXPECT_NEAR(full - croc->health, 4 * shock, 1e-3);
        EXPECT_EQ(croc->shockItem, nullptr);
        EXPECT_EQ(croc->state, freezerOnField ? Frozen : Walking);
    }
}

TEST_F(CreatureTest, GasHurtsEverySecondUntilTheCloudIsGone) {
    m_saveData.propStates[7].level = 1;
    Game* g = battle(30);
    FieldItem* cloud = placeItem(g, kGasCloudKind);
    Crawl* croc = put(g, kCrocodile, 30, 1300);
    const float full = croc->health;
    const float dose = 7200 / 1000.0f / 2.45f;
    croc->gas(cloud);
    EXPECT_NEAR(full - croc->health, dose, 1e-4);
    seconds(2.5f);
    EXPECT_NEAR(full - croc->health, 3 * dose, 1e-3);
    g->removeProp(cloud);
    seconds(3);
    EXPECT_NEAR(full - croc->health, 3 * dose, 1e-3);
    EXPECT_EQ(croc->gasItem, nullptr);
    EXPECT_FALSE(croc->isScheduled("gas"));
}

// Owned thorns sting a creature after each strike on the house: 4500 / 1000 / 1.1 at level 3.
TEST_F(CreatureTest, ThornsStingOnlyWhenOwnedAndOnlyTheLiving) {
    for (bool owned : {false, true}) {
        SCOPED_TRACE(owned);
        m_saveData.defenseStates[3].ownMark = owned ? 1 : 0;
        m_saveData.defenseStates[3].level = owned ? 1 : 0;
        Game* g = battle(3);
        House* house = g->mainHouse();
        const float before = house->health;
        Crawl* croc = put(g, kCrocodile, 3, 345);
        const float full = croc->health;
        ASSERT_GE(until([&] { return house->health < before; }, 2), 0);
        frames(2);
        EXPECT_NEAR(full - croc->health, owned ? 4500 / 1000.0f / 1.1f : 0, 1e-4);
    }
    Game* g = battle(3);
    Crawl* croc = put(g, kCrocodile, 3, 900);
    croc->attacked(1e9f, 0, 0);
    Audio::clearJournal();
    croc->hurtSelf(0);
    EXPECT_EQ(croc->health, 0);
    EXPECT_EQ(played(50), 0);
}

// A fire tick can finish a creature: it dies from its own fire, which goes out with it.
TEST_F(CreatureTest, FireTickCanKill) {
    Game* g = battle(1);
    Crawl* croc = put(g, kCrocodile, 1, 1300);
    Ptr<Crawl> keep(croc);
    croc->attacked(20000, 1, 0);  // 20 taken, 5 left, and 20 ticks of 1 to come
    ASSERT_TRUE(croc->burning);
    ASSERT_GE(until([&] { return croc->state == Dead; }, 2), 0);
    EXPECT_EQ(croc->child(Crawl::kFireTag), nullptr);
    EXPECT_FALSE(croc->burning);
    seconds(1);
    EXPECT_EQ(croc->parent(), nullptr);
}

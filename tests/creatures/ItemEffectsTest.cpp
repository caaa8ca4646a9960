// Walkers under the real battle items: the acid rain lighting them again and again, the gas
// on entry and every second, the freezer putting out a fire, lightning holding a walker at a
// road block, two creatures on one mine, and ice that ends on time across the year end.
#include "Clock.h"
#include "CreatureFixture.h"
#include "ItemKinds.h"
#include "Prop.h"

using namespace engine;
using creaturetest::CreatureTest;
using creaturetest::FieldItem;

namespace {
Ptr<Prop> thrown(Game* g, int kind, const char* frame, Vec2 at, int z = 50) {
    Ptr<Prop> p = *frame ? Prop::createWithSpriteFrameName(frame, kind, at, at) : Prop::create(kind);
    if (!*frame) p->propInit(kind, at, at);
    g->addItem(p, z);
    return p;
}
}  // namespace

// A level-1 crocodile under acid rain of level 1: 6.3 at once, 6.3 more in 20 ticks, and
// lit again by the rain the moment its fire goes out.
TEST_F(CreatureTest, AcidRainLightsACrocodileAgainWhenItsFireGoesOut) {
    m_saveData.propStates[5].level = 1;
    Game* g = battle(3);
    Crawl* croc = put(g, kCrocodile, 1, 800);
    Ptr<Prop> rain = thrown(g, kAcidRainKind, "Props5.png", {0, 0});
    ASSERT_GE(until([&] { return rain->triggered == 1; }, 1), 0);
    frames(1);
    EXPECT_NEAR(croc->health, 25 - 6.3f, 1e-3);
    EXPECT_TRUE(croc->burning);
    seconds(5.9f);
    EXPECT_GT(croc->health, 25 - 12.6f - 1e-3);
    EXPECT_LT(croc->health, 25 - 12.6f + 0.32f);
    seconds(0.25f);
    EXPECT_TRUE(croc->burning);
    EXPECT_NEAR(croc->health, 25 - 18.9f, 0.32f);
    shot("acid_rain.png");
}

// 7.2 on entering the gas band and 7.2 every second after; one still right of x 900 is
// untouched until it walks in.
TEST_F(CreatureTest, GasHurtsOnEntryAndThenEverySecond) {
    Game* g = battle(3);
    Crawl* near = put(g, kCrocodile, 1, 800);
    Crawl* far = put(g, kCrocodile, 1, 1000);
    thrown(g, kGasCloudKind, "", {0, 0}, 80);
    frames(2);
    EXPECT_NEAR(near->health, 25 - 7.2f, 1e-3);
    EXPECT_FLOAT_EQ(far->health, 25);
    seconds(1.0f);
    EXPECT_NEAR(near->health, 25 - 14.4f, 1e-3);
    ASSERT_GE(until([&] { return far->x() < 900; }, 3), 0);
    frames(2);
    EXPECT_NEAR(far->health, 25 - 7.2f, 1e-3);
    shot("gas.png");
}

TEST_F(CreatureTest, FreezerPutsOutAFire) {
    Game* g = battle(3);
    Crawl* croc = put(g, kCrocodile, 42, 800);
    croc->attacked(1000, 1, 0);
    ASSERT_TRUE(croc->burning);
    Ptr<Prop> freezer = thrown(g, kFreezerKind, "Fridge0.png", {600, 110});
    ASSERT_GE(until([&] { return freezer->triggered == 1; }, 1), 0);
    EXPECT_EQ(croc->state, Frozen);
    EXPECT_FALSE(croc->burning);
    EXPECT_EQ(croc->child(Crawl::kFireTag), nullptr);
    seconds(1);
    shot("freezer.png");
}

// A crocodile striking a road block is held by the lightning for as long as the item lasts
// (6 s at level 1), and then walks on.
TEST_F(CreatureTest, LightningHoldsACreatureAtARoadBlockWhileItLasts) {
    m_saveData.propStates[4].level = 1;
    Game* g = battle(3);
    ASSERT_NE(placeRoadBlock(g, 500, 3600), nullptr);
    Crawl* croc = put(g, kCrocodile, 42, 545);
    frames(2);
    ASSERT_EQ(croc->state, Attacking);
    Ptr<Prop> bolt = thrown(g, kLightningKind, "Props4.png", {650, 110});
    ASSERT_GE(until([&] { return croc->state == Shocked; }, 1), 0);
    frames(3);
    shot("lightning.png");
    for (int i = 0; i < 5; ++i) {
        seconds(1);
        EXPECT_EQ(croc->state, Shocked) << "after " << i + 1 << " s";
    }
    ASSERT_GE(until([&] { return !g->hasItem(bolt.get()); }, 1), 0);
    ASSERT_GE(until([&] { return croc->state != Shocked; }, 1), 0);
    EXPECT_TRUE(croc->alive());
    EXPECT_EQ(croc->state, Walking);
    const float x = croc->x();
    seconds(0.5f);
    EXPECT_LT(croc->x(), x - 10);
}

// Two crocodiles on the last mine (the one farthest from the house): both are caught, two
// explosions and two bangs, and the mine leaves the list once while the other two stay armed.
TEST_F(CreatureTest, OneMineCatchesTwoCreaturesAndGoesOnce) {
    m_saveData.defenseStates[5] = {1, 1};
    Game* g = battle(3);
    const std::vector<Ptr<Prop>> mines = g->itemSnapshot();
    ASSERT_EQ(mines.size(), 3u);
    seconds(2);
    Audio::clearJournal();
    Crawl* a = put(g, kCrocodile, 1, mines[2]->x() + 60);
    Crawl* b = put(g, kCrocodile, 1, mines[2]->x() + 80);
    ASSERT_GE(until([&] { return mines[2]->triggered == 1; }, 1), 0);
    seconds(0.3f);
    EXPECT_EQ(a->state, Dead);
    EXPECT_EQ(b->state, Dead);
    EXPECT_EQ(played(21), 2);
    shot("mine.png");
    seconds(1);
    EXPECT_EQ(mines[2]->parent(), nullptr);
    const std::vector<Ptr<Prop>> left = g->itemSnapshot();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0], mines[0]);
    EXPECT_EQ(left[1], mines[1]);
    for (const auto& m : left) EXPECT_EQ(m->triggered, 0);
}

// A shock ending beside a freezer placed at 23:59:58 on 31 December and read 5 s later, in
// the new year: the ice holds for what is left of its 6 s, not for years.
TEST_F(CreatureTest, IceAfterAShockEndsOnTimeAcrossTheYearEnd) {
    Clock::setFixed(datatest::localTime(2026, 12, 31, 23, 59, 58));
    const int placed = GameData::getTimeNow();
    Clock::setFixed(datatest::localTime(2027, 1, 1, 0, 0, 3));
    Game* g = battle(3);
    FieldItem* freezer = placeItem(g, kFreezerKind);
    freezer->createdAt = placed;
    FieldItem* lightning = placeItem(g, kLightningKind);
    Crawl* croc = put(g, kCrocodile, 42, 800);
    croc->eShock(1);
    ASSERT_EQ(croc->state, Shocked);
    g->removeProp(lightning);
    ASSERT_GE(until([&] { return croc->state == Frozen; }, 1), 0);
    // 6 − 5 s left of the ice.
    EXPECT_GE(until([&] { return croc->state != Frozen; }, 1.5f), 0);
}

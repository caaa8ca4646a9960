// Walkers entering, walking to their stopping point and striking the house or a road block.
#include <cmath>

#include "Bullet.h"
#include "CreatureFixture.h"
#include "GunIds.h"
#include "SpawnCode.h"

using namespace engine;
using creaturetest::CreatureTest;

TEST_F(CreatureTest, SpawnCodeGivesLevelWalkCutAndElite) {
    struct Case {
        int code;
        int level;
        float cut;
        bool elite;
        float scale, health;
    };
    const Case cases[] = {
        {encodeSpawnCode(5, 2, true), 5, 2, true, 1.4f, 25 * 1.5f * 1.2f},
        {encodeSpawnCode(0, 2, false), 1, 2, false, 1, 25},  // a level part of 0 is level 1
        {encodeSpawnCode(30, 0, false), 30, 0, false, 1, 25 * 2.45f},
        {2 * kSpawnEliteBonus + 3, 3, 0, false, 1, 25 * 1.1f},  // past the elite range
    };
    for (const Case& c : cases) {
        Ptr<Crawl> croc = Crawl::createWithSpriteFrameName("crocodile_Walk0.png", kCrocodile, c.code);
        ASSERT_TRUE(croc) << c.code;
        EXPECT_EQ(croc->level, c.level) << c.code;
        EXPECT_FLOAT_EQ(croc->walkTimeCut, c.cut) << c.code;
        EXPECT_EQ(croc->elite, c.elite) << c.code;
        EXPECT_FLOAT_EQ(croc->scale(), c.scale) << c.code;
        EXPECT_NEAR(croc->health, c.health, 1e-4) << c.code;
        EXPECT_FLOAT_EQ(croc->maxHealth, croc->health) << c.code;
        EXPECT_FLOAT_EQ(croc->lastDamage, -1.0f);
        EXPECT_EQ(croc->state, Walking);
        // Entering at the right edge on one of the five lanes, front lanes drawn over back ones.
        EXPECT_GE(croc->x(), 1000);
        EXPECT_LT(croc->x(), 1400);
        const int lane = static_cast<int>(std::find(track, track + 5, static_cast<int>(croc->y())) - track);
        ASSERT_LT(lane, 5) << croc->y();
        EXPECT_GE(croc->z(), lane * 10 + 30);
        EXPECT_LT(croc->z(), lane * 10 + 40);
        EXPECT_EQ(croc->anchor(), Vec2(0.5f, 0));
        Node* bar = croc->child(Crawl::kBloodBarTag);
        ASSERT_NE(bar, nullptr);
        EXPECT_FALSE(bar->visible());
        EXPECT_NE(bar->child(Crawl::kBloodFillTag), nullptr);
        EXPECT_NE(croc->child(Crawl::kRippleTag), nullptr);
    }

    Ptr<Crawl> nian = Crawl::createWithSpriteFrameName("nian_Walk0.png", kNian, 1);
    ASSERT_TRUE(nian);
    EXPECT_EQ(nian->position(), Vec2(1200, 70));
    EXPECT_FLOAT_EQ(nian->scale(), 1.5f);
    EXPECT_EQ(nian->child(Crawl::kRippleTag), nullptr);

    // A missing picture still makes a creature: an invisible one of a creature's size that
    // walks in like the others, so a wave of them does not end the battle at once.
    datatest::LogCapture log;
    Ptr<Crawl> unseen = Crawl::createWithSpriteFrameName("nobody_Walk0.png", kCrocodile, 1);
    ASSERT_TRUE(unseen);
    EXPECT_TRUE(log.contains("Invalid spriteFrameName: nobody_Walk0.png"));
    EXPECT_EQ(unseen->size(), Crawl::kStandInSize);
    EXPECT_EQ(unseen->species, kCrocodile);
    EXPECT_FALSE(Crawl::createWithSpriteFrameName("nobody_Walk0.png", 17, 1)) << "no such species";
}

// Each species stops at its distance and strikes the house for its attack power times the
// level's growth (the house takes 1/4000 of a strike).
TEST_F(CreatureTest, EachSpeciesStopsAtItsDistanceAndStrikesForItsPower) {
    struct Case {
        int species;
        int level;
        float stopX;
    };
    const Case cases[] = {
        {kCrocodile, 3, 340}, {kCrocodile, 30, 340}, {kTortoise, 3, 340},        {kTortoise, 30, 340},
        {kBear, 3, 340},      {kBear, 30, 340},      {kOtter, 3, 340},           {kOtter, 30, 340},
        {kTortoiseNoCrust, 3, 340}, {kTortoiseNoCrust, 30, 340}, {kHedgehog, 3, 340}, {kHedgehog, 30, 340},
        {kOtterBoss, 3, 340}, {kOtterBoss, 30, 340},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(nameStr[c.species]) + " level " + std::to_string(c.level));
        Game* g = battle(c.level);
        ASSERT_NE(g, nullptr);
        House* house = g->mainHouse();
        ASSERT_NE(house, nullptr);
        const float before = house->health;
        Crawl* w = put(g, c.species, c.level, c.stopX + 50);
        ASSERT_NE(w, nullptr);
        ASSERT_GE(until([&] { return w->state != Walking; }, 5), 0);
        EXPECT_FLOAT_EQ(w->x(), c.stopX);
        ASSERT_GE(until([&] { return house->health < before; }, 3), 0);
        const float strike = monsterConfig[c.species][kAttackPower] * monsterGrowthData[c.level] / 4000;
        EXPECT_NEAR(before - house->health, strike, 1e-4);
    }
}

TEST_F(CreatureTest, MouseShootsFromItsSpotAndStrikesNothingItself) {
    Game* g = battle(3);
    House* house = g->mainHouse();
    const float before = house->health;
    Crawl* mouse = put(g, kMouse, 3, 900);
    ASSERT_GE(until([&] { return mouse->state == Attacking; }, 8), 0);
    EXPECT_GE(mouse->x(), 500);
    EXPECT_LT(mouse->x(), 800);
    // Its shot: a walker's gunshot from in front of it, in the battle's list at z-order 40.
    ASSERT_FALSE(g->bullets().empty());
    Bullet* shot = g->bullets().back().get();
    EXPECT_EQ(shot->kind, kGunshotBullet);
    EXPECT_EQ(shot->source, Vec2(mouse->x() - 100, mouse->y() + 40));
    EXPECT_EQ(shot->z(), 40);
    EXPECT_EQ(house->health, before);  // nothing but the shot itself hurts the house
}

// The wave's walk-time cut shortens the walk, but a cut that leaves 0.3 s or less halves it.
TEST_F(CreatureTest, WalkTimeCutShortensTheWalk) {
    struct Case {
        float from;
        int cut;
        float seconds;
    };
    const Case cases[] = {
        {400, 0, 60.0f / 65}, {400, 1, 30.0f / 65}, {600, 3, 1}, {600, 2, 2}, {600, 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " cut " + std::to_string(c.cut));
        Game* g = battle(3);
        Crawl* croc = put(g, kCrocodile, encodeSpawnCode(3, c.cut, false), c.from);
        const int took = until([&] { return croc->state == Attacking; }, 6);
        EXPECT_NEAR(took, c.seconds * 60, 2);
    }
}

TEST_F(CreatureTest, OttersBiteEveryFifthOfASecondWithoutPausing) {
    for (int species : {kOtter, kOtterBoss}) {
        Game* g = battle(3);
        House* house = g->mainHouse();
        house->health = house->maxHealth = 1000;  // it must outlast the bites
        Crawl* otter = put(g, species, 3, 341);
        ASSERT_GE(until([&] { return house->health < 1000; }, 3), 0);
        const float bite = monsterConfig[species][kAttackPower] * 1.1f / 4000;
        seconds(2);
        EXPECT_NEAR((1000 - house->health) / bite, 11, 1) << nameStr[species];
        EXPECT_EQ(otter->state, Attacking);
    }
}

// A destroyed road block stays valid memory for the creatures that struck it; the one that
// stands past x 350 walks on at its next strike, and nothing reads a freed house.
TEST_F(CreatureTest, DestroyedRoadBlockReleasesItsStrikers) {
    Game* g = battle(3);
    House* block = placeRoadBlock(g, 500, 40);
    ASSERT_NE(block, nullptr);
    Ptr<House> watch(block);
    Crawl* croc = put(g, kCrocodile, 3, 600);
    Crawl* tortoise = put(g, kTortoise, 3, 640);
    ASSERT_GE(until([&] { return croc->target == watch && croc->state == Attacking; }, 3), 0);
    EXPECT_GT(croc->x(), 500);
    EXPECT_LE(croc->x(), 560);
    ASSERT_GE(until([&] { return tortoise->target == watch; }, 3), 0);
    // Their bites (33 and 13.2 a strike) soon take the block's 40.
    ASSERT_GE(until([&] { return g->houses().size() == 1; }, 3), 0);
    EXPECT_EQ(watch->parent(), nullptr);
    // The tortoise is hit while its target is the fallen block: it pauses and strikes again.
    tortoise->attacked(100, 0, 0);
    EXPECT_EQ(tortoise->state, Hit);
    frames(3);
    // Both find the block gone at their next strike and walk on towards the house.
    ASSERT_GE(until([&] { return croc->state == Walking && tortoise->state == Walking; }, 3), 0);
    EXPECT_EQ(croc->target, nullptr);
    EXPECT_EQ(tortoise->target, nullptr);
    ASSERT_GE(until([&] { return croc->state == Attacking; }, 6), 0);
    EXPECT_FLOAT_EQ(croc->x(), 340);
    EXPECT_EQ(croc->target.get(), g->mainHouse());
}

// The battle keeps its houses sorted by x, whatever order they came in: a walker in reach
// of two road blocks strikes the one further left.
TEST_F(CreatureTest, WalkerInReachOfTwoBlocksStrikesTheOneFurtherLeft) {
    Game* g = battle(3);
    House* right = placeRoadBlock(g, 500, 1000);
    House* left = placeRoadBlock(g, 470, 1000);
    ASSERT_NE(right, nullptr);
    ASSERT_NE(left, nullptr);
    put(g, kCrocodile, 3, 520);
    ASSERT_GE(until([&] { return left->health < 1000 || right->health < 1000; }, 3), 0);
    EXPECT_LT(left->health, 1000);
    EXPECT_EQ(right->health, 1000);
}

// Every walker finds all the pictures its animations, its transformations and its effects
// ask for, through a whole life: walking, striking, being hit, shocked, burning and dying.
TEST_F(CreatureTest, EveryWalkerFindsItsPictures) {
    Files::clearMissing();
    for (int species : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 16}) {
        Game* g = battle(species == kNian ? -1 : 42);
        Crawl* w = put(g, species, 42, species == kNian ? 720 : 360);
        ASSERT_NE(w, nullptr) << species;
        Ptr<Crawl> keep(w);  // the bear and the hedgehog leave on their own
        seconds(1.5f);
        w->attacked(100, 1, kShotgunId);
        w->burnBB();
        seconds(1);
        w->eShock(-1);
        seconds(1);
        w->freeze(1);
        seconds(1.5f);
        w->attacked(1e9f, 0, 0);
        seconds(1);
    }
    EXPECT_TRUE(Files::missing().empty()) << *Files::missing().begin();
}

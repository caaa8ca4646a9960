// The species that do more than bite: the tortoise's crust, the can, the exploding bear and
// hedgehog, and the boss with its barrels.
#include <algorithm>
#include <cmath>

#include "Bullet.h"
#include "CreatureFixture.h"
#include "GunIds.h"
#include "ItemKinds.h"

using namespace engine;
using creaturetest::CreatureTest;

// Below 10 % of its health the tortoise sheds its crust and goes on as a tortoise without
// one, with 50 % to 79 % of that species' base health whatever the level.
TEST_F(CreatureTest, TortoiseLosesItsCrustBelowATenth) {
    for (int level : {1, 30}) {
        SCOPED_TRACE(level);
        Game* g = battle(level);
        Crawl* t = put(g, kTortoise, level, 800);
        const float max = t->maxHealth;
        Audio::clearJournal();
        // Just above a tenth left: still a tortoise.
        t->attacked((max * 0.89f) * 1200 * monsterGrowthData[level], 0, 0);
        EXPECT_EQ(t->species, kTortoise);
        t->attacked((max * 0.02f) * 1200 * monsterGrowthData[level], 0, 0);
        EXPECT_EQ(t->species, kTortoiseNoCrust);
        EXPECT_GE(t->health, 13.75f);
        EXPECT_LE(t->health, 21.725f);
        EXPECT_FLOAT_EQ(t->maxHealth, max);
        EXPECT_EQ(t->pictureName(), "tortoiseNoCrust_Walk0.png");
        EXPECT_EQ(played(34), 1);
        EXPECT_EQ(countPictures(g, "crust.png"), 1);
        EXPECT_EQ(t->state, Walking);  // it was walking, so it walks on
        seconds(0.6f);
        EXPECT_EQ(countPictures(g, "crust.png"), 0);
        // From now on it takes hits with the new species' defence.
        const float h = t->health;
        t->attacked(1100 * monsterGrowthData[level], 0, 0);
        EXPECT_NEAR(h - t->health, 1.0f, 1e-4);
    }
}

// At the house the can opens instead of striking and goes on as a species 0..4.
TEST_F(CreatureTest, CanOpensIntoARandomSpeciesAtTheHouse) {
    bool seen[5] = {};
    for (long seed = 1; seed <= 12; ++seed) {
        Game* g = battle(3);
        srand48(seed);
        House* house = g->mainHouse();
        const float before = house->health;
        Crawl* can = put(g, kCan, 3, 360);
        ASSERT_GE(until([&] { return can->species != kCan; }, 3), 0);
        EXPECT_EQ(house->health, before);
        ASSERT_GE(can->species, 0);
        ASSERT_LE(can->species, 4);
        seen[can->species] = true;
        const float base = monsterConfig[can->species][kBaseHealth];
        EXPECT_GE(can->health, base * 50 / 10000 - 1e-4);
        EXPECT_LE(can->health, base * 79 / 10000 + 1e-4);
        EXPECT_EQ(can->pictureName(), std::string(nameStr[can->species]) + "_Walk0.png");
        EXPECT_EQ(countPictures(g, "can_Walk0.png"), 1);
        // It was attacking: a pause, then it attacks as what it has become.
        EXPECT_EQ(can->state, Hit);
        if (can->species != kMouse) {
            ASSERT_GE(until([&] { return house->health < before; }, 3), 0);
            EXPECT_NEAR(before - house->health, monsterConfig[can->species][kAttackPower] * 1.1f / 4000, 1e-4);
        }
    }
    EXPECT_GE(std::count(seen, seen + 5, true), 3);
}

// A shot can opens too, once it is below a tenth of its health.
TEST_F(CreatureTest, ShotCanOpensBelowATenth) {
    Game* g = battle(1);
    Crawl* can = put(g, kCan, 1, 800);
    can->attacked(0.95f * can->maxHealth * 1920, 0, 0);
    ASSERT_NE(can->species, kCan);
    EXPECT_EQ(can->state, Walking);
}

// The bear and the hedgehog explode against the house once and leave without dying; hits
// after the blast find nothing to strike again with.
TEST_F(CreatureTest, BearAndHedgehogExplodeOnce) {
    struct Case {
        int species;
        float leavesAfter;
    };
    for (Case c : {Case{kBear, 0.2f + 0.5f}, Case{kHedgehog, 0.7f}}) {
        SCOPED_TRACE(nameStr[c.species]);
        Game* g = battle(3);
        House* house = g->mainHouse();
        const float before = house->health;
        Audio::clearJournal();
        Crawl* w = put(g, c.species, 3, 360);
        Ptr<Crawl> keep(w);
        ASSERT_GE(until([&] { return w->state != Walking; }, 2), 0);
        const float blast = monsterConfig[c.species][kAttackPower] * 1.1f / 4000;
        EXPECT_NEAR(before - house->health, blast, 1e-4);
        EXPECT_EQ(played(21), 1);
        seconds(0.2f);
        w->attacked(100, 0, 0);
        w->attacked(100, 1, 0);
        seconds(c.leavesAfter + 0.1f);
        EXPECT_NEAR(before - house->health, blast, 1e-4);
        EXPECT_EQ(w->parent(), nullptr);
        EXPECT_FALSE(listed(g, w));
        EXPECT_EQ(played(50), 0);  // never the death sound
        seconds(4);
        EXPECT_EQ(g->battleCoins(), 0);  // and no coin
    }
}

// Level 42's boss stops at 780 and throws barrels that fly to the house and burst on it.
TEST_F(CreatureTest, BossThrowsBarrelsThatBurstOnTheHouse) {
    Game* g = battle(42);
    House* house = g->mainHouse();
    const float before = house->health;
    Crawl* boss = put(g, kBoss, 42, 800);
    ASSERT_GE(until([&] { return boss->state == Attacking; }, 2), 0);
    EXPECT_FLOAT_EQ(boss->x(), 780);
    Crawl* barrel = nullptr;
    for (const auto& m : g->creatures())
        if (m->species == kBarrel) barrel = static_cast<Crawl*>(m.get());
    ASSERT_NE(barrel, nullptr);
    Ptr<Crawl> keep(barrel);
    EXPECT_EQ(barrel->parent(), g);
    EXPECT_EQ(barrel->position(), Vec2(boss->x() + 90, boss->y() + 135));
    EXPECT_EQ(barrel->z(), boss->z());
    EXPECT_EQ(barrel->level, 42);
    // (870 − 250) / 800 s of flight, then the burst of 4 × 0.15 s.
    ASSERT_GE(until([&] { return barrel->burst; }, 1.2f), 0);
    EXPECT_FLOAT_EQ(barrel->x(), 250);
    const float hit = 7200 * 3.05f / 4000;
    EXPECT_NEAR(before - house->health, hit, 1e-3);
    ASSERT_GE(until([&] { return barrel->parent() == nullptr; }, 1), 0);
    EXPECT_FALSE(listed(g, barrel));
    // The boss keeps throwing: the next barrel comes within its pause of 2 to 4 s.
    ASSERT_GE(until(
                  [&] {
                      for (const auto& m : g->creatures())
                          if (m->species == kBarrel && m.get() != barrel) return true;
                      return false;
                  },
                  5),
              0);
}

// A boss that meets a road block turns on it from inside the battle's update, which is
// walking the creature list; the barrel it throws joins that list safely.
TEST_F(CreatureTest, BossThrowsAtARoadBlockFromInsideTheUpdate) {
    Game* g = battle(42);
    House* block = placeRoadBlock(g, 820, 5000);
    Crawl* boss = put(g, kBoss, 42, 900);
    ASSERT_GE(until([&] { return boss->state == Attacking; }, 2), 0);
    EXPECT_EQ(boss->target.get(), block);
    EXPECT_GT(boss->x(), 820);
    EXPECT_LE(boss->x(), 880);
    int barrels = 0;
    for (const auto& m : g->creatures()) barrels += m->species == kBarrel;
    EXPECT_EQ(barrels, 1);
    // Its strike lands on the block (7800 × 3.05 / 100), not on the house.
    const float house = g->mainHouse()->health;
    ASSERT_GE(until([&] { return block->health < 5000; }, 4.5f), 0);
    EXPECT_NEAR(5000 - block->health, 7800 * 3.05f / 100, 1e-2);
    EXPECT_GE(g->mainHouse()->health, house - 7200 * 3.05f / 4000 * 2 - 1e-3);  // barrels only
}

// The nian stops at 700, throws its lightning ball 0.8 s into each attack, stands for a
// while leaving a ripple, and is not held up by hits.
TEST_F(CreatureTest, NianThrowsFromItsSpotAndShrugsOffHits) {
    Game* g = battle(-1);
    Crawl* nian = put(g, kNian, 1, 720);
    Audio::clearJournal();
    ASSERT_GE(until([&] { return nian->state == Attacking; }, 1), 0);
    EXPECT_FLOAT_EQ(nian->x(), 700);
    EXPECT_EQ(played(53), 0);
    const size_t shots = g->bullets().size();
    seconds(0.75f);
    nian->attacked(1000, 0, 0);
    EXPECT_EQ(nian->state, Attacking);
    ASSERT_GE(until([&] { return g->bullets().size() > shots; }, 0.2f), 0);
    EXPECT_EQ(g->bullets().back()->kind, kLightningBullet);
    EXPECT_EQ(g->bullets().back()->source, Vec2(700 + 130, nian->y() + 340));
    EXPECT_EQ(played(53), 1);
    // The attack lasts 1.2 + 0.9 + 0.3 s, then 0.5 s until the ripple and 1.8 s standing.
    const int ripples = countPictures(g, "weaves2.png");
    seconds(2.3f);
    EXPECT_EQ(countPictures(g, "weaves2.png"), ripples + 1);
    EXPECT_EQ(nian->pictureName(), "nian_Walk1.png");
    ASSERT_GE(until([&] { return played(53) == 2; }, 2.7f), 0);
}

// A barrel bursts once whatever sets it off; shot down far from the house it is harmless,
// close to the house it still hurts. Effects never divide by its defence of 0.
TEST_F(CreatureTest, BarrelBurstsOnceWhateverSetsItOff) {
    using Trigger = std::function<void(Crawl*, Game*)>;
    struct Case {
        const char* name;
        float x;
        Trigger trigger;
        bool hurts;
    };
    const Case cases[] = {
        {"shot far", 600, [](Crawl* b, Game*) { b->attacked(4500, 0, kShotgunId); }, false},
        {"shot close", 260, [](Crawl* b, Game*) { b->attacked(4500, 0, kShotgunId); }, true},
        {"bomb fire", 600, [](Crawl* b, Game*) { b->burnBB(); }, false},
        {"gas", 600,
         [this](Crawl* b, Game* g) { b->gas(placeItem(g, kGasCloudKind)); }, false},
        {"ufo bomb", 600,
         [](Crawl* b, Game*) {
             b->state = Dead;
             b->dead();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game* g = battle(42);
        House* house = g->mainHouse();
        const float before = house->health;
        Ptr<Crawl> barrel = Crawl::createWithSpriteFrameName("Barrel.png", kBarrel, 42);
        ASSERT_TRUE(barrel);
        barrel->setPosition(c.x, 300);
        g->addCreature(barrel, barrel->z());
        c.trigger(barrel.get(), g);
        c.trigger(barrel.get(), g);  // a second time changes nothing
        EXPECT_TRUE(barrel->burst);
        EXPECT_EQ(barrel->pictureName(), "empty.png");
        EXPECT_TRUE(std::isfinite(barrel->health));
        seconds(0.7f);
        EXPECT_EQ(barrel->parent(), nullptr);
        EXPECT_FALSE(listed(g, barrel.get()));
        if (c.hurts) EXPECT_NEAR(before - house->health, 7200 * 3.05f / 4000, 1e-3);
        else EXPECT_EQ(house->health, before);
    }
}

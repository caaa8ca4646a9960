// The piranha: its hops and dives, what it ignores under water, its bite at the house, its
// elite, and its own fire rules.
#include "CreatureFixture.h"
#include "Fish.h"
#include "GunIds.h"
#include "SpawnCode.h"

using namespace engine;
using creaturetest::CreatureTest;

namespace {

class FishTest : public CreatureTest {
protected:
    Fish* fish(Game* g, int code, float x) {
        Ptr<Fish> f = Fish::createWithSpriteFrameName("piranha_Walk0.png", kPiranha, code);
        if (!f) return nullptr;
        f->setX(x);
        g->addCreature(f, f->z());
        return f.get();
    }
    // Held where it is, in sight and hittable, so a test can watch one effect alone.
    static void hold(Fish* f) {
        f->stopAllActions();
        f->state = Walking;
        f->setVisible(true);
    }
};

}  // namespace

TEST_F(FishTest, UnderWaterNoShotReachesIt) {
    Game* g = battle(3);
    Fish* f = fish(g, 3, 900);
    ASSERT_GE(until([&] { return f->state == Submerged; }, 3), 0);
    EXPECT_FALSE(f->visible());
    const float full = f->health;
    f->attacked(0, 0, kShotgunId);
    f->attacked(5000, 1, -1);
    EXPECT_FLOAT_EQ(f->health, full);
    EXPECT_FALSE(f->burning);
    ASSERT_GE(until([&] { return f->state == Walking; }, 1), 0);
    EXPECT_TRUE(f->visible());
    f->attacked(0, 0, kShotgunId);
    EXPECT_LT(f->health, full);
    shot("piranha_swimming.png");
}

// A hop of 48 in 0.3 s, then 40 more under water and 0.8 s down; with a walk cut of 1 s or
// more the hop takes no time, so it comes 88 closer every 0.8 s.
TEST_F(FishTest, HopsAndDivesTowardsTheHouse) {
    struct Case {
        float cut;
        float hop;
    };
    for (const Case c : {Case{0, 0.3f}, Case{1, 0}, Case{2, 0}}) {
        Game* g = battle(3);
        Fish* f = fish(g, encodeSpawnCode(3, c.cut, false), 900);
        EXPECT_FLOAT_EQ(f->hopTime(), c.hop);
        ASSERT_GE(until([&] { return f->state == Submerged; }, 3), 0);
        const float x = f->x();
        ASSERT_GE(until([&] { return f->state == Walking; }, 1), 0);
        ASSERT_GE(until([&] { return f->state == Submerged; }, 1), 0);
        EXPECT_FLOAT_EQ(f->x(), x - 88) << "cut " << c.cut;
    }
}

// At the house it leaps from x 330 and bites: 1800 over 4000 at level 1.
TEST_F(FishTest, LeapsAndBitesAtTheHouse) {
    Game* g = battle(1);
    House* house = g->mainHouse();
    Fish* f = fish(g, 1, 350);
    ASSERT_GE(until([&] { return f->state == Attacking; }, 3), 0);
    EXPECT_FLOAT_EQ(f->x(), 330);
    EXPECT_EQ(f->target.get(), house);
    seconds(0.3f);
    shot("piranha_leaping.png");
    ASSERT_GE(until([&] { return house->health < house->maxHealth; }, 0.5f), 0);
    EXPECT_NEAR(house->health, house->maxHealth - 0.45f, 1e-4);
    ASSERT_GE(until([&] { return f->state == Submerged; }, 0.5f), 0);
}

TEST_F(FishTest, EliteIsToughButNoBigger) {
    Game* g = battle(3);
    Fish* plain = fish(g, 1, 900);
    Fish* elite = fish(g, encodeSpawnCode(1, 0, true), 900);
    EXPECT_FLOAT_EQ(plain->health, 15);
    EXPECT_TRUE(elite->elite);
    EXPECT_FLOAT_EQ(elite->health, 22.5f);
    EXPECT_FLOAT_EQ(elite->maxHealth, 22.5f);
    EXPECT_FLOAT_EQ(elite->scale(), 1);
}

// A flaming shot's fire: five ticks of a fifth of the hit over 0.7 s. Once alight the
// piranha stays burning, so the big bomb's ground fire finds nothing to light.
TEST_F(FishTest, ShotFireTicksFiveTimesAndKeepsItBurning) {
    m_saveData.weaponStates[3] = {150, 1, 100};
    Game* g = battle(3);
    Fish* f = fish(g, encodeSpawnCode(42, 0, false), 900);
    hold(f);
    f->attacked(0, 1, kFiregunId);
    const float hit = f->lastDamage;
    const float after = f->health;
    ASSERT_GT(hit, 0);
    EXPECT_TRUE(f->burning);
    seconds(0.3f);  // ticks at 0.1 and 0.25
    EXPECT_NEAR(f->health, after - 2 * 0.2f * hit, 1e-3);
    seconds(0.5f);
    EXPECT_NEAR(f->health, after - hit, 1e-3);
    seconds(5);
    EXPECT_NEAR(f->health, after - hit, 1e-3);
    EXPECT_TRUE(f->burning);
    f->burnBB();
    EXPECT_NEAR(f->health, after - hit, 1e-3);
    EXPECT_EQ(f->child(Fish::kBombFireTag), nullptr);
}

// Scoring a gun hit: the critical roll against the species' resistance and the damage.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "GunIds.h"
#include "HitScore.h"
#include "MonsterData.h"
#include "SaveRecord.h"
#include "WeaponData.h"

namespace {

// A seed whose first lrand48() % 100 is `roll`.
long seedRolling(long roll) {
    // Finding the seed uses up its first draw, so the caller must seed again before the code under
    // test rolls. A roll outside 0 to 99 matches nothing and gives -1.
    for (long seed = 1; seed < 100000; ++seed) {
        srand48(seed);
        if (lrand48() % 100 == roll) return seed;
    }
    return -1;
}

TEST(HitScoreTest, CriticalWhenTheRollIsAtMostTheThreshold) {
    struct Case {
        int kind, species;
        long roll;
        bool critical;
    };
    // Shotgun 10000 over the crocodile's 500 is 20.0; the bow's 18000 over the mouse's 350 is 51.4.
    for (const Case c : {Case{kShotgunId, 0, 20, true}, Case{kShotgunId, 0, 21, false}, Case{kShotgunId, 0, 0, true},
                         Case{kBowArrowId, 4, 51, true}, Case{kBowArrowId, 4, 52, false}}) {
        // The rolls sit on either side of each threshold: 20 still counts against 20.0, while 51
        // passes and 52 fails against 51.4.
        const long seed = seedRolling(c.roll);
        ASSERT_GT(seed, 0);
        srand48(seed);
        EXPECT_EQ(HitScore::rollCritical(c.kind, c.species), c.critical) << c.kind << " roll " << c.roll;
    }
}

// Damage is the weapon's figure times the upgrade factor, over the defence, doubled by a critical.
// The factor is 3.7 at gun level 10 and 1.9 at level 4; creature level 21 halves the result, so
// the last case gives 1.1875.
TEST(HitScoreTest, DamageFromTheWeaponTableTheUpgradeAndTheDefence) {
    std::memset(&m_saveData, 0, sizeof m_saveData);
    struct Case {
        int kind, gunLevel, species, creatureLevel;
        bool critical;
        float damage;
    };
    for (const Case c : {Case{kShotgunId, 1, 0, 1, false, 4500.0f / 1000},
                         Case{kShotgunId, 1, 0, 1, true, 2 * 4500.0f / 1000},
                         Case{kRifleId, 10, 2, 1, false, 3500.0f * 3.7f / 960},
                         Case{kMachinegunId, 4, 9, 21, false, 2000.0f * 1.9f / 1600 / 2.0f}}) {
        m_saveData.weaponStates[gunOfId(c.kind)].level = c.gunLevel;
        EXPECT_NEAR(HitScore::gunDamage(c.kind, c.species, c.creatureLevel, c.critical), c.damage, 1e-4) << c.kind;
    }
}

TEST(HitScoreTest, ShownNumberAddsARandomPartBelowItsBase) {
    // A fixed seed repeats the same 200 draws on every run. The base is 4.5 times 100, so 450, and
    // the random part stays below another 450.
    srand48(3);
    for (int i = 0; i < 200; ++i) {
        const int shown = HitScore::shownNumber(4.5f, 100);
        EXPECT_GE(shown, 450);
        EXPECT_LT(shown, 900);
    }
}

}  // namespace

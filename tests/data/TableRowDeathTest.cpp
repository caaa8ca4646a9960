// A row outside a balance table is a bug, not data: where MG_ASSERT checks (debug and
// sanitizer builds) reading one stops the program and names the check that failed.
#include <gtest/gtest.h>

#include <functional>

#include "Assert.h"
#include "DefenseData.h"
#include "MonsterData.h"
#include "PropData.h"
#include "WeaponData.h"

namespace {

struct RowCase {
    const char* table;
    std::function<const int*()> read;
    const char* message;
};

TEST(TableRowDeathTest, ARowPastEitherEndOfATableAborts) {
    if (!engine::kAssertsActive) GTEST_SKIP() << "MG_ASSERT is compiled out in release builds";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const RowCase cases[] = {
        {"guns, row 6", [] { return weaponRow(6); }, "WeaponData\\.h:[0-9]+: MG_ASSERT\\(gun >= 0 && gun < 6\\) failed"},
        {"guns, row -1", [] { return weaponRow(-1); }, "MG_ASSERT\\(gun >= 0 && gun < 6\\) failed"},
        {"creatures, row 17", [] { return monsterRow(17); }, "MG_ASSERT\\(species >= 0 && species < 17\\) failed"},
        {"items, row 10", [] { return propRow(10); }, "MG_ASSERT\\(item >= 0 && item < 10\\) failed"},
        {"defences, row 6", [] { return defenseRow(6); }, "MG_ASSERT\\(d >= 0 && d < 6\\) failed"},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.table);
        EXPECT_DEATH(c.read(), c.message);
    }
}

TEST(TableRowDeathTest, RowsAtBothEndsAreTheTablesOwn) {
    EXPECT_EQ(weaponRow(5), weapons[5]);
    EXPECT_EQ(weaponRow(0), weapons[0]);
    EXPECT_EQ(monsterRow(16), monsterConfig[16]);
    EXPECT_EQ(propRow(9), props[9]);
    EXPECT_EQ(defenseRow(5), defense[5]);
}

}  // namespace

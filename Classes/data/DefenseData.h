// The defence tables: one row per defence 0..5 (woodWall, frogGuard, fence, thorns,
// ironWall, minefield), the upgrade factor by level (also used by the battle items), and the
// duration factor of timed items by level.
#pragma once

#include "Assert.h"

enum DefenseColumn { kHealthBonus = 1, kDefenseUnlockPrice = 4, kDefensePower = 5, kDefenseUpgradePrice = 6 };
enum DefenseIndex { woodWall = 0, frogGuard = 1, fence = 2, thorns = 3, ironWall = 4, minefield = 5 };

extern const int defense[6][7];
extern const float defenseGrowthData[10];      // entry L − 1 for upgrade level L
extern const float defenseDurationUpdate[10];  // entry L − 1 for upgrade level L

// Row `d` (0..5) of the defence table; any other row is a bug.
inline const int* defenseRow(int d) {
    MG_ASSERT(d >= 0 && d < 6);
    return defense[d];
}

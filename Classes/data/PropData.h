// The battle item table: one row per item 0..9 (grenade, fireBomb, freezer, oilBarrelItem,
// lightningItem, acidRain, roadBlockItem, gasCloud, bigBomb, defenceMine; kinds in ItemKinds.h).
#pragma once

#include "Assert.h"

enum PropColumn {
    kMaxCount = 1, kPackSize = 2, kPackPrice = 3, kPropUnlockPrice = 4, kPropUpgradePrice = 5, kItemPower = 6,
    kBlockHealth = 7, kItemDuration = 8,
};

extern const int props[10][9];

// Row `item` (0..9) of the item table; any other row is a bug.
inline const int* propRow(int item) {
    MG_ASSERT(item >= 0 && item < 10);
    return props[item];
}

// What using one item in battle is reported as (the analytics value), items 0..8.
extern const int propUsePrice[9];

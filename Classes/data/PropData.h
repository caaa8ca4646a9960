// The battle item table: one row per item 0..9 (grenade, fireBomb, freezer, oilBarrelItem,
// lightningItem, acidRain, roadBlockItem, gasCloud, bigBomb, defenceMine; kinds in ItemKinds.h).
#pragma once

enum PropColumn {
    kMaxCount = 1, kPackSize = 2, kPackPrice = 3, kPropUnlockPrice = 4, kPropUpgradePrice = 5, kItemPower = 6,
    kBlockHealth = 7, kItemDuration = 8,
};

extern const int props[10][9];

// What using one item in battle is reported as (the analytics value), items 0..8.
extern const int propUsePrice[9];

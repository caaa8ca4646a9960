// The gun tables: one row per gun 0..5 (0 Shotgun, 1 SubMgun, 2 Rifle, 3 Firegun,
// 4 BowArrow, 5 Machinegun; the weapon ids are in GunIds.h), and the upgrade factor by level.
#pragma once

#include "Assert.h"

enum WeaponColumn { kMaxAmmo = 1, kClipSize = 2, kAmmoPrice = 3, kUnlockPrice = 4, kUpgradePrice = 5, kBaseDamage = 6, kCritRating = 7 };

extern const int weapons[6][8];
extern const float weaponsGrowthData[11];  // by upgrade level 1..10; entry 0 is never read

// Row `gun` (0..5) of the gun table; any other row is a bug.
inline const int* weaponRow(int gun) {
    MG_ASSERT(gun >= 0 && gun < 6);
    return weapons[gun];
}

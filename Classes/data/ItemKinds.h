// Battle item kinds. An item's kind is 44321 + its row in the item table (PropData.h); the
// battle's selected item and every item placed on the field carry it.
#pragma once

constexpr int kGrenadeKind = 44321;     // item 0, the grenade
constexpr int kFireBombKind = 44322;    // item 1, the fire bomb
constexpr int kFreezerKind = 44323;     // item 2, the freezer
constexpr int kOilBarrelKind = 44324;   // item 3, the oil barrel
constexpr int kLightningKind = 44325;   // item 4, the lightning
constexpr int kAcidRainKind = 44326;    // item 5, the acid rain
constexpr int kRoadBlockKind = 44327;   // item 6, the road block (also the kind of its house)
constexpr int kGasCloudKind = 44328;    // item 7, the gas cloud
constexpr int kBigBombKind = 44329;     // item 8, the big bomb (fired from its own bar button)
constexpr int kDefenceMineKind = 44330; // item 9, a mine of the minefield defence

// The kind of item table row `item`, and back.
constexpr int kindOfItem(int item) { return kGrenadeKind + item; }
constexpr int itemOfKind(int kind) { return kind - kGrenadeKind; }
// True for the nine items the battle's item bar carries (the grenade .. the big bomb).
constexpr bool isBarItemKind(int kind) { return kind >= kGrenadeKind && kind <= kBigBombKind; }

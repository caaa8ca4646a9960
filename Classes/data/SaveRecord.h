// SaveRecord is the player's whole progress: every gun, item and defence state, the coins,
// the equipment chosen for battle, the energy, the daily-login fields and the small flags of
// the guides. It is kept in memory in m_saveData and written to "save.dat" byte for byte:
// 324 bytes, 32-bit little-endian ints, no header. The layout is fixed for good, because
// files written by earlier versions must keep loading.
//
// Ownership is a threshold on the ownMark fields, never a flag: a gun is owned above 99, an
// item is unlocked above 999, a defence is owned from 1. Whoever grants something stores a
// random mark of the kind's range (grantWeaponMark and its siblings).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

struct SaveRecord {
    static constexpr int kDefenses = 6;
    static constexpr int kProps = 9;
    static constexpr int kWeapons = 6;
    static constexpr int kBundles = 5;
    static constexpr int kMaxLevel = 10;    // upgrade levels run 1..10
    static constexpr int kMaxBattery = 6;
    static constexpr int kWeapon0Mark = 123;  // the shotgun is owned from the start
    static constexpr int kWeapon0Tube = 6;    // and its tube holds 6 shells
    static constexpr int kMaxWeapon0Tube = 12;  // upgrades widen it up to 12
    static constexpr int kLastLevel = 42;

    struct DefenseState {
        int32_t ownMark;  // owned iff >= 1
        int32_t level;    // 0 until bought, then 1..10
    };
    struct PropState {
        int32_t ownMark;  // unlocked iff > 999
        int32_t level;    // 1..10
        int32_t count;    // how many the player carries
    };
    struct WeaponState {
        int32_t ownMark;  // owned iff > 99
        int32_t level;    // 1..10
        int32_t ammo;     // rounds held; for the shotgun the size of its tube
    };

    DefenseState defenseStates[kDefenses];
    PropState propStates[kProps];
    WeaponState weaponStates[kWeapons];
    int32_t bundleMarks[kBundles];  // bought iff 500..599
    int32_t coins;
    int32_t revivePotions;
    int32_t weaponEquip;   // 0, or 100 + 10 * slot1 + slot2 (weapon index + 1, 0 = empty)
    int32_t propEquip;     // slot digits 1000 * s1 + 100 * s2 + 10 * s3 + s4 (prop index + 1)
    int32_t defenseEquip;  // reserved, always 0
    int32_t battery;
    int32_t lastRewardTime;  // packed times (GameData::getTimeNow)
    int32_t batteryTime;
    int32_t loginCycleTime;
    int32_t levelReached;  // 0 until the first battle starts, then 1..42
    uint8_t reserved288;
    uint8_t reserved289;
    uint8_t padding290[2];
    int32_t loginDay;  // next reward of the five-day cycle, 0 before the first title page
    int32_t reserved296;
    int32_t returnGift;  // gift kind * 10 + weapon index, or the kind alone below 10
    int32_t returnGiftTime;
    int32_t lastBattleResult;  // 0 won, 1 lost, 2 left for the map
    int32_t reserved312;
    uint8_t newYearPending;
    uint8_t lotteryGuidePending;
    uint8_t padding318[2];
    int32_t bags;

    // Every field as a new player starts; the four time stamps take `now`.
    void setCreationValues(int now);

    // Repairs fields that would index a table out of range (levels, equipment digits, the
    // return gift, the login day, the level reached) and restores what play cannot do
    // without: the shotgun owned with a tube of 6..12 shells, and every count (coins, bags,
    // potions, energy, rounds, items) within 0..kCountCeiling. Returns true if anything
    // changed; a record the game wrote itself is left byte for byte as it was.
    bool repair();

    static bool isWeaponOwned(int ownMark) { return ownMark > 99; }
    static bool isPropUnlocked(int ownMark) { return ownMark > 999; }
    static bool isDefenseOwned(int ownMark) { return ownMark >= 1; }
    static bool isBundleBought(int mark) { return mark >= 500 && mark <= 599; }

    // Marks to store when granting: guns 100..199, items 1000..1999, defences 1..100,
    // bundles 500..599.
    static int grantWeaponMark();
    static int grantPropMark();
    static int grantDefenseMark();
    static int grantBundleMark();
};

static_assert(std::endian::native == std::endian::little,
              "save.dat is the memory image of SaveRecord, which is little-endian");
static_assert(std::is_trivially_copyable_v<SaveRecord> && std::is_standard_layout_v<SaveRecord>);
static_assert(sizeof(SaveRecord) == 324);
static_assert(sizeof(SaveRecord::DefenseState) == 8);
static_assert(sizeof(SaveRecord::PropState) == 12);
static_assert(sizeof(SaveRecord::WeaponState) == 12);
static_assert(offsetof(SaveRecord::DefenseState, ownMark) == 0);
static_assert(offsetof(SaveRecord::DefenseState, level) == 4);
static_assert(offsetof(SaveRecord::PropState, ownMark) == 0);
static_assert(offsetof(SaveRecord::PropState, level) == 4);
static_assert(offsetof(SaveRecord::PropState, count) == 8);
static_assert(offsetof(SaveRecord::WeaponState, ownMark) == 0);
static_assert(offsetof(SaveRecord::WeaponState, level) == 4);
static_assert(offsetof(SaveRecord::WeaponState, ammo) == 8);
static_assert(offsetof(SaveRecord, defenseStates) == 0);
static_assert(offsetof(SaveRecord, propStates) == 48);
static_assert(offsetof(SaveRecord, weaponStates) == 156);
static_assert(offsetof(SaveRecord, bundleMarks) == 228);
static_assert(offsetof(SaveRecord, coins) == 248);
static_assert(offsetof(SaveRecord, revivePotions) == 252);
static_assert(offsetof(SaveRecord, weaponEquip) == 256);
static_assert(offsetof(SaveRecord, propEquip) == 260);
static_assert(offsetof(SaveRecord, defenseEquip) == 264);
static_assert(offsetof(SaveRecord, battery) == 268);
static_assert(offsetof(SaveRecord, lastRewardTime) == 272);
static_assert(offsetof(SaveRecord, batteryTime) == 276);
static_assert(offsetof(SaveRecord, loginCycleTime) == 280);
static_assert(offsetof(SaveRecord, levelReached) == 284);
static_assert(offsetof(SaveRecord, reserved288) == 288);
static_assert(offsetof(SaveRecord, reserved289) == 289);
static_assert(offsetof(SaveRecord, padding290) == 290);
static_assert(offsetof(SaveRecord, loginDay) == 292);
static_assert(offsetof(SaveRecord, reserved296) == 296);
static_assert(offsetof(SaveRecord, returnGift) == 300);
static_assert(offsetof(SaveRecord, returnGiftTime) == 304);
static_assert(offsetof(SaveRecord, lastBattleResult) == 308);
static_assert(offsetof(SaveRecord, reserved312) == 312);
static_assert(offsetof(SaveRecord, newYearPending) == 316);
static_assert(offsetof(SaveRecord, lotteryGuidePending) == 317);
static_assert(offsetof(SaveRecord, padding318) == 318);
static_assert(offsetof(SaveRecord, bags) == 320);

// The one record of the running game, read at start-up and saved after every change.
extern SaveRecord m_saveData;

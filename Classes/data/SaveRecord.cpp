#include "SaveRecord.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "Saturating.h"

SaveRecord m_saveData{};

namespace {

// Gift kinds 4 and 6 pay a gun's ammunition and must name one of guns 1..5; the other kinds
// carry no gun.
bool isValidReturnGift(int value) {
    if (value >= 1 && value <= 9) return value <= 7 && value != 4 && value != 6;
    const int kind = value / 10;
    const int weapon = value % 10;
    if (kind < 1 || kind > 7) return false;
    if (kind == 4 || kind == 6) return weapon >= 1 && weapon <= 5;
    return true;
}

// Slot digits outside 1..maxCode become empty, then the filled slots close up from slot 1.
template <size_t N>
void packSlots(int (&digits)[N], int maxCode) {
    int packed[N] = {};
    size_t n = 0;
    for (int d : digits) {
        if (d >= 1 && d <= maxCode) packed[n++] = d;
    }
    std::copy(packed, packed + N, digits);
}

// weaponEquip is 0 (nothing chosen yet) or 100 + 10 * a + b with gun codes 1..6.
int32_t repairedWeaponEquip(int32_t value) {
    if (value <= 0) return 0;
    int digits[2] = {value / 10 % 10, value % 10};
    packSlots(digits, 6);
    return 100 + 10 * digits[0] + digits[1];
}

// propEquip is four digits of prop codes 1..8, filled from the thousands digit.
int32_t repairedPropEquip(int32_t value) {
    if (value < 0) return 0;
    int digits[4] = {value / 1000 % 10, value / 100 % 10, value / 10 % 10, value % 10};
    packSlots(digits, 8);
    return 1000 * digits[0] + 100 * digits[1] + 10 * digits[2] + digits[3];
}

void clampTo(int32_t& field, int32_t lo, int32_t hi, bool& changed) {
    const int32_t v = std::clamp(field, lo, hi);
    if (v != field) {
        field = v;
        changed = true;
    }
}

void replace(int32_t& field, int32_t value, bool& changed) {
    if (field != value) {
        field = value;
        changed = true;
    }
}

}  // namespace

void SaveRecord::setCreationValues(int now) {
    std::memset(this, 0, sizeof(*this));
    for (auto& d : defenseStates) d = {0, 0};
    for (auto& p : propStates) p = {-1, 1, 0};
    for (auto& w : weaponStates) w = {-1, 1, 0};
    weaponStates[0] = {kWeapon0Mark, 1, kWeapon0Tube};
    for (auto& b : bundleMarks) b = -1;
    coins = 250;
    revivePotions = 1;
    battery = kMaxBattery;
    lastRewardTime = now;
    batteryTime = now;
    loginCycleTime = now;
    returnGiftTime = now;
    reserved289 = 1;
    returnGift = 1;
    newYearPending = 1;
    lotteryGuidePending = 1;
    bags = 15;
}

bool SaveRecord::repair() {
    bool changed = false;
    for (auto& w : weaponStates) clampTo(w.level, 1, kMaxLevel, changed);
    for (auto& p : propStates) clampTo(p.level, 1, kMaxLevel, changed);
    // A defence that is not bought yet keeps level 0; once owned its level indexes 1..10.
    for (auto& d : defenseStates) {
        clampTo(d.level, isDefenseOwned(d.ownMark) ? 1 : 0, kMaxLevel, changed);
    }
    replace(weaponEquip, repairedWeaponEquip(weaponEquip), changed);
    replace(propEquip, repairedPropEquip(propEquip), changed);
    if (!isValidReturnGift(returnGift)) replace(returnGift, 1, changed);
    if (loginDay < 0 || loginDay > 5) replace(loginDay, 1, changed);

    // The shotgun is what every battle starts with: without it, or with an empty tube, level
    // 1 can never be won.
    if (!isWeaponOwned(weaponStates[0].ownMark)) replace(weaponStates[0].ownMark, kWeapon0Mark, changed);
    clampTo(weaponStates[0].ammo, kWeapon0Tube, kMaxWeapon0Tube, changed);
    // Counts only ever grow by saturating additions, so anything beyond the ceiling (or
    // below zero) is damage; it would wrap on the next gain.
    for (int w = 1; w < kWeapons; ++w) clampTo(weaponStates[w].ammo, 0, kCountCeiling, changed);
    for (auto& p : propStates) clampTo(p.count, 0, kCountCeiling, changed);
    clampTo(coins, 0, kCountCeiling, changed);
    clampTo(revivePotions, 0, kCountCeiling, changed);
    clampTo(battery, 0, kCountCeiling, changed);
    clampTo(bags, 0, kCountCeiling, changed);
    clampTo(levelReached, 0, kLastLevel, changed);
    return changed;
}

int SaveRecord::grantWeaponMark() { return static_cast<int>(lrand48() % 100 + 100); }
int SaveRecord::grantPropMark() { return static_cast<int>(lrand48() % 1000 + 1000); }
int SaveRecord::grantDefenseMark() { return static_cast<int>(lrand48() % 100 + 1); }
int SaveRecord::grantBundleMark() { return static_cast<int>(lrand48() % 100 + 500); }

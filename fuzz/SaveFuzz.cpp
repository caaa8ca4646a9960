// The save reader and its repair: any bytes as "save.dat" must give a record the game can
// play (the shotgun owned with a tube of 6..12, counts within their ceiling, levels in their
// tables), a second repair must change nothing, and a whole valid record must be read back
// byte for byte.
#include <cstdint>
#include <cstring>

#include "Files.h"
#include "FuzzSupport.h"
#include "GameData.h"
#include "Saturating.h"
#include "SaveRecord.h"

namespace {

void checkPlayable(const SaveRecord& r) {
    FUZZ_CHECK(SaveRecord::isWeaponOwned(r.weaponStates[0].ownMark));
    FUZZ_CHECK(r.weaponStates[0].ammo >= 6 && r.weaponStates[0].ammo <= 12);
    for (const auto& w : r.weaponStates) FUZZ_CHECK(w.level >= 1 && w.level <= 10 && w.ammo >= 0 && w.ammo <= kCountCeiling);
    for (const auto& p : r.propStates) FUZZ_CHECK(p.level >= 1 && p.level <= 10 && p.count >= 0 && p.count <= kCountCeiling);
    for (const auto& d : r.defenseStates) FUZZ_CHECK(d.level >= 0 && d.level <= 10);
    for (int32_t v : {r.coins, r.bags, r.revivePotions, r.battery}) FUZZ_CHECK(v >= 0 && v <= kCountCeiling);
    FUZZ_CHECK(r.levelReached >= 0 && r.levelReached <= 42);
    FUZZ_CHECK(r.loginDay >= 0 && r.loginDay <= 5);
    FUZZ_CHECK(r.weaponEquip == 0 || (r.weaponEquip >= 100 && r.weaponEquip <= 166));
    FUZZ_CHECK(r.propEquip >= 0 && r.propEquip <= 8888);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& dir = fuzz::scratchDir();
    engine::Files::setWritableDir(dir);
    std::remove((dir + "save.dat.tmp").c_str());
    fuzz::writeFile(dir + "save.dat", data, size);

    const bool fromFile = GameData::read();
    checkPlayable(m_saveData);
    SaveRecord again = m_saveData;
    FUZZ_CHECK(!again.repair());
    FUZZ_CHECK(fromFile == (size >= sizeof(SaveRecord)));

    // A record that needs no repair is taken exactly as it is.
    if (size >= sizeof(SaveRecord)) {
        SaveRecord r;
        std::memcpy(&r, data, sizeof(r));
        if (!r.repair()) FUZZ_CHECK(std::memcmp(&r, data, sizeof(r)) == 0 && std::memcmp(&m_saveData, data, sizeof(r)) == 0);
    }
    return 0;
}

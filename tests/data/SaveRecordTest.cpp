// Ownership thresholds and grant ranges, the repair of damaged fields, and the equipment
// encodings of the save record.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "DataTestSupport.h"
#include "GameData.h"
#include "SaveRecord.h"
#include "Saturating.h"

using namespace datatest;

// Checks the save record from its single fields up to the saved file. The ownership predicates and
// random grants are called directly. The repair tests start from creation values, change fields in
// memory and compare the bytes of the whole record, so a side effect on another field also shows.
// The tests built on SaveDirTest go through GameData instead, which works on the shared
// m_saveData, so they fill that record or read it from a file before checking it.
TEST(SaveRecordOwnership, ThresholdsSplitOwnedFromNotOwned) {
    EXPECT_FALSE(SaveRecord::isWeaponOwned(99));
    EXPECT_TRUE(SaveRecord::isWeaponOwned(100));
    EXPECT_FALSE(SaveRecord::isPropUnlocked(999));
    EXPECT_TRUE(SaveRecord::isPropUnlocked(1000));
    EXPECT_FALSE(SaveRecord::isDefenseOwned(0));
    EXPECT_TRUE(SaveRecord::isDefenseOwned(1));
    EXPECT_FALSE(SaveRecord::isBundleBought(-1));
    // Bundle marks have an upper limit as well: 500 to 599 count as bought, 600 does not.
    EXPECT_TRUE(SaveRecord::isBundleBought(500));
    EXPECT_TRUE(SaveRecord::isBundleBought(599));
    EXPECT_FALSE(SaveRecord::isBundleBought(600));
}

TEST(SaveRecordOwnership, GrantedMarksCoverTheirWholeRange) {
    struct Kind {
        std::function<int()> grant;
        int lo, hi;
    };
    // Seeds the drand48 family with a fixed value, so draws from it repeat from run to run.
    srand48(7);
    for (const Kind& k : {Kind{SaveRecord::grantWeaponMark, 100, 199},
                          Kind{SaveRecord::grantPropMark, 1000, 1999},
                          Kind{SaveRecord::grantDefenseMark, 1, 100}}) {
        // Starting at the opposite ends, lo and hi arrive at the limits only if those very marks
        // are drawn, and a mark outside the range moves one of them too far. With 1000 equally
        // likely marks, 20000 draws miss a given one with a chance of about e^-20.
        int lo = k.hi, hi = k.lo;
        for (int i = 0; i < 20000; ++i) {
            const int m = k.grant();
            lo = std::min(lo, m);
            hi = std::max(hi, m);
        }
        EXPECT_EQ(lo, k.lo);
        EXPECT_EQ(hi, k.hi);
    }
}

// Damaged fields that would index the game's tables out of range.
TEST(SaveRecordRepair, OutOfRangeFieldsGetSafeValues) {
    struct Case {
        const char* what;
        size_t offset;
        int32_t damaged;
        int32_t repaired;
    };
    // Guns are stored as 100 + 10 * slot 1 + slot 2, with codes 1 to 6 and 0 for an empty slot.
    // Repair drops a bad code and moves the other up: 183 loses gun 8, and gun 3 takes slot 1,
    // giving 130. Props use four plain digits, so 2914 closes up to 2140. Counts are clamped, but
    // the first gun's ammo differs: below 1 it becomes 6, above 12 it becomes 12.
    const Case cases[] = {
        {"weapon level 0", offsetof(SaveRecord, weaponStates[2].level), 0, 1},
        {"weapon level 11", offsetof(SaveRecord, weaponStates[5].level), 11, 10},
        {"prop level -5", offsetof(SaveRecord, propStates[8].level), -5, 1},
        {"owned defence at level 0", offsetof(SaveRecord, defenseStates[3].level), 0, 1},
        {"defence level 12", offsetof(SaveRecord, defenseStates[3].level), 12, 10},
        {"unowned defence at level -1", offsetof(SaveRecord, defenseStates[4].level), -1, 0},
        {"guns 7 and 9", offsetof(SaveRecord, weaponEquip), 179, 100},
        {"gun 8 in slot 1", offsetof(SaveRecord, weaponEquip), 183, 130},
        {"gun only in slot 2", offsetof(SaveRecord, weaponEquip), 104, 140},
        {"negative guns", offsetof(SaveRecord, weaponEquip), -135, 0},
        {"prop 9 in slot 1", offsetof(SaveRecord, propEquip), 9210, 2100},
        {"prop 9 in slot 2", offsetof(SaveRecord, propEquip), 2914, 2140},
        {"five prop digits", offsetof(SaveRecord, propEquip), 12345, 2345},
        {"negative props", offsetof(SaveRecord, propEquip), -1, 0},
        {"gift for gun 9", offsetof(SaveRecord, returnGift), 49, 1},
        {"gun gift without a gun", offsetof(SaveRecord, returnGift), 60, 1},
        {"gun gift kind alone", offsetof(SaveRecord, returnGift), 4, 1},
        {"gift kind 8", offsetof(SaveRecord, returnGift), 80, 1},
        {"gift 0", offsetof(SaveRecord, returnGift), 0, 1},
        {"negative gift", offsetof(SaveRecord, returnGift), -43, 1},
        {"login day 6", offsetof(SaveRecord, loginDay), 6, 1},
        {"login day -1", offsetof(SaveRecord, loginDay), -1, 1},
        {"shotgun not owned", offsetof(SaveRecord, weaponStates[0].ownMark), -1, 123},
        {"shotgun mark 0", offsetof(SaveRecord, weaponStates[0].ownMark), 0, 123},
        {"empty tube", offsetof(SaveRecord, weaponStates[0].ammo), 0, 6},
        {"tube -1", offsetof(SaveRecord, weaponStates[0].ammo), -1, 6},
        {"tube of 13", offsetof(SaveRecord, weaponStates[0].ammo), 13, 12},
        {"tube INT_MAX", offsetof(SaveRecord, weaponStates[0].ammo), INT32_MAX, 12},
        {"rounds past the ceiling", offsetof(SaveRecord, weaponStates[4].ammo), INT32_MAX, kCountCeiling},
        {"negative rounds", offsetof(SaveRecord, weaponStates[1].ammo), -7, 0},
        {"item count past the ceiling", offsetof(SaveRecord, propStates[3].count), 1'000'000'000, kCountCeiling},
        {"negative item count", offsetof(SaveRecord, propStates[0].count), INT32_MIN, 0},
        {"coins INT_MAX", offsetof(SaveRecord, coins), INT32_MAX, kCountCeiling},
        {"negative coins", offsetof(SaveRecord, coins), -1, 0},
        {"potions past the ceiling", offsetof(SaveRecord, revivePotions), INT32_MAX, kCountCeiling},
        {"negative energy", offsetof(SaveRecord, battery), -1'206'995, 0},
        {"bags past the ceiling", offsetof(SaveRecord, bags), INT32_MAX, kCountCeiling},
        {"negative bags", offsetof(SaveRecord, bags), -1, 0},
        {"level reached 43", offsetof(SaveRecord, levelReached), 43, 42},
        {"level reached -1", offsetof(SaveRecord, levelReached), -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveRecord r;
        r.setCreationValues(1000);
        // Mark 40 makes this defence owned, so its lowest level is 1; defence 4 stays unowned and
        // may rest at level 0. The two level cases for low values depend on that difference.
        r.defenseStates[3] = {40, 2};
        std::memcpy(reinterpret_cast<char*>(&r) + c.offset, &c.damaged, 4);
        // The copy is taken before repair() runs, and only the four bytes of the damaged field are
        // replaced in it.
        auto expected = bytesOf(r);
        std::memcpy(expected.data() + c.offset, &c.repaired, 4);

        // The result reports whether something was changed; a valid record gives false.
        EXPECT_TRUE(r.repair());
        EXPECT_EQ(bytesOf(r), expected);  // that field and nothing else
    }
}

// Every value the game itself writes is in range and must come back untouched.
TEST(SaveRecordRepair, ValidRecordsStayByteIdentical) {
    // The empty first entry checks the creation values themselves. The others sit on the edges of
    // the ranges, such as level 10, 100 for no gun selected and zero counts.
    const std::function<void(SaveRecord&)> valid[] = {
        [](SaveRecord&) {},
        [](SaveRecord& r) { r.weaponEquip = 100; r.propEquip = 8000; },
        [](SaveRecord& r) { r.weaponEquip = 165; r.propEquip = 8765; r.returnGift = 65; },
        [](SaveRecord& r) { r.returnGift = 10; r.loginDay = 5; },
        [](SaveRecord& r) { r.returnGift = 7; r.loginDay = 0; },
        [](SaveRecord& r) {
            for (auto& w : r.weaponStates) w.level = 10;
            for (auto& d : r.defenseStates) d = {100, 10};
        },
        // Gifts may take energy and rounds beyond their shop limits; that is still valid.
        [](SaveRecord& r) {
            r.weaponStates[0].ammo = 12;
            r.weaponStates[5] = {150, 3, 5000};
            r.battery = 8;
            r.levelReached = 42;
        },
        [](SaveRecord& r) {
            r.coins = kCountCeiling;
            r.bags = 0;
            r.revivePotions = 0;
            r.battery = 0;
            r.propStates[8].count = kCountCeiling;
            r.weaponStates[0].ammo = 6;
        },
    };
    for (size_t i = 0; i < std::size(valid); ++i) {
        SCOPED_TRACE(i);
        SaveRecord r;
        // The packed stamp of 31 December, 23:59:59 in a common year: day 364, hour 23, second
        // 3599 of the hour.
        r.setCreationValues(364233599);
        valid[i](r);
        const auto before = bytesOf(r);
        EXPECT_FALSE(r.repair());
        EXPECT_EQ(bytesOf(r), before);
    }
}

using SaveRepairOnRead = SaveDirTest;

TEST_F(SaveRepairOnRead, ReadRepairsADamagedFile) {
    SaveRecord damaged;
    damaged.setCreationValues(5000);
    damaged.returnGift = 49;
    damaged.weaponEquip = 197;
    damaged.weaponStates[1].level = 0;
    writeBytes(path("save.dat"), &damaged, sizeof(damaged));

    // True means the file's own record was kept and repaired. A new record would return false, yet
    // it also holds 250 coins, so the coins alone cannot tell the two apart.
    EXPECT_TRUE(GameData::read());
    EXPECT_EQ(m_saveData.returnGift, 1);
    EXPECT_EQ(m_saveData.weaponEquip, 100);
    EXPECT_EQ(m_saveData.weaponStates[1].level, 1);
    EXPECT_EQ(m_saveData.coins, 250);
}

using EquipmentTest = SaveDirTest;

TEST_F(EquipmentTest, GunSlotsFillReplaceAndEmpty) {
    m_saveData.setCreationValues(0);
    struct Step {
        bool add;
        int code;
        int expected;
    };
    // Each step starts from the result of the one before. With both slots full, gun 2 replaces
    // slot 2 (135 to 132); deleting gun 3 then moves gun 2 into slot 1, giving 120.
    const Step steps[] = {
        {true, 3, 130}, {true, 5, 135}, {true, 2, 132}, {false, 3, 120},
        {false, 4, 120},  // not selected: nothing
        {false, 2, 100}, {true, 6, 160},
    };
    for (const Step& s : steps) {
        if (s.add) {
            GameData::setWeaponsEquip(s.code);
        } else {
            // The flag chooses the selection to delete from: true for guns, false for props.
            GameData::deleteEquip(true, s.code);
        }
        EXPECT_EQ(GameData::getWeaponEquip(), s.expected) << (s.add ? "add " : "delete ") << s.code;
    }
    // Each change was saved.
    SaveRecord onDisk;
    auto bytes = readBytes(path("save.dat"));
    // Stops the test on a short file, before the copy below would read past the end of the buffer.
    ASSERT_EQ(bytes.size(), sizeof(onDisk));
    std::memcpy(&onDisk, bytes.data(), sizeof(onDisk));
    EXPECT_EQ(onDisk.weaponEquip, 160);
}

TEST_F(EquipmentTest, PropSlotsStayContiguous) {
    m_saveData.setCreationValues(0);
    struct Step {
        bool add;
        int code;
        int expected;
    };
    // Empty is 0 here, with no leading 1 as for guns. Deleting prop 5 from 2513 leaves 2, 1, 3 and
    // so 2130; deleting 7, which is not selected, changes nothing.
    const Step steps[] = {
        {true, 2, 2000}, {true, 5, 2500}, {true, 1, 2510}, {true, 4, 2514},
        {true, 3, 2513},   // all full: slot 4 replaced
        {false, 5, 2130},  // later slots move up
        {false, 2, 1300},  {false, 7, 1300}, {false, 3, 1000}, {false, 1, 0},
        {true, 8, 8000},
    };
    for (const Step& s : steps) {
        if (s.add) {
            GameData::setPropsEquip(s.code);
        } else {
            GameData::deleteEquip(false, s.code);
        }
        EXPECT_EQ(GameData::getPropEquip(), s.expected) << (s.add ? "add " : "delete ") << s.code;
    }
}

// The negative codes are put straight into memory, so the repair done on reading does not turn
// them into 0 first. The setters must then refuse to change them.
TEST_F(EquipmentTest, DamagedNegativeSelectionsAreLeftAlone) {
    m_saveData.setCreationValues(0);
    m_saveData.weaponEquip = -135;
    m_saveData.propEquip = -2514;
    GameData::setWeaponsEquip(2);
    GameData::setPropsEquip(3);
    EXPECT_EQ(m_saveData.weaponEquip, -135);
    EXPECT_EQ(m_saveData.propEquip, -2514);
}

// Here the caller names the slots, with no search for a free one: 6 and 1 give 100 + 60 + 1 = 161.
TEST_F(EquipmentTest, DirectSettersEncodeTheirDigits) {
    m_saveData.setCreationValues(0);
    GameData::setWEquipT(0, 0);
    EXPECT_EQ(m_saveData.weaponEquip, 100);
    GameData::setWEquipT(6, 1);
    EXPECT_EQ(m_saveData.weaponEquip, 161);
    GameData::setPEquipT(6, 3, 0, 0);
    EXPECT_EQ(m_saveData.propEquip, 6300);
}

// The save file: the first-start record byte by byte, the round trip, and the interrupted or
// failed saves that must never cost the player the file.
#include <gtest/gtest.h>

#include <filesystem>

#include "DataTestSupport.h"
#include "GameData.h"
#include "Host.h"
#include "SaveRecord.h"

using namespace datatest;

namespace {

void putInt(std::vector<unsigned char>& bytes, size_t offset, int32_t v) {
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<unsigned char>(uint32_t(v) >> (8 * i));
}

// A record as a player who has got somewhere leaves it.
SaveRecord playedRecord() {
    SaveRecord r;
    r.setCreationValues(200123456);
    r.coins = 98765;
    r.levelReached = 17;
    r.weaponStates[3] = {SaveRecord::grantWeaponMark(), 4, 350};
    r.propStates[2] = {SaveRecord::grantPropMark(), 3, 7};
    r.defenseStates[1] = {SaveRecord::grantDefenseMark(), 2};
    r.weaponEquip = 142;
    r.propEquip = 3150;
    r.returnGift = 43;
    r.loginDay = 3;
    r.bags = 2;
    r.newYearPending = 0;
    return r;
}

}  // namespace

// Keeps the alerts the game raises; a window would show each as a message box.
class AlertBridge : public engine::HostBridge {
public:
    bool statistics(int, const std::string&) override { return true; }
    bool gameExit(int) override { return true; }
    bool alert(const std::string&, const std::string& text) override {
        alerts.push_back(text);
        return true;
    }
    std::vector<std::string> alerts;
};

using SaveFileTest = SaveDirTest;

TEST_F(SaveFileTest, FirstStartWritesTheCreationRecordByteForByte) {
    // 14 February 2026, 13:05:07 local: day 44 of the year.
    engine::Clock::setFixed(localTime(2026, 2, 14, 13, 5, 7));
    const int32_t now = 44130307;

    EXPECT_FALSE(GameData::read());

    std::vector<unsigned char> expected(324, 0);
    for (int p = 0; p < 9; ++p) {
        putInt(expected, 48 + 12 * p, -1);
        putInt(expected, 52 + 12 * p, 1);
    }
    for (int w = 0; w < 6; ++w) {
        putInt(expected, 156 + 12 * w, w == 0 ? 123 : -1);
        putInt(expected, 160 + 12 * w, 1);
        putInt(expected, 164 + 12 * w, w == 0 ? 6 : 0);
    }
    for (int b = 0; b < 5; ++b) putInt(expected, 228 + 4 * b, -1);
    const std::pair<size_t, int32_t> fields[] = {
        {248, 250}, {252, 1}, {268, 6}, {272, now}, {276, now}, {280, now},
        {300, 1},   {304, now}, {320, 15},
    };
    for (auto [offset, value] : fields) putInt(expected, offset, value);
    expected[289] = 1;
    expected[316] = 1;
    expected[317] = 1;

    EXPECT_EQ(readBytes(path("save.dat")), expected);
    EXPECT_EQ(bytesOf(m_saveData), expected);
    EXPECT_FALSE(std::filesystem::exists(path("save.dat.tmp")));
}

TEST_F(SaveFileTest, RoundTripKeepsEveryByte) {
    m_saveData = playedRecord();
    ASSERT_TRUE(GameData::save());
    const auto saved = bytesOf(m_saveData);
    EXPECT_EQ(readBytes(path("save.dat")), saved);

    std::memset(&m_saveData, 0, sizeof(m_saveData));
    EXPECT_TRUE(GameData::read());
    EXPECT_EQ(bytesOf(m_saveData), saved);
}

// Only a complete record is trusted; a cut-off file must not mix with whatever was in memory.
// A longer file still holds a complete record in its first 324 bytes. Any file of the wrong
// size is kept as save.dat.damaged.
TEST_F(SaveFileTest, OnlyACompleteRecordIsRead) {
    engine::Clock::setFixed(localTime(2026, 3, 1, 8, 0, 0));
    SaveRecord fresh;
    fresh.setCreationValues(GameData::getTimeNow());
    const SaveRecord played = playedRecord();
    const auto playedBytes = bytesOf(played);

    struct Case {
        size_t size;
        bool readBack;
    };
    for (Case c : {Case{0, false}, Case{100, false}, Case{323, false}, Case{325, true},
                   Case{648, true}, Case{324, true}}) {
        SCOPED_TRACE(c.size);
        std::vector<unsigned char> file(playedBytes);
        file.resize(c.size, 0x5A);
        writeBytes(path("save.dat"), file.data(), file.size());
        m_saveData = played;  // what a mixed read would keep

        std::filesystem::remove(path("save.dat.damaged"));

        EXPECT_EQ(GameData::read(), c.readBack);
        EXPECT_EQ(bytesOf(m_saveData), c.readBack ? playedBytes : bytesOf(fresh));
        EXPECT_EQ(readBytes(path("save.dat")), bytesOf(m_saveData));
        if (c.size == 324) {
            EXPECT_FALSE(std::filesystem::exists(path("save.dat.damaged")));
        } else {
            EXPECT_EQ(readBytes(path("save.dat.damaged")), file);
        }
    }
}

TEST_F(SaveFileTest, ShortFileFallsBackToACompleteTmp) {
    const SaveRecord played = playedRecord();
    writeBytes(path("save.dat"), &played, 100);
    writeBytes(path("save.dat.tmp"), &played, sizeof(played));

    EXPECT_TRUE(GameData::read());
    EXPECT_EQ(bytesOf(m_saveData), bytesOf(played));

    // A short .tmp is no better than the short file: a new record.
    writeBytes(path("save.dat"), &played, 100);
    writeBytes(path("save.dat.tmp"), &played, 200);
    EXPECT_FALSE(GameData::read());
    EXPECT_EQ(m_saveData.coins, 250);
}

// A crash after the .tmp was written but before the rename: the old file is still whole and
// is the one that counts.
TEST_F(SaveFileTest, LeftoverTmpBesideACompleteSaveIsIgnored) {
    SaveRecord old = playedRecord();
    SaveRecord newer = old;
    newer.coins = 1;
    writeBytes(path("save.dat"), &old, sizeof(old));
    writeBytes(path("save.dat.tmp"), &newer, sizeof(newer));

    EXPECT_TRUE(GameData::read());
    EXPECT_EQ(m_saveData.coins, old.coins);
}

TEST_F(SaveFileTest, FailedWriteReturnsFalseAndKeepsTheOldFile) {
    const SaveRecord old = playedRecord();
    writeBytes(path("save.dat"), &old, sizeof(old));
    m_saveData = old;
    m_saveData.coins = 5;

    // The temporary name is taken by a directory: the open fails.
    std::filesystem::create_directory(path("save.dat.tmp"));
    EXPECT_FALSE(GameData::save());
    EXPECT_EQ(readBytes(path("save.dat")), bytesOf(old));
    std::filesystem::remove(path("save.dat.tmp"));

    // A full disk: the open works, the flush fails.
    if (std::filesystem::exists("/dev/full")) {
        std::filesystem::create_symlink("/dev/full", path("save.dat.tmp"));
        EXPECT_FALSE(GameData::save());
        EXPECT_EQ(readBytes(path("save.dat")), bytesOf(old));
    }

    // A writable directory that cannot exist (below a plain file).
    writeBytes(path("plain"), "x", 1);
    engine::Files::setWritableDir(path("plain") + "/sub");
    EXPECT_FALSE(GameData::save());
}

// An unreadable save and a failing save are told to the player through the host, once each
// per run; the saves that follow a refusal fail without a new message.
TEST_F(SaveFileTest, ThePlayerIsToldThroughTheHostOnce) {
    AlertBridge bridge;
    engine::Host::setBridge(&bridge);
    std::filesystem::create_directory(path("save.dat"));

    EXPECT_FALSE(GameData::read());
    EXPECT_FALSE(GameData::save());
    EXPECT_FALSE(GameData::save());
    ASSERT_EQ(bridge.alerts.size(), 1u);
    EXPECT_NE(bridge.alerts[0].find("cannot be read (it is a directory)"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(path("save.dat")));

    // A readable start whose saves then fail: one alert for the first failure.
    std::filesystem::remove(path("save.dat"));
    EXPECT_FALSE(GameData::read());
    bridge.alerts.clear();
    std::filesystem::create_directory(path("save.dat.tmp"));
    EXPECT_FALSE(GameData::save());
    EXPECT_FALSE(GameData::save());
    ASSERT_EQ(bridge.alerts.size(), 1u);
    EXPECT_NE(bridge.alerts[0].find("could not be saved"), std::string::npos);
    engine::Host::setBridge(nullptr);
}

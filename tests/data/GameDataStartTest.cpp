// Start-up through GameData: the switches, the dictionary and the save file are ready, and
// every way of reaching the singleton gives the same one.
#include <gtest/gtest.h>

#include <filesystem>

#include "Audio.h"
#include "DataTestSupport.h"
#include "Dictionary.h"
#include "GameData.h"
#include "Sound.h"

using namespace datatest;

namespace {

class GameDataStartTest : public SaveDirTest {
protected:
    void SetUp() override {
        SaveDirTest::SetUp();
        engine::Audio::init(engine::Audio::Backend::Recording);
        engine::Files::setResourceDirs({std::string(MG_TEST_DATA_DIR) + "/../../assets"});
    }
    void TearDown() override {
        m_Dic.reset();
        engine::Audio::shutdown();
        SaveDirTest::TearDown();
    }
};

}  // namespace

TEST_F(GameDataStartTest, CreateReadiesEverythingAndWritesTheSave) {
    engine::Clock::setFixed(localTime(2026, 7, 1, 10, 0, 0));

    GameData* data = GameData::create();

    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data, m_recorder);
    EXPECT_EQ(GameData::getGameData(), data);
    EXPECT_EQ(GameData::getREcorder(), data);
    EXPECT_NE(dicText("PassNames", 41), "");
    EXPECT_EQ(m_saveData.levelReached, 0);
    EXPECT_EQ(m_saveData.batteryTime, GameData::getTimeNow());
    EXPECT_EQ(readBytes(path("save.dat")), bytesOf(m_saveData));

    // The next start finds the file and keeps what was played.
    m_saveData.levelReached = 9;
    ASSERT_TRUE(GameData::save());
    std::memset(&m_saveData, 0, sizeof(m_saveData));
    GameData::create();
    EXPECT_EQ(m_saveData.levelReached, 9);
}

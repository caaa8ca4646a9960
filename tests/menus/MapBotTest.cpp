// The bot between battles: from the map it reaches the battle of the newest level through
// the level button and the selection popup, and with an empty battery it waits by moving the
// clock on instead of tapping.
#include "AutoPlayer.h"
#include "Game.h"
#include "StageFixture.h"

using namespace engine;
using stagetest::StageTest;

namespace {

class MapBotTest : public StageTest {
protected:
    // Runs the bot until a battle has started, at most `limit` seconds; false if none did.
    bool playToBattle(desktop::AutoPlayer& bot, float limit) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            bot.beforeFrame();
            App::get().step();
            bot.afterFrame();
            if (Game::current() && top() == Game::current()->runningScene()) return true;
        }
        return false;
    }
};

TEST_F(MapBotTest, TapsTheNewestLevelAndStartsItFromTheSelection) {
    m_saveData.battery = 4;
    openMap(3);
    desktop::AutoPlayer bot;
    ASSERT_TRUE(playToBattle(bot, 10));
    EXPECT_EQ(Game::current()->level(), 3);
    EXPECT_EQ(m_saveData.battery, 3);
    EXPECT_EQ(bot.clockJumps(), 0);
}

TEST_F(MapBotTest, WithAnEmptyBatteryItWaitsForAUnitAndThenPlays) {
    m_saveData.battery = 0;
    m_saveData.batteryTime = now();
    openMap(2);
    desktop::AutoPlayer bot;
    ASSERT_TRUE(playToBattle(bot, 30));
    EXPECT_GE(bot.clockJumps(), 1);
    EXPECT_EQ(Game::current()->level(), 2);
    EXPECT_EQ(m_saveData.battery, 0);  // the unit waited for went into this battle
}

}  // namespace

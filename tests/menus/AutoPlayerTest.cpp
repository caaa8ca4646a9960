// The --autoplay bot on the revive offer and the lose board, in the real battle: it spends a
// potion when it has one, and otherwise lets the battle go, presses continue and reports a
// loss.
#include "AutoPlayer.h"
#include "Game.h"
#include "House.h"
#include "OverlayCodes.h"
#include "OverlayFixture.h"

using namespace engine;
using overlaytest::OverlayTest;

namespace {

class AutoPlayerTest : public OverlayTest {
protected:
    void play(desktop::AutoPlayer& bot, float s) {
        for (int i = 0; i < static_cast<int>(s * 60) && !bot.finished(); ++i) {
            bot.beforeFrame();
            App::get().step();
            bot.afterFrame();
        }
    }
    Game* startBattle(int level) {
        m_saveData.levelReached = 5;
        App::get().runScene(Game::scene(level));
        frames(1);
        return Game::current();
    }
    void fall(Game* game) {
        game->mainHouse()->health = 0;
        game->gameOver();
    }
};

TEST_F(AutoPlayerTest, WithoutAPotionTheBotDeclinesContinuesAndReportsALoss) {
    m_saveData.revivePotions = 0;
    m_saveData.coins = 0;
    Game* game = startBattle(3);
    ASSERT_NE(game, nullptr);
    desktop::AutoPlayer bot;
    play(bot, 8);
    EXPECT_FALSE(bot.finished());
    fall(game);
    play(bot, 20);
    ASSERT_TRUE(bot.finished());
    EXPECT_EQ(bot.exitCode(), 1);
    EXPECT_FALSE(bot.won());
    EXPECT_EQ(bot.level(), 3);
    EXPECT_EQ(m_saveData.coins, bot.coinsPaid());
    EXPECT_EQ(m_saveData.revivePotions, 0);
    ASSERT_EQ(App::get().scenes().size(), 1u);
    EXPECT_STREQ(top()->children().front()->className(), "Stage");
    EXPECT_NE(bot.summary().find("level 3 loss"), std::string::npos) << bot.summary();
}

TEST_F(AutoPlayerTest, WithAPotionTheBotRevivesAndPlaysOn) {
    m_saveData.revivePotions = 1;
    Game* game = startBattle(3);
    ASSERT_NE(game, nullptr);
    desktop::AutoPlayer bot;
    play(bot, 8);
    fall(game);
    play(bot, 3);
    // An unlock gift may be open just then; the bot claims it and goes back to the battle.
    for (int i = 0; i < 30 && App::get().runningScene() != game->runningScene(); ++i) play(bot, 0.1f);
    EXPECT_FALSE(bot.finished());
    EXPECT_EQ(m_saveData.revivePotions, 0);
    EXPECT_EQ(Game::current(), game);
    ASSERT_EQ(App::get().runningScene(), game->runningScene())
        << top()->children().back()->className() << " kind "
        << (overlay() ? overlay()->overlayKind : -1);
    EXPECT_EQ(game->mainHouse()->health, game->mainHouse()->maxHealth);
}

}  // namespace

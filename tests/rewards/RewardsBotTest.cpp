// The --autoplay bot on the lottery and the daily reward, through the real touch path.
#include "AutoPlayer.h"
#include "Clock.h"
#include "Login.h"
#include "LotteryLayer.h"
#include "Page.h"
#include "RewardsFixture.h"

using namespace engine;
using namespace rewardstest;

namespace {

class RewardsBotTest : public stagetest::StageTest {
protected:
    // Runs the bot until `done` holds, at most `limit` seconds; true when it did.
    bool play(desktop::AutoPlayer& bot, float limit, const std::function<bool()>& done) {
        // A second is 60 fixed steps, so a limit of 30 allows 1800 frames. The condition is tested
        // before each frame and once more after the last, so success on the final frame still
        // counts.
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (done()) return true;
            // The bot's two calls must enclose the step, one pair for each frame.
            bot.beforeFrame();
            App::get().step();
            bot.afterFrame();
        }
        return done();
    }
    static LotteryLayer* lottery() {
        Stage* st = stage();
        if (!st) return nullptr;
        for (const auto& c : st->children())
            if (auto* l = dynamic_cast<LotteryLayer*>(c.get())) return l;
        return nullptr;
    }
};

TEST_F(RewardsBotTest, SpinsWhileItHasTwentyBagsThenClosesTheLottery) {
    m_saveData.lotteryGuidePending = 0;
    m_saveData.bags = 45;
    openMap(3);
    desktop::AutoPlayer bot;
    bool opened = false;
    ASSERT_TRUE(play(bot, 30, [&] {
        // Remembers that the lottery was seen. Without it the condition would hold on the first
        // frame, before the bot has opened anything.
        opened = opened || lottery() != nullptr;
        return opened && lottery() == nullptr;
    }));
    // 45 bags pay for two spins, 45 to 25 to 5, and 5 are too few for a third.
    EXPECT_EQ(m_saveData.bags, 5);
    EXPECT_EQ(savedRecord().bags, 5);
}

TEST_F(RewardsBotTest, TakesTheDailyRewardAfterTheReturnGift) {
    // The clock is fixed before the game data is created, and the stamps below are laid relative
    // to it: the cycle began two days earlier and the last return gift was 25 hours ago.
    Clock::setFixed(datatest::localTime(2026, 3, 3, 10, 0, 0));
    GameData::create();
    m_saveData.loginCycleTime = GameData::packedTime(datatest::localTime(2026, 3, 1, 9, 0, 0));
    m_saveData.loginDay = 2;
    m_saveData.returnGiftTime = GameData::packedTime(datatest::localTime(2026, 3, 2, 9, 0, 0));
    App::get().reset();
    App::get().runScene(Page::scene());
    frames(1);
    desktop::AutoPlayer bot;
    bool shown = false;
    ASSERT_TRUE(play(bot, 15, [&] {
        Page* page = Page::current();
        bool now = false;
        if (page)
            for (const auto& c : page->children()) now = now || dynamic_cast<Login*>(c.get());
        // Holds once the daily reward has appeared; the run ends only when it has appeared and
        // gone again.
        shown = shown || now;
        return shown && !now;
    }));
    // Taking the reward moves the day from 2 to 3, in memory and in the file.
    EXPECT_EQ(m_saveData.loginDay, 3);
    EXPECT_EQ(savedRecord().loginDay, 3);
}

}  // namespace

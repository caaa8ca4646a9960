// The New Year battle's end as a player meets it: the beast falls, the reward round runs over
// the battle with real fingers, and the result board pays what the round counted.
#include <string>

#include "../support/GameTestBase.h"
#include "BattleFixture.h"
#include "BossLayer.h"
#include "Game.h"
#include "MenuItem.h"
#include "PauseLayer.h"
#include "Stage.h"

using namespace battletest;
using namespace engine;

namespace {

class NewYearRoundTest : public BattleTest {
protected:
    // Plays the New Year battle to the fall of its beast.
    Game* beastFalls() {
        Game* g = start(-1);
        seconds(2.1f);
        for (int w = 0; w < 3; ++w) {
            killAll(g);
            frames(1);
        }
        EXPECT_GE(until([&] { return !liveWalkers(g).empty(); }, 3), 0);
        auto walkers = liveWalkers(g);
        if (walkers.empty()) return nullptr;
        walkers[0]->attacked(1e9f, 0, 0);
        return g;
    }
    static BossLayer* roundOf(Game* g) {
        for (const auto& c : g->children())
            if (auto* b = dynamic_cast<BossLayer*>(c.get())) return b;
        return nullptr;
    }
    void finger(TouchEvent::Phase phase, Vec2 p) {
        App::get().queueTouch({phase, 0, p});
        frames(1);
    }
};

TEST_F(NewYearRoundTest, SlashedRewardIsPaidByTheBoardOnce) {
    Game* g = beastFalls();
    ASSERT_NE(g, nullptr);
    frames(1);
    EXPECT_EQ(roundOf(g), nullptr);  // it comes 0.02 s after the fall
    frames(2);
    BossLayer* round = roundOf(g);
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->z(), 10000);
    EXPECT_TRUE(App::get().inputEnabled());

    // Two seconds of hard slashing, then hands off.
    Vec2 p = round->centre;
    finger(TouchEvent::Began, p);
    for (int i = 0; i < 120; ++i) {
        p.x += (i / 4 % 2 == 0) ? 60 : -60;
        finger(TouchEvent::Moved, p);
    }
    finger(TouchEvent::Ended, p);
    ASSERT_GE(until([&] { return overlay() != nullptr; }, 12), 0);
    const int coins = round->totalCoin, reds = round->totalRed;
    EXPECT_GT(coins, 315);
    EXPECT_GT(reds, 7);
    PauseLayer* board = overlay();
    EXPECT_EQ(board->overlayKind, kNewYearBoard);
    EXPECT_EQ(board->overlayAmount, reds * 10000 + coins + g->battleCoins());

    const int coinsBefore = m_saveData.coins, bagsBefore = m_saveData.bags;
    const int expectedCoins = coins + g->battleCoins();
    ASSERT_GE(until([&] { return board->resultBoard() && board->resultBoard()->runningActions() == 0; }, 3), 0);
    Node* go = nullptr;
    gametest::walk(board, [&](Node* n) {
        if (n->tag() == PauseLayer::kContinueTag && dynamic_cast<MenuItem*>(n)) go = n;
        return go != nullptr;
    });
    ASSERT_NE(go, nullptr);
    const Vec2 at = go->toWorldSpace({go->width() / 2, go->height() / 2});
    // A second press while the board leaves pays nothing more.
    for (int i = 0; i < 2; ++i) {
        tap(at);
        frames(1);
    }
    frames(3);
    EXPECT_EQ(m_saveData.coins - coinsBefore, expectedCoins);
    EXPECT_EQ(m_saveData.bags - bagsBefore, reds);
}

}  // namespace

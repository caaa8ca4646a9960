// The overlays over the real battle: a pause costs the battle nothing, and a revive stands
// the house up again.
#include <cmath>
#include <ostream>

#include "Game.h"
#include "House.h"
#include "Monster.h"
#include "OverlayCodes.h"
#include "OverlayFixture.h"

using namespace engine;
using overlaytest::OverlayTest;

namespace {

// What must come out the same whether or not the battle was paused on the way.
struct BattleState {
    unsigned waves = 0;
    int coins = 0;
    float house = 0;
    std::vector<Vec2> creatures;
    bool operator==(const BattleState&) const = default;
};

void PrintTo(const BattleState& s, std::ostream* os) {
    *os << "waves " << s.waves << ", coins " << s.coins << ", house " << s.house << ", creatures";
    for (Vec2 p : s.creatures) *os << " (" << p.x << ", " << p.y << ")";
}

class BattleOverlayTest : public OverlayTest {
protected:
    Game* startBattle(int level) {
        m_saveData.levelReached = 5;  // no level-1 guide: the waves come on their own
        srand48(11);
        App::get().runScene(Game::scene(level));
        frames(1);
        return Game::current();
    }
    BattleState stateOf(Game* g) {
        BattleState s;
        s.waves = g->waveIndex();
        s.coins = g->battleCoins();
        s.house = g->mainHouse() ? g->mainHouse()->health : -1;
        for (const auto& m : g->creatures()) s.creatures.push_back(m->position());
        return s;
    }
    // Steps until `battleFrames` frames have run with the battle on top; false when the
    // battle stays covered (a result board came up).
    bool runBattle(Scene* battle, int& battleFrames, int until) {
        for (int guard = 0; battleFrames < until; ++guard) {
            if (guard > until + 600) return false;
            if (top() == battle) ++battleFrames;
            frames(1);
        }
        return true;
    }
};

TEST_F(BattleOverlayTest, PauseAndResumeLeaveTheBattleWhereItWas) {
    constexpr int kBeforePause = 60 * 8, kTotal = 60 * 15;

    // The same battle played straight through...
    Game* straight = startBattle(2);
    ASSERT_NE(straight, nullptr);
    Scene* battle = top();
    int played = 0;
    ASSERT_TRUE(runBattle(battle, played, kTotal));
    const BattleState expected = stateOf(straight);
    ASSERT_GT(expected.waves, 0u);  // something happened worth comparing
    App::get().reset();

    // ...and with a pause of five seconds on the way.
    Game* game = startBattle(2);
    battle = top();
    played = 0;
    ASSERT_TRUE(runBattle(battle, played, kBeforePause));
    pressBack();
    ++played;
    for (int i = 0; i < 10 && !overlay(); ++i) {
        if (top() == battle) ++played;
        frames(1);
    }
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->overlayKind, kPauseBoard);
    const BattleState atPause = stateOf(game);
    seconds(5);
    EXPECT_EQ(stateOf(game), atPause);  // frozen under the board

    tap(button("pauseButtom.png", dicText("PauseLayer", 2)));
    for (int i = 0; i < 60 && top() != battle; ++i) frames(1);  // the board swings out
    ASSERT_EQ(top(), battle);
    EXPECT_EQ(stateOf(game), atPause);
    ASSERT_TRUE(runBattle(battle, played, kTotal));
    EXPECT_EQ(game->overlayLocked(), false);
    EXPECT_EQ(stateOf(game), expected);
}

TEST_F(BattleOverlayTest, ReviveStandsTheHouseUpAndTheBattleGoesOn) {
    m_saveData.revivePotions = 1;
    Game* game = startBattle(3);
    ASSERT_NE(game, nullptr);
    Scene* battle = top();
    House* house = game->mainHouse();
    ASSERT_NE(house, nullptr);
    seconds(3);
    house->health = 0;
    game->gameOver();
    seconds(0.3f);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->overlayKind, kReviveBoard);
    tap(button("pauseButtom.png", dicText("selectionLayer", 0)));
    frames(2);
    ASSERT_EQ(top(), battle);
    EXPECT_EQ(m_saveData.revivePotions, 0);
    EXPECT_EQ(house->health, house->maxHealth);
    EXPECT_FALSE(game->battleEnded());
    EXPECT_EQ(game->overlayLocked(), false);

    // The battle can be lost again, and this time the offer is declined.
    house->health = 0;
    game->gameOver();
    seconds(0.3f);
    ASSERT_NE(overlay(), nullptr);
    tap(button("BuyCoins_Icons6.png"));
    seconds(0.5f);
    EXPECT_NE(button("pauseButtom.png", dicText("WinLabel", 3)), nullptr);
}

}  // namespace

// Coins, the bonus grenade and the bags: when they count, what they change, what is saved.
#include <cmath>

#include "DropsFixture.h"
#include "House.h"
#include "Monster.h"

using namespace engine;
using dropstest::childrenShowing;

namespace {

class CoinsTest : public dropstest::DropsTest {
protected:
    // Coins on their way: the battle's children showing a frame of the coin spin.
    int coinsInFlight(Game* g) {
        int n = 0;
        for (const auto& c : g->children())
            if (auto* s = dynamic_cast<Sprite*>(c.get());
                s && s->pictureName().rfind("Coin", 0) == 0 && s->pictureName() != "CoinIcon.png")
                ++n;
        return n;
    }
};

// A walker's coin flies for 3.39 s, a flyer's for (y − 50) / 500 + 2.64 s; it counts when it
// reaches the counter, and the counter then ticks up to it in a second.
TEST_F(CoinsTest, ACoinCountsWhenItReachesTheCounter) {
    struct Case {
        const char* name;
        bool walker;
        Vec2 from;
        float flight;
    };
    const Case cases[] = {{"walker", true, {600, 120}, 3.39f}, {"flyer", false, {700, 400}, 0.7f + 2.64f}};
    for (const Case& c : cases) {
        Game* g = startBattle(3);
        ASSERT_NE(g, nullptr);
        if (c.walker)
            g->cCoinDropDown(c.from, 20);
        else
            g->wCoinDropDown(c.from, 20);
        seconds(c.flight - 0.1f);
        EXPECT_EQ(coinsInFlight(g), 1) << c.name;
        EXPECT_EQ(g->battleCoins(), 0) << c.name;
        seconds(0.2f);
        EXPECT_EQ(g->battleCoins(), 10) << c.name;
        seconds(1.1f);
        EXPECT_EQ(g->coinsShown(), 10) << c.name;
        EXPECT_EQ(shownText(g, 112), "10") << c.name;
        EXPECT_EQ(coinsInFlight(g), 0) << c.name;
    }
}

// Real kills: the coins of a whole wave count about 3.4 s after the deaths, and the counter
// ends on the coins gained. (Level 4's first wave carries no gift, whose overlay would
// hold the coins in the air.)
TEST_F(CoinsTest, EveryKillAddsTenAndTheCounterCatchesUp) {
    m_saveData.levelReached = 42;
    Game* g = startBattle(4);
    ASSERT_NE(g, nullptr);
    seconds(3);
    ASSERT_FALSE(g->creatures().empty());
    int killed = 0;
    for (const Ptr<Monster>& m : g->monsterSnapshot())
        if (m->alive()) {
            m->dead();
            ++killed;
        }
    seconds(3.3f);
    EXPECT_EQ(g->battleCoins(), 0);
    seconds(0.2f);
    EXPECT_EQ(g->battleCoins(), 10 * killed);
    shot("coins-counted.png");
    seconds(1.2f);
    EXPECT_EQ(g->coinsShown(), g->battleCoins());
    EXPECT_EQ(shownText(g, 112), std::to_string(g->battleCoins()));
}

// Clearing the last wave stops the battle layer's own actions; a count-up under way still
// reaches the coins gained.
TEST_F(CoinsTest, CounterCatchesUpAfterTheBattleStopsItsActions) {
    Game* g = startBattle(3);
    ASSERT_NE(g, nullptr);
    g->cCoinDropDown({600, 100}, 20);
    seconds(3.5f);
    ASSERT_EQ(g->battleCoins(), 10);
    g->stopAllActions();
    seconds(1.1f);
    EXPECT_EQ(shownText(g, 112), "10");
}

// Coins in the air when the win board opens are not paid with it.
TEST_F(CoinsTest, CoinsStillFlyingAtTheResultAreNotCounted) {
    Game* g = startBattle(3);
    ASSERT_NE(g, nullptr);
    g->cCoinDropDown({600, 100}, 20);
    seconds(3.5f);
    g->cCoinDropDown({620, 100}, 20);
    g->cCoinDropDown({640, 100}, 20);
    seconds(1);
    g->gameWin(0);
    frames(3);
    ASSERT_NE(top(), g->runningScene());
    seconds(4);
    EXPECT_EQ(g->battleCoins(), 10);
}

TEST_F(CoinsTest, CoinsFlyingLookRight) {
    Game* g = startBattle(3);
    ASSERT_NE(g, nullptr);
    for (int i = 0; i < 5; ++i) g->cCoinDropDown({500.0f + 60 * i, 90.0f + 10 * i}, 20);
    g->wCoinDropDown({820, 420}, 20);
    seconds(0.3f);
    shot("coins-flying.png");
    EXPECT_EQ(coinsInFlight(g), 6);
}

// The bonus grenade takes the slot of the smallest code unless a grenade is already carried.
TEST_F(CoinsTest, BonusGrenadeJoinsThePropSelection) {
    struct Case {
        int before, after;
    };
    const Case cases[] = {{0, 1000}, {2000, 2100}, {2534, 1534}, {5432, 5431}, {3443, 1443}, {4213, 4213}};
    for (const Case& c : cases) {
        m_saveData.propEquip = c.before;
        m_saveData.propStates[0].count = 3;
        Game* g = startBattle(3);
        ASSERT_NE(g, nullptr);
        g->addCoin();
        EXPECT_EQ(m_saveData.propEquip, c.after) << c.before;
        EXPECT_EQ(m_saveData.propStates[0].count, 4) << c.before;
        // A new selection is saved at once.
        if (c.after != c.before) {
            EXPECT_EQ(savedRecord().propEquip, c.after) << c.before;
        }
    }
}

// The whole pick-up: 4 % of plain deaths leave a grenade that flies to the prop bar.
TEST_F(CoinsTest, BonusGrenadeDropsOnASmallDrawAndLandsOnTheBar) {
    long seed = 1;
    for (;; ++seed) {
        srand48(seed);
        if (lrand48() % 100 <= 3) break;
    }
    m_saveData.propEquip = 2534;
    Game* g = startBattle(3);
    ASSERT_NE(g, nullptr);
    srand48(seed);
    g->dropCoin({600, 200});
    std::vector<Sprite*> grenades = childrenShowing(g, "Props0.png");
    ASSERT_EQ(grenades.size(), 1u);
    EXPECT_FLOAT_EQ(grenades[0]->scaleX(), 0.5f);
    EXPECT_EQ(grenades[0]->z(), 90);
    seconds(0.3f + 2.64f - 0.1f);
    EXPECT_EQ(m_saveData.propStates[0].count, 0);
    seconds(0.2f);
    EXPECT_EQ(m_saveData.propStates[0].count, 1);
    EXPECT_EQ(m_saveData.propEquip, 1534);
    EXPECT_TRUE(childrenShowing(g, "Props0.png").empty());

    // A larger draw leaves nothing.
    long big = 1;
    for (;; ++big) {
        srand48(big);
        if (lrand48() % 100 > 3) break;
    }
    Game* again = startBattle(3);
    srand48(big);
    again->dropCoin({600, 200});
    EXPECT_TRUE(childrenShowing(again, "Props0.png").empty());
}

// Elites leave bags about half the time, never on levels 1 and 2; each bag is saved at once.
TEST_F(CoinsTest, BagsFromElites) {
    struct Case {
        int level;
        bool drops;
    };
    const Case cases[] = {{1, false}, {2, false}, {3, true}, {20, true}};
    for (const Case& c : cases) {
        m_saveData.bags = 15;
        GameData::save();
        Game* g = startBattle(c.level);
        ASSERT_NE(g, nullptr);
        for (int i = 0; i < 40; ++i) g->dropBag({400.0f + 10 * i, 200});
        // The head-up display's bag icon is one "reds.png" too.
        const int dropped = static_cast<int>(childrenShowing(g, "reds.png").size()) - 1;
        if (!c.drops) {
            EXPECT_EQ(dropped, 0) << c.level;
        } else {
            EXPECT_GT(dropped, 10) << c.level;
            EXPECT_LT(dropped, 30) << c.level;
        }
        if (c.level == 3) {
            seconds(0.5f);
            shot("bags-bouncing.png");
        }
        seconds(3);
        EXPECT_EQ(m_saveData.bags, 15 + dropped) << c.level;
        EXPECT_EQ(savedRecord().bags, 15 + dropped) << c.level;
        EXPECT_EQ(shownText(g, 110), std::to_string(15 + dropped)) << c.level;
        EXPECT_EQ(childrenShowing(g, "reds.png").size(), 1u) << c.level;
    }
}

// A bag lands within 150 of where the elite fell, on the ground line, and squashes there.
TEST_F(CoinsTest, BagLandsNearTheElite) {
    Game* g = startBattle(5);
    ASSERT_NE(g, nullptr);
    std::vector<Sprite*> bags;
    for (int i = 0; i < 20 && bags.empty(); ++i) {
        g->dropBag({500, 300});
        for (Sprite* s : childrenShowing(g, "reds.png"))
            if (s->z() == 20) bags.push_back(s);
    }
    ASSERT_FALSE(bags.empty());
    Sprite* bag = bags[0];
    EXPECT_FLOAT_EQ(bag->scaleX(), 0.6f);
    EXPECT_FLOAT_EQ(bag->anchor().y, 0);
    seconds(0.9f);
    EXPECT_LE(std::fabs(bag->x() - 500), 150.0f);
    EXPECT_LE(bag->y(), 36.0f);
}

// The ripples under walkers and the New Year beast spread for 4 s, fading over the last 1.3 s.
TEST_F(CoinsTest, RipplesSpreadFadeAndGo) {
    struct Case {
        const char* frame;
        bool nian;
        float scale;
    };
    const Case cases[] = {{"WaterRipples2.png", false, 0.3f}, {"weaves2.png", true, 1.2f}};
    for (const Case& c : cases) {
        Game* g = startBattle(3);
        ASSERT_NE(g, nullptr);
        if (c.nian)
            g->nianWeaves({600, 80}, 30);
        else
            g->waterWeaves({600, 80}, 30);
        std::vector<Sprite*> ripples = childrenShowing(g, c.frame);
        ASSERT_EQ(ripples.size(), 1u) << c.frame;
        Sprite* r = ripples[0];
        EXPECT_EQ(r->z(), 29) << c.frame;
        EXPECT_EQ(r->blend(), Blend::Additive) << c.frame;
        EXPECT_FLOAT_EQ(r->scaleX(), c.scale) << c.frame;
        seconds(2.6f);
        EXPECT_EQ(r->opacity(), 255) << c.frame;
        seconds(1.3f);
        EXPECT_LT(r->opacity(), 40) << c.frame;
        EXPECT_NEAR(r->scaleX(), 2.7f, 0.1f) << c.frame;
        seconds(0.2f);
        EXPECT_TRUE(childrenShowing(g, c.frame).empty()) << c.frame;
    }
}

}  // namespace

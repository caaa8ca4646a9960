// The UFO strike: bombs that kill what they land on and take it out of the list once, the
// New Year beast ended by a bomb, the burning ground, and the house kept safe until the last
// saucer has left; fired from the big-bomb button and by the big-bomb guide's answer.
#include "BattleFixture.h"
#include "BattleTags.h"
#include "ItemKinds.h"
#include "MonsterData.h"
#include "OverlayCodes.h"

using namespace engine;
using battletest::BattleTest;

namespace {

class UfoStrike : public BattleTest {
protected:
    Game* quiet(int level) {
        Game* g = start(level);
        g->unschedule("comeTheFirstMonster");
        return g;
    }
    Crawl* put(Game* g, int species, float x) {
        Ptr<Crawl> c = Crawl::createWithSpriteFrameName(std::string(nameStr[species]) + "_Walk0.png", species, 1);
        c->setX(x);
        g->addCreature(c, c->z());
        return c.get();
    }
    // A bomb that has just landed at x.
    Node* bombAt(Game* g, float x) {
        Ptr<Sprite> bomb = Sprite::createWithFrameName("Abomb.png");
        bomb->setPosition(x, 200);
        g->addChild(bomb, 20);
        return bomb.get();
    }
    static bool listed(Game* g, const Monster* m) {
        for (const auto& p : g->creatures())
            if (p.get() == m) return true;
        return false;
    }
};

}  // namespace

// Strictly within 50 of the bomb: dead, out of the list at once, off the layer after its fall.
TEST_F(UfoStrike, BombKillsWhatItLandsOnAndOnlyThat) {
    Game* g = quiet(3);
    Crawl* left = put(g, kCrocodile, 551);
    Crawl* right = put(g, kOtter, 649);
    Crawl* edge = put(g, kCrocodile, 550);
    Crawl* beyond = put(g, kMouse, 651);
    g->bbExpode(bombAt(g, 600));
    for (Crawl* c : {left, right}) {
        EXPECT_EQ(c->state, Dead);
        EXPECT_FALSE(listed(g, c));
    }
    for (Crawl* c : {edge, beyond}) {
        EXPECT_TRUE(c->alive());
        EXPECT_TRUE(listed(g, c));
    }
    EXPECT_EQ(g->creatures().size(), 2u);
    const Ptr<Crawl> keep(left);
    seconds(1);
    EXPECT_EQ(keep->parent(), nullptr);
}

// The boss leaves the list as it dies; the bomb takes nothing more out.
TEST_F(UfoStrike, BombOnTheBossTakesOutOnlyTheBoss) {
    Game* g = quiet(42);
    Crawl* before = put(g, kCrocodile, 300);
    Crawl* boss = put(g, kBoss, 780);
    Crawl* after = put(g, kCrocodile, 900);
    const Ptr<Crawl> keepBoss(boss);
    g->bbExpode(bombAt(g, 790));
    EXPECT_EQ(boss->state, Dead);
    ASSERT_EQ(g->creatures().size(), 2u);
    EXPECT_TRUE(listed(g, before));
    EXPECT_TRUE(listed(g, after));
    seconds(5);
    EXPECT_EQ(keepBoss->parent(), g);  // the faded boss stays on the layer
}

TEST_F(UfoStrike, BombNearTheBeastEndsTheNewYearBattle) {
    Game* g = quiet(-1);
    Crawl* nian = put(g, kNian, 700);
    g->bbExpode(bombAt(g, 745));
    EXPECT_TRUE(nian->alive());
    seconds(0.2f);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->overlayKind, kNewYearBoard);
}

// The ground fire reaches every creature from the house side up to the first at x 930.
TEST_F(UfoStrike, BurningGroundSetsTheFieldAlightUpToX930) {
    Game* g = quiet(3);
    Crawl* near = put(g, kCrocodile, 700);
    Crawl* far = put(g, kCrocodile, 1100);
    g->bbFire(bombAt(g, 400));
    seconds(1.25f);
    EXPECT_TRUE(near->burning);
    EXPECT_NEAR(near->health, 25 - 4.5f, 0.2f);
    EXPECT_FALSE(far->burning);
    EXPECT_FLOAT_EQ(far->health, 25);
}

// Two big bombs 5 s apart: the house takes nothing until the second saucer has gone.
TEST_F(UfoStrike, HouseIsSafeUntilTheSecondSaucerHasLeft) {
    m_saveData.propStates[8].count = 2;
    Game* g = quiet(3);
    House* house = g->mainHouse();
    tap({65, 50});
    frames(1);
    EXPECT_EQ(m_saveData.propStates[8].count, 1);
    ASSERT_EQ(g->saucers().size(), 1u);
    seconds(5);
    tap({65, 50});
    frames(1);
    EXPECT_EQ(g->saucers().size(), 2u);
    shot("ufo_strike.png");
    seconds(5);  // the first saucer has left
    EXPECT_EQ(g->saucers().size(), 1u);
    house->attacked(4000);
    EXPECT_FLOAT_EQ(house->health, house->maxHealth);
    ASSERT_GE(until([&] { return !g->ufoRunning(); }, 5), 0);
    EXPECT_TRUE(g->saucers().empty());
    house->attacked(4000);
    EXPECT_FLOAT_EQ(house->health, house->maxHealth - 1);
}

TEST_F(UfoStrike, GuideAnswerFiresTheBigBombOnlyWhileOneIsLeft) {
    for (int count : {1, 0}) {
        m_saveData.propStates[8].count = count;
        Game* g = quiet(3);
        sceneMessage = kBigBombGuideMessage;
        frames(1);
        EXPECT_EQ(g->saucers().size(), static_cast<size_t>(count));
        EXPECT_EQ(g->ufoRunning(), count == 1);
        EXPECT_EQ(m_saveData.propStates[8].count, 0);
    }
}

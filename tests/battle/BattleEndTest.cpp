// Losing, pausing, the New Year beast's fall, the road block's wear, and the boss level's
// last wave at its fullest.
#include <algorithm>
#include <string>

#include "BattleFixture.h"
#include "BattleTags.h"
#include "ItemKinds.h"
#include "MonsterData.h"
#include "OverlayCodes.h"
#include "SceneMessage.h"
#include "Sprite.h"

using namespace engine;
using battletest::BattleTest;

TEST_F(BattleTest, HouseHitShrinksTheBarAndFlashesItRed) {
    Game* g = start(1);
    House* house = g->mainHouse();
    house->attacked(4000);  // a quarter of a health point per thousand
    EXPECT_FLOAT_EQ(house->health, 19);
    Node* bar = g->child(kHealthBarTag);
    EXPECT_FLOAT_EQ(bar->scaleX(), 19 * House::kFullBar / 20);
    EXPECT_EQ(bar->color(), (Color3B{255, 0, 0}));
    seconds(0.2f);
    EXPECT_EQ(bar->color(), (Color3B{255, 255, 255}));
}

// Two fatal hits in one frame push one lose board; a revive clears the end and the next fall
// pushes a board again.
TEST_F(BattleTest, FallenHouseLosesOnceAndARevivePutsItBack) {
    Game* g = start(4);
    House* house = g->mainHouse();
    house->health = 0.5f;
    house->attacked(2000);  // exactly 0 left: the battle is lost
    house->attacked(2000);
    EXPECT_FLOAT_EQ(g->child(kHealthBarTag)->scaleX(), 0);
    EXPECT_TRUE(g->battleEnded());
    frames(3);
    PauseLayer* board = overlay();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->overlayKind, kReviveBoard);
    EXPECT_EQ(board->overlayLevel, 4);
    EXPECT_EQ(sceneCount(), 2u);

    // The revive taken: the board leaves message 10 and pops back into the battle.
    sceneMessage = kReviveMessage;
    sceneMessageAmount = kReviveAmount;
    house->attacked(100000);  // a revive on its way shields the house
    App::get().popScene();
    frames(1);
    EXPECT_EQ(sceneMessage, kNoMessage);
    EXPECT_EQ(sceneMessageAmount, 0);
    EXPECT_FLOAT_EQ(house->health, house->maxHealth);
    EXPECT_FALSE(g->battleEnded());
    EXPECT_EQ(g->overlayLocked(), false);
    seconds(0.6f);
    EXPECT_FLOAT_EQ(g->child(kHealthBarTag)->scaleX(), House::kFullBar);

    // The revive brings a UFO strike, which shields the house until the saucer has left.
    EXPECT_TRUE(g->ufoRunning());
    house->attacked(1e9f);
    EXPECT_FLOAT_EQ(house->health, house->maxHealth);
    ASSERT_GE(until([&] { return !g->ufoRunning(); }, 10), 0);
    house->attacked(1e9f);
    frames(3);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->overlayKind, kReviveBoard);
}

TEST_F(BattleTest, BackKeyPausesOnceAndWorksAgainAfterTheBoardCloses) {
    Game* g = start(2);
    seconds(0.5f);
    pressBack();
    pressBack();  // a second press before the board opens does nothing
    frames(3);
    PauseLayer* board = overlay();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->overlayKind, kPauseBoard);
    EXPECT_EQ(board->overlayLevel, 2);
    EXPECT_EQ(board->overlayAmount, 1000);
    EXPECT_EQ(sceneCount(), 2u);

    sceneMessage = kResumeMessage;
    App::get().popScene();
    frames(1);
    EXPECT_EQ(g->overlayLocked(), false);
    pressBack();
    frames(3);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(sceneCount(), 2u);
}

// A pause asked for in the frame the house falls gives way to the lose board.
TEST_F(BattleTest, PauseInTheFrameOfTheFallLeavesOnlyTheLoseBoard) {
    Game* g = start(2);
    seconds(0.5f);
    pressBack();
    frames(1);
    EXPECT_EQ(g->overlayLocked(), true);
    g->mainHouse()->attacked(1e9f);
    frames(3);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->overlayKind, kReviveBoard);
    seconds(0.5f);
    EXPECT_EQ(sceneCount(), 2u);
}

TEST_F(BattleTest, NewYearBeastFallingEndsTheBattleWithItsResult) {
    Game* g = start(-1);
    ASSERT_EQ(g->waves().size(), 4u);
    seconds(2.1f);
    // Three waves of walkers, then the raft and the beast.
    for (int w = 0; w < 3; ++w) {
        killAll(g);
        frames(1);
    }
    ASSERT_GE(until([&] { return !liveWalkers(g).empty(); }, 3), 0);
    auto walkers = liveWalkers(g);
    ASSERT_EQ(walkers.size(), 1u);  // the beast brings no elite
    EXPECT_EQ(walkers[0]->species, kNian);
    for (int i = 0; i < 4; ++i) g->coinNum();  // four more coins reach the counter
    const int coins = g->battleCoins();
    ASSERT_GE(coins, 40);
    walkers[0]->attacked(1e9f, 0, 0);
    EXPECT_TRUE(g->battleEnded());
    EXPECT_FALSE(App::get().inputEnabled());
    // A fall of the house afterwards asks for nothing more.
    g->mainHouse()->attacked(1e9f);
    frames(3);
    // The reward round comes first; untouched, it pays its base reward.
    EXPECT_EQ(overlay(), nullptr);
    ASSERT_GE(until([&] { return overlay() != nullptr; }, 12), 0);
    PauseLayer* board = overlay();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->overlayKind, kNewYearBoard);
    // Coins still flying to the counter when the beast fell land during the round.
    EXPECT_GE(g->battleCoins(), coins);
    EXPECT_EQ(board->overlayAmount, 70315 + g->battleCoins());
    EXPECT_TRUE(App::get().inputEnabled());
    seconds(1);
    EXPECT_EQ(sceneCount(), 2u);
}

// The house falls first and the beast in the same moment: the lose board opens, and once the
// player revives, the fallen beast still ends the battle with its result.
TEST_F(BattleTest, BeastFallingWhileTheLoseBoardOpensEndsTheBattleAfterARevive) {
    Game* g = start(-1);
    seconds(2.1f);
    for (int w = 0; w < 3; ++w) {
        killAll(g);
        frames(1);
    }
    ASSERT_GE(until([&] { return !liveWalkers(g).empty(); }, 3), 0);
    Crawl* beast = liveWalkers(g).at(0);
    ASSERT_EQ(beast->species, kNian);
    g->mainHouse()->attacked(1e9f);
    beast->attacked(1e9f, 0, 0);
    frames(3);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->overlayKind, kReviveBoard);

    sceneMessage = kReviveMessage;
    App::get().popScene();
    // After the revive the beast's reward round runs, then its result.
    ASSERT_GE(until([&] { return overlay() != nullptr; }, 20), 0);
    EXPECT_EQ(overlay()->overlayKind, kNewYearBoard);
}

// An unlock gift and the fall of the house in the same moment: the gift board comes first and
// the lose board after it, never two boards pushed at once.
TEST_F(BattleTest, GiftAndFallInOneMomentOpenOneBoardAfterTheOther) {
    m_saveData.levelReached = 4;
    Game* g = start(3);
    frames(1);
    g->giveSomeEquipMent(unlockGiftCode(15));
    g->mainHouse()->attacked(1e9f);
    frames(3);
    ASSERT_EQ(sceneCount(), 2u);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->overlayKind, kGiftBoard);  // the unlock gift board

    sceneMessage = unlockGiftCode(15);
    App::get().popScene();
    ASSERT_GE(until([&] { return overlay() != nullptr; }, 1), 0);
    EXPECT_EQ(sceneCount(), 2u);
    EXPECT_EQ(overlay()->overlayKind, kReviveBoard);
}

TEST_F(BattleTest, RoadBlockWearsThroughItsThreeLooksAndLeaves) {
    m_saveData.propStates[6].level = 1;  // 3600 health
    struct Case {
        float hit;  // attack value; a road block takes a hundredth of it
        int look;   // -9: destroyed
    };
    const Case cases[] = {
        {100 * 1199, 0},   // 2401 left: above two thirds
        {100 * 1200, 0},   // exactly two thirds left is not below two thirds
        {100 * 1201, 1},   // just below two thirds
        {100 * 2400, 1},   // exactly one third: still look 1
        {100 * 2401, 2},   // just below one third (a band skipped in one hit)
        {100 * 3600, -9},  // exactly 0 left
    };
    for (const Case& c : cases) {
        Game* g = start(2);
        Ptr<House> block = House::createWithSpriteFrameName("roadBlock0.png");
        ASSERT_NE(block, nullptr);
        block->houseInit(kRoadBlockKind, nullptr);
        EXPECT_FLOAT_EQ(block->maxHealth, 3600);
        block->setPosition(400, 100);
        g->addHouse(block);
        block->attacked(c.hit);
        if (c.look == -9) {
            EXPECT_EQ(g->houses().size(), 1u);
            EXPECT_EQ(block->parent(), nullptr);
        } else {
            EXPECT_EQ(block->damageLook, c.look) << c.hit;
            EXPECT_EQ(block->pictureName(), "roadBlock" + std::to_string(c.look) + ".png") << c.hit;
            EXPECT_EQ(g->houses().size(), 2u);
        }
        App::get().reset();
    }
}

// The last wave of a boss level: every walker of the wave and the boss march, strike (the
// level-42 boss throws barrels) for half a minute, then all fall and the level is won once.
TEST_F(BattleTest, BossLevelLastWaveRunsAndIsWonOnce) {
    struct Case {
        int level, boss;
        size_t walkers;  // the wave's walkers and the boss
    };
    // Level 42's "012a345bcf6e7" brings eight walkers (the flyers and the piranha come later).
    const Case cases[] = {{14, kOtterBoss, 15}, {42, kBoss, 9}};
    for (const Case& c : cases) {
        Game* g = start(c.level);
        seconds(2.1f);
        g->skipToWave(static_cast<unsigned>(g->waves().size() - 1));
        killAll(g);
        ASSERT_GE(until([&] { return !liveWalkers(g).empty(); }, 3), 0);
        ASSERT_NE(g->levelBoss(), nullptr);
        EXPECT_EQ(g->levelBoss()->species, c.boss);
        const auto walkers = liveWalkers(g);
        EXPECT_EQ(walkers.size(), c.walkers) << c.level;
        EXPECT_EQ(std::count_if(walkers.begin(), walkers.end(), [](Crawl* w) { return w->elite; }), 0);
        House* house = g->mainHouse();
        house->maxHealth = house->health = 1e6f;
        seconds(30);
        EXPECT_LT(house->health, 1e6f) << c.level;  // they reached the house
        EXPECT_FALSE(g->battleEnded());
        for (int i = 0; i < 10 && !liveWalkers(g).empty(); ++i) {
            killAll(g);
            frames(1);
        }
        ASSERT_GE(until([] { return overlay() != nullptr; }, 6), 0) << c.level;
        EXPECT_EQ(overlay()->overlayKind, kWinBoard);
        EXPECT_EQ(overlay()->overlayLevel, c.level);
        seconds(6);
        EXPECT_EQ(sceneCount(), 2u);
        App::get().reset();
    }
}

// A gift token with no creature to carry it is dropped.
TEST_F(BattleTest, TokenWithoutACarrierIsDropped) {
    Game* g = start(1);  // wave 0 of level 1 carries "d13"
    g->skipToWave(0);
    g->createMonster("e");
    EXPECT_TRUE(g->creatures().empty());
    g->createMonster("e0");
    ASSERT_EQ(liveWalkers(g).size(), 1u);
    const std::string gift = liveWalkers(g)[0]->giftCode;
    EXPECT_TRUE(gift.empty() || gift == "d13") << gift;
}

// Shots that kill inside the battle's own walk over its lists (the boss among them, with
// others after it in the creature list) leave every later creature tested and nothing freed
// under the walk; the level is then won once.
TEST_F(BattleTest, ShotsKillingInsideTheUpdateWalkAreSafe) {
    Game* g = start(42);
    seconds(2.1f);
    g->skipToWave(static_cast<unsigned>(g->waves().size() - 1));
    killAll(g);
    ASSERT_GE(until([&] { return liveWalkers(g).size() == 9; }, 3), 0);
    g->mainHouse()->maxHealth = g->mainHouse()->health = 1e6f;
    seconds(6);  // all on the field
    for (Crawl* c : liveWalkers(g)) c->health = 0.01f;  // any hit kills
    Crawl* boss = dynamic_cast<Crawl*>(g->levelBoss());
    ASSERT_NE(boss, nullptr);
    const Vec2 aim{boss->x(), boss->y() + 40};
    App::get().queueTouch({TouchEvent::Began, 0, aim});
    const int took = until([&] { return !g->levelBoss()->alive(); }, 10);
    App::get().queueTouch({TouchEvent::Ended, 0, aim});
    ASSERT_GE(took, 0) << "the shotgun never brought the boss down";
    for (int i = 0; i < 10 && !liveWalkers(g).empty(); ++i) {
        killAll(g);
        frames(1);
    }
    ASSERT_GE(until([] { return overlay() != nullptr; }, 6), 0);
    EXPECT_EQ(overlay()->overlayKind, kWinBoard);
    seconds(6);
    EXPECT_EQ(sceneCount(), 2u);
}

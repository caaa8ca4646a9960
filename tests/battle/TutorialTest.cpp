// The first-battle tutorial on level 1 while levelReached is 1: the guide to the battle screen
// and its 0.1 s before the battle listens, the bottles that hold back the first wave, the drag
// hint after the grenade, and the big-bomb guide over the frozen battle; each only under its
// conditions, and never again once level 1 has been won and the record saved.
#include <ostream>
#include <string>

#include "BattleFixture.h"
#include "BattleTags.h"
#include "Dictionary.h"
#include "GuideLayer.h"
#include "Label.h"
#include "ShopPopups.h"

using namespace engine;
using battletest::BattleTest;

namespace {

const Vec2 kBottles{576, 95};
const Vec2 kBombButton{72, 48};

class Tutorial : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // A new player: nothing unlocked yet, level 1 not won.
        m_saveData.levelReached = 1;
        m_saveData.propStates[0].ownMark = -1;
        m_saveData.propStates[8].ownMark = -1;
    }
    static ShopPopups* screenGuide(Game* g) {
        for (const auto& c : g->children())
            if (auto* p = dynamic_cast<ShopPopups*>(c.get()); p && p->shopPopupKind == ShopPopups::kBattleScreen) return p;
        return nullptr;
    }
    static GuideLayer* guideOnTop() { return GuideLayer::of(top()); }
    static std::string hintText(Game* g) {
        auto* l = dynamic_cast<Label*>(g->child(kGuideTextTag));
        return l ? l->text() : "";
    }
    // Level 1 with the screen guide touched away and the battle listening.
    Game* listening() {
        Game* g = start(1);
        frames(1);
        tap({480, 320});
        seconds(0.2f);
        return g;
    }
    // Past the bottles, the first wave on its way.
    Game* pastBottles() {
        Game* g = listening();
        tap(kBottles);
        seconds(0.5f);
        return g;
    }
    // The big bomb won from its gift box, as the unlock overlay reports it.
    void bigBombWon(int count) {
        m_saveData.propStates[8] = {1500, 1, count};
        sceneMessage = unlockGiftCode(28);
        frames(1);
    }
};

TEST_F(Tutorial, TheScreenGuideGoesAtTheFirstTouchAndTheBattleListensFromATenthOfASecondLater) {
    Game* g = start(1);
    frames(1);
    ASSERT_NE(screenGuide(g), nullptr);
    EXPECT_EQ(screenGuide(g)->z(), 9999);
    EXPECT_FALSE(g->touchesEnabled());
    tap({900, 600});
    frames(1);
    EXPECT_EQ(screenGuide(g), nullptr);
    EXPECT_FALSE(g->touchesEnabled());
    seconds(0.05f);
    EXPECT_FALSE(g->touchesEnabled());
    seconds(0.1f);
    EXPECT_TRUE(g->touchesEnabled());
}

TEST_F(Tutorial, NoCreatureComesBeforeTheBottlesAndTouchesBesideThemDoNothing) {
    Game* g = listening();
    EXPECT_EQ(g->tutorialStep(), 0);
    for (int tag = kGuideBottlesTag; tag <= kGuideTextTag; ++tag) EXPECT_NE(g->child(tag), nullptr) << tag;
    EXPECT_EQ(hintText(g), dicText("Guide", 0));
    // Just outside each side of the bottles' rectangle (480, 35) to (680, 165).
    for (Vec2 p : {Vec2(478, 100), Vec2(682, 100), Vec2(580, 33), Vec2(580, 167), Vec2(800, 300)}) {
        tap(p);
        seconds(1);
    }
    seconds(10);
    EXPECT_FALSE(g->spawningStarted());
    EXPECT_TRUE(g->creatures().empty());
    EXPECT_EQ(g->tutorialStep(), 0);
    EXPECT_NE(g->child(kGuideBottlesTag), nullptr);
}

// Players tap again and again: only the first tap counts, so the wave comes 0.4 s after it,
// once.
TEST_F(Tutorial, TappingTheBottlesTwiceBringsTheFirstWaveOnce) {
    Game* g = listening();
    tap(kBottles);
    seconds(0.3f);
    EXPECT_NE(g->child(kGuideBottlesTag), nullptr);  // they go 0.4 s after the tap
    tap({600, 120});
    seconds(0.15f);
    for (int tag = kGuideBottlesTag; tag <= kGuideTextTag; ++tag) EXPECT_EQ(g->child(tag), nullptr) << tag;
    EXPECT_TRUE(g->spawningStarted());
    EXPECT_EQ(g->waveIndex(), 1u);
    EXPECT_FALSE(g->creatures().empty());
    EXPECT_EQ(g->tutorialStep(), -1);
    seconds(1);
    EXPECT_EQ(g->waveIndex(), 1u);
}

struct GrenadeCase {
    const char* name;
    int level;
    int reached;
    bool hint;
};

void PrintTo(const GrenadeCase& c, std::ostream* os) { *os << c.name; }

class GrenadeHint : public Tutorial, public ::testing::WithParamInterface<GrenadeCase> {};

TEST_P(GrenadeHint, ShowsOnlyOnLevelOneBeforeItIsWon) {
    const GrenadeCase& c = GetParam();
    m_saveData.levelReached = c.reached;
    Game* g = c.level == 1 && c.reached == 1 ? pastBottles() : start(c.level);
    frames(1);
    // As the unlock overlay leaves it: the grenade owned, two of them, on the bar.
    m_saveData.propStates[0] = {1500, 1, 2};
    m_saveData.propEquip = 1000;
    sceneMessage = unlockGiftCode(13);
    frames(1);
    EXPECT_EQ(g->tutorialStep(), c.hint ? 1 : -1);
    EXPECT_EQ(g->child(kGuideHandTag) != nullptr, c.hint);
    EXPECT_EQ(hintText(g), c.hint ? dicText("Guide", 1) : "");
    if (!c.hint) return;
    EXPECT_EQ(g->child(kGuideHandTag)->z(), 200);
    seconds(1.6f);
    EXPECT_NEAR(g->child(kGuideHandTag)->x(), 680, 1);  // on its way onto the marsh
    // Touching the grenade on the item bar ends the hint.
    Node* menu = g->child(kPropIconTag + 1);
    ASSERT_NE(menu, nullptr);
    Node* icon = menu->child(kPropIconTag + 1);
    ASSERT_NE(icon, nullptr);
    tap(icon->toWorldSpace({icon->width() / 2, icon->height() / 2}));
    frames(1);
    EXPECT_EQ(g->child(kGuideHandTag), nullptr);
    EXPECT_EQ(g->child(kGuideTextTag), nullptr);
}

const GrenadeCase kGrenadeCases[] = {
    {"FirstPlayOfLevelOne", 1, 1, true},
    {"LevelOneAfterItsWin", 1, 2, false},
    {"LevelThree", 3, 3, false},
    {"LevelTwoLater", 2, 5, false},
};

INSTANTIATE_TEST_SUITE_P(Battles, GrenadeHint, ::testing::ValuesIn(kGrenadeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tutorial, TheBigBombGuideComesAfterItsWaitAndTakesOnlyItsButton) {
    Game* g = pastBottles();
    bigBombWon(1);
    seconds(7.6f);
    EXPECT_EQ(guideOnTop(), nullptr);
    seconds(0.3f);
    GuideLayer* guide = guideOnTop();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->guideKind(), GuideLayer::kBigBombGuide);
    EXPECT_NE(guide->child(GuideLayer::kSpotlightTag), nullptr);
    auto* text = dynamic_cast<Label*>(guide->child(GuideLayer::kTextTag));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), dicText("Guide", 2));
    shot("tutorial-big-bomb.png");

    // Beside the hole, and in the middle of the screen: nothing, and the battle stays frozen.
    std::vector<Vec2> where;
    for (const auto& m : g->creatures()) where.push_back(m->position());
    for (Vec2 p : {Vec2(28, 48), Vec2(117, 48), Vec2(72, 21), Vec2(72, 76), Vec2(480, 320)}) {
        tap(p);
        seconds(0.5f);
        EXPECT_EQ(guideOnTop(), guide) << p.x << "," << p.y;
    }
    for (size_t i = 0; i < where.size() && i < g->creatures().size(); ++i)
        EXPECT_EQ(g->creatures()[i]->position(), where[i]);
    EXPECT_EQ(m_saveData.propStates[8].count, 1);

    tap(kBombButton);
    frames(2);
    EXPECT_EQ(guideOnTop(), nullptr);
    EXPECT_EQ(top(), g->runningScene());
    EXPECT_EQ(m_saveData.propStates[8].count, 0);
    EXPECT_TRUE(g->ufoRunning());
    EXPECT_NE(g->child(kEmptyBigBombTag), nullptr);
}

// The bomb button stays live during the wait: a bomb spent there leaves nothing to guide.
TEST_F(Tutorial, ABigBombSpentDuringTheWaitLeavesNoGuide) {
    Game* g = pastBottles();
    bigBombWon(1);
    seconds(1);
    Node* bombMenu = g->child(kBigBombTag);
    ASSERT_NE(bombMenu, nullptr);
    Node* bomb = bombMenu->child(kBigBombTag);
    tap(bomb->toWorldSpace({bomb->width() / 2, bomb->height() / 2}));
    frames(1);
    ASSERT_EQ(m_saveData.propStates[8].count, 0);
    seconds(8);
    EXPECT_EQ(guideOnTop(), nullptr);
    EXPECT_EQ(m_saveData.propStates[8].count, 0);
}

TEST_F(Tutorial, TheBigBombOutsideTheFirstPlayOfLevelOneBringsNoGuide) {
    m_saveData.levelReached = 2;
    start(1);
    frames(1);
    bigBombWon(1);
    seconds(9);
    EXPECT_EQ(guideOnTop(), nullptr);
}

struct StartCase {
    const char* name;
    int reached;
    bool guide;
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class TutorialStart : public Tutorial, public ::testing::WithParamInterface<StartCase> {};

// The tutorial's only flag is levelReached in the saved record: once level 1 is won and saved,
// a restart of the game (the record read back from the file) starts level 1 as any battle.
TEST_P(TutorialStart, FollowsTheSavedLevelReached) {
    const StartCase& c = GetParam();
    m_saveData.levelReached = c.reached;
    ASSERT_TRUE(GameData::save());
    m_saveData = SaveRecord{};
    ASSERT_TRUE(GameData::read());
    Game* g = start(1);
    frames(1);
    EXPECT_EQ(screenGuide(g) != nullptr, c.guide);
    EXPECT_EQ(g->child(kGuideBottlesTag) != nullptr, c.guide);
    EXPECT_EQ(g->touchesEnabled(), !c.guide);
    seconds(2.2f);
    EXPECT_EQ(g->spawningStarted(), !c.guide);
}

const StartCase kStartCases[] = {
    {"NewPlayer", 1, true},
    {"AfterTheFirstWin", 2, false},
    {"FarOn", 20, false},
    {"StraightFromLoading", 0, false},
};

INSTANTIATE_TEST_SUITE_P(Battles, TutorialStart, ::testing::ValuesIn(kStartCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// End to end: the bot from the title page of a fresh save goes through the whole first-battle
// tutorial as a new player would (the screen guide, the bottles, the drag hint, the big-bomb
// guide and its strike) and wins level 1. Each step is seen in turn, and the scene dump taken
// when it first shows holds what the step puts on the screen.
#include <string>
#include <vector>

#include "AutoPlayer.h"
#include "BattleTags.h"
#include "Game.h"
#include "GuideLayer.h"
#include "Page.h"
#include "SceneDump.h"
#include "ShopPopups.h"
#include "StageFixture.h"

using namespace engine;
using stagetest::StageTest;

namespace {

enum Step { kScreenGuide, kBottles, kDragHint, kBombGuide, kStrike, kSteps };
const char* const kStepNames[kSteps] = {"screen-guide", "bottles", "drag-hint", "big-bomb-guide", "strike"};
// What the dump of each step must hold.
const char* const kStepMarks[kSteps] = {"\"ShopPopups\"", "Bottles_Destruct1.png", "\"TutorialHand",
                                        "\"GuideLayer\"", "UFO.png"};

class TutorialBotTest : public StageTest {
protected:
    // The step the screen shows now, or kSteps for none.
    static Step stepShown() {
        if (GuideLayer::of(top())) return kBombGuide;
        Game* g = Game::current();
        if (!g || top() != g->runningScene()) return kSteps;
        for (const auto& c : g->children())
            if (auto* p = dynamic_cast<ShopPopups*>(c.get()); p && p->shopPopupKind == ShopPopups::kBattleScreen)
                return kScreenGuide;
        if (g->tutorialStep() == 0 && g->child(kGuideBottlesTag)) return kBottles;
        if (g->tutorialStep() == 1 && g->child(kGuideHandTag)) return kDragHint;
        if (g->ufoRunning()) return kStrike;
        return kSteps;
    }
};

TEST_F(TutorialBotTest, AFreshSaveGoesThroughTheWholeTutorialAndWinsLevelOne) {
    ASSERT_EQ(m_saveData.levelReached, 0);
    App::get().runScene(Page::scene());
    desktop::AutoPlayer bot;
    std::vector<Step> seen;
    std::string dumps[kSteps];
    for (int i = 0; i < 60 * 600 && !bot.finished(); ++i) {
        bot.beforeFrame();
        App::get().step();
        bot.afterFrame();
        const Step s = stepShown();
        if (s == kSteps || (!seen.empty() && seen.back() == s)) continue;
        if (!dumps[s].empty()) continue;  // a second strike (the house in danger) is no new step
        seen.push_back(s);
        dumps[s] = desktop::dumpScenes();
        shot(std::string("tutorial-") + kStepNames[s] + ".png");
    }
    ASSERT_TRUE(bot.finished());
    EXPECT_TRUE(bot.won()) << bot.summary();
    EXPECT_EQ(bot.level(), 1);
    EXPECT_EQ(m_saveData.levelReached, 2);
    const std::vector<Step> all{kScreenGuide, kBottles, kDragHint, kBombGuide, kStrike};
    EXPECT_EQ(seen, all);
    for (int s = 0; s < kSteps; ++s)
        EXPECT_NE(dumps[s].find(kStepMarks[s]), std::string::npos) << kStepNames[s];
    // The grenade was dragged onto the marsh and the big bomb fired through its guide.
    EXPECT_LT(m_saveData.propStates[0].count, 2);
    EXPECT_EQ(m_saveData.propStates[8].count, 0);
}

}  // namespace

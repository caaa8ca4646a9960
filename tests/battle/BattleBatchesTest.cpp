// A crowded battle frame, the last wave's walkers wading with their ripples while the gun
// fires, draws in at most ten batches, whatever the level.
#include <ostream>
#include <string>

#include "BattleFixture.h"
#include "Input.h"
#include "Renderer.h"

using namespace battletest;
using namespace engine;

namespace {

struct Crowded {
    const char* name;
    int level;
};

void PrintTo(const Crowded& c, std::ostream* os) { *os << c.name; }

const Crowded kLevels[] = {{"Level5", 5}, {"Level12", 12}, {"Level33", 33}, {"Level42", 42}};

class BattleBatches : public BattleTest, public testing::WithParamInterface<Crowded> {
protected:
    static void makeTough(Game* g) {
        for (Crawl* c : liveWalkers(g)) c->maxHealth = c->health = 1e12f;
    }
};

TEST_P(BattleBatches, CrowdedFrameDrawsInTenBatchesAtMost) {
    m_saveData.levelReached = GetParam().level;
    Game* g = start(GetParam().level);
    for (int i = 0; i < 130; ++i) App::get().step();
    killAll(g);
    g->skipToWave(static_cast<unsigned>(g->waves().size() - 1));
    // The raft, then the last wave wading in; the finger held on the water for the last second.
    for (int i = 0; i < 60 * 8; ++i) {
        if (i == 60 * 7) App::get().queueTouch({TouchEvent::Began, 1, {620, 160}});
        App::get().step();
        makeTough(g);
    }
    int rippling = 0;
    for (Crawl* c : liveWalkers(g)) {
        Node* ripple = c->child(Crawl::kRippleTag);
        rippling += ripple && ripple->visibleInTree() ? 1 : 0;
    }
    ASSERT_GE(rippling, 6) << "too few walkers in the water for a crowded frame";
    Renderer::drawFrame();
    EXPECT_LE(Renderer::lastFrameTimes().batches, 10) << rippling << " walkers in the water";
    App::get().queueTouch({TouchEvent::Ended, 1, {620, 160}});
}

INSTANTIATE_TEST_SUITE_P(LastWaves, BattleBatches, testing::ValuesIn(kLevels),
                         [](const testing::TestParamInfo<Crowded>& info) { return std::string(info.param.name); });

}  // namespace

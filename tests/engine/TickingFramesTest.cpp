// TickingFrames must do frame for frame what a flame's composition does: a repeat of the frames
// and the per-tick calls, then a closing call. The same frame shown on every frame, the calls in
// the same frames and order, and nothing more once a call has stopped or removed the flame.
// FramesThen, repeated for ever, must do what a walker's step cycle does in the same way.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "Actions.h"
#include "EngineFixture.h"
#include "Frame.h"
#include "Sprite.h"
#include "Texture.h"

using namespace engine;

namespace {

struct TickCase {
    std::string name;
    int frameCount;
    float delay;
    unsigned times;
    int stopOnTick;  // the first per-tick call of this tick (from 1) removes the flame; 0: never
};
void PrintTo(const TickCase& c, std::ostream* os) { *os << c.name; }

class TickingFramesTest : public EngineTest, public ::testing::WithParamInterface<TickCase> {
protected:
    // The case's frames: `frameCount` plain 4 × 4 pictures named stem0, stem1, ...
    Ptr<FrameList> caseFrames(const char* stem) const {
        const TickCase& c = GetParam();
        auto texture = Texture::fromPixels(4, 4, std::vector<uint32_t>(16, 0xFFFFFFFFu));
        auto list = FrameList::create(c.delay);
        for (int i = 0; i < c.frameCount; ++i) list->addFrame(make<Frame>(texture, Rect(0, 0, 4, 4), stem + std::to_string(i)));
        return list;
    }
};

TEST_P(TickingFramesTest, MatchesTheCompositionFrameForFrame) {
    const TickCase& c = GetParam();
    auto flames = caseFrames("flame");
    auto scene = runScene();
    auto composed = Sprite::create(), fused = Sprite::create();
    std::vector<std::string> composedLog, fusedLog;
    auto perTick = [&](std::vector<std::string>& log, const char* what, bool mayStop) {
        return [&log, what, mayStop, &c](Node* n) {
            log.push_back(what);
            const int ticks = static_cast<int>(std::count(log.begin(), log.end(), std::string("a")));
            if (mayStop && ticks == c.stopOnTick) n->removeFromParent();
        };
    };
    for (auto& s : {composed, fused}) scene->addChild(s);
    composed->run(Sequence({Repeat(Sequence({PlayFrames(flames), Call(perTick(composedLog, "a", true)),
                                             Call(perTick(composedLog, "b", false))}),
                                   c.times),
                            Call(perTick(composedLog, "end", false))}));
    fused->run(TickingFrames(flames, c.times, {perTick(fusedLog, "a", true), perTick(fusedLog, "b", false)},
                             perTick(fusedLog, "end", false)));
    int frame = 0;
    for (; frame < 2000 && composed->runningActions() > 0; ++frame) {
        frames(1);
        ASSERT_EQ(fused->frame(), composed->frame()) << "frame " << frame;
        ASSERT_EQ(fusedLog, composedLog) << "frame " << frame;
        ASSERT_EQ(fused->parent() == nullptr, composed->parent() == nullptr) << "frame " << frame;
        ASSERT_EQ(fused->runningActions() > 0, composed->runningActions() > 0) << "frame " << frame;
    }
    EXPECT_LT(frame, 2000) << "the composition never ended";
    EXPECT_FALSE(composedLog.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TickingFramesTest,
    ::testing::Values(TickCase{"BigFlame", 3, 0.1f, 20, 0}, TickCase{"GroundFire", 4, 0.1f, 20, 0},
                      TickCase{"TicksShorterThanAFrame", 2, 0.005f, 6, 0}, TickCase{"RemovedOnTheThirdTick", 3, 0.1f, 20, 3},
                      TickCase{"NoTicks", 3, 0.1f, 0, 0}, TickCase{"NoFrames", 0, 0.1f, 4, 0},
                      TickCase{"WalkTwice", 4, 0.2f, 2, 0}, TickCase{"WalkOfSixRemovedOnTheFifthStep", 6, 0.2f, 2, 5}),
    [](const ::testing::TestParamInfo<TickCase>& i) { return i.param.name; });

// The walk cycle: Forever of the frames played `times` times, then a call (the step's sound);
// stopOnTick here is the call that removes the walker.
TEST_P(TickingFramesTest, FramesThenForeverMatchesTheWalkCycleFrameForFrame) {
    const TickCase& c = GetParam();
    auto cycle = caseFrames("walk");
    auto scene = runScene();
    auto composed = Sprite::create(), fused = Sprite::create();
    int composedCalls = 0, fusedCalls = 0;
    auto step = [&c](int& calls) {
        return [&calls, &c](Node* n) {
            if (++calls == c.stopOnTick) n->removeFromParent();
        };
    };
    for (auto& s : {composed, fused}) scene->addChild(s);
    composed->run(Forever(Sequence({Repeat(PlayFrames(cycle), c.times), Call(step(composedCalls))})));
    fused->run(Forever(FramesThen(cycle, c.times, step(fusedCalls))));
    for (int frame = 0; frame < 600; ++frame) {
        frames(1);
        ASSERT_EQ(fused->frame(), composed->frame()) << "frame " << frame;
        ASSERT_EQ(fusedCalls, composedCalls) << "frame " << frame;
        ASSERT_EQ(fused->parent() == nullptr, composed->parent() == nullptr) << "frame " << frame;
    }
    if (c.frameCount > 0 && c.times > 0) {
        EXPECT_GT(composedCalls, 0);
    }
}

}  // namespace

// ScaleToThen, repeated for ever as a walker's ripple runs it, must do frame for frame what
// Forever(Sequence({ScaleTo, ScaleTo})) does: the same scales to the last bit on every frame,
// also when something else scales the node meanwhile (each part starts from the scale it finds).
#include <ostream>
#include <string>

#include "Actions.h"
#include "EngineFixture.h"
#include "Node.h"

using namespace engine;

namespace {

struct PulseCase {
    std::string name;
    float firstTime, first, secondTime, second;
    int nudgeAt;  // frame at which both nodes are scaled to 0.7 by others; -1 for never
};
void PrintTo(const PulseCase& c, std::ostream* os) { *os << c.name; }

class ScaleToThenTest : public EngineTest, public ::testing::WithParamInterface<PulseCase> {};

TEST_P(ScaleToThenTest, ForeverMatchesTheCompositionFrameForFrame) {
    const PulseCase& c = GetParam();
    auto scene = runScene();
    auto composed = Node::create(), fused = Node::create();
    for (auto& n : {composed, fused}) {
        n->setScale(0.4f);
        scene->addChild(n);
    }
    composed->run(Forever(Sequence({ScaleTo(c.firstTime, c.first), ScaleTo(c.secondTime, c.second)})));
    fused->run(Forever(ScaleToThen(c.firstTime, c.first, c.secondTime, c.second)));
    for (int frame = 0; frame < 300; ++frame) {
        if (frame == c.nudgeAt)
            for (auto& n : {composed, fused}) n->setScale(0.7f);
        frames(1);
        ASSERT_EQ(fused->scaleX(), composed->scaleX()) << "frame " << frame;
        ASSERT_EQ(fused->scaleY(), composed->scaleY()) << "frame " << frame;
    }
    EXPECT_EQ(fused->runningActions(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScaleToThenTest,
    ::testing::Values(PulseCase{"Ripple", 0.5f, 1.3f, 0.5f, 0.9f, -1}, PulseCase{"Uneven", 0.37f, 2.0f, 0.11f, 0.25f, -1},
                      PulseCase{"ScaledByOthersMidway", 0.5f, 1.3f, 0.5f, 0.9f, 47},
                      PulseCase{"PartsShorterThanAFrame", 0.004f, 1.5f, 0.013f, 0.5f, -1},
                      PulseCase{"FirstPartInstant", 0, 1.5f, 0.25f, 0.5f, -1}),
    [](const ::testing::TestParamInfo<PulseCase>& i) { return i.param.name; });

}  // namespace

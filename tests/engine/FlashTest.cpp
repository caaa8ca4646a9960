// Flash must do frame for frame what a health bar's composition does: fade in, hold, fade out,
// hide. The same opacity and visibility on every frame, the same frame of ending, also when the
// bar is flashed again part way (each hit starts it afresh from the opacity it shows).
#include <ostream>
#include <string>

#include "Actions.h"
#include "EngineFixture.h"
#include "Node.h"

using namespace engine;

namespace {

struct FlashCase {
    std::string name;
    float in, hold, out;
    uint8_t startOpacity;
    int againAt;  // frame at which both are flashed again; -1 for never
};
void PrintTo(const FlashCase& c, std::ostream* os) { *os << c.name; }

class FlashTest : public EngineTest, public ::testing::WithParamInterface<FlashCase> {};

TEST_P(FlashTest, MatchesTheCompositionFrameForFrame) {
    const FlashCase& c = GetParam();
    auto scene = runScene();
    auto composed = Node::create(), fused = Node::create();
    auto flash = [&c](Node* n, bool asOne) {
        n->stopAllActions();
        n->setVisible(true);
        n->run(asOne ? Flash(c.in, c.hold, c.out) : Sequence({FadeIn(c.in), Wait(c.hold), FadeOut(c.out), Hide()}));
    };
    for (auto& n : {composed, fused}) {
        n->setOpacity(c.startOpacity);
        scene->addChild(n);
    }
    flash(composed.get(), false);
    flash(fused.get(), true);
    int frame = 0;
    for (; frame < 600 && composed->runningActions() > 0; ++frame) {
        if (frame == c.againAt) {
            flash(composed.get(), false);
            flash(fused.get(), true);
        }
        frames(1);
        ASSERT_EQ(fused->opacity(), composed->opacity()) << "frame " << frame;
        ASSERT_EQ(fused->visible(), composed->visible()) << "frame " << frame;
        ASSERT_EQ(fused->runningActions(), composed->runningActions()) << "frame " << frame;
    }
    EXPECT_LT(frame, 600) << "the composition never ended";
    EXPECT_FALSE(fused->visible());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlashTest,
    ::testing::Values(FlashCase{"HealthBar", 0.1f, 0.5f, 0.3f, 0, -1}, FlashCase{"FromHalfShown", 0.1f, 0.5f, 0.3f, 128, -1},
                      FlashCase{"HitAgainWhileHolding", 0.1f, 0.5f, 0.3f, 0, 20},
                      FlashCase{"HitAgainWhileFading", 0.1f, 0.5f, 0.3f, 0, 45},
                      FlashCase{"PartsShorterThanAFrame", 0.004f, 0.01f, 0.002f, 0, -1},
                      FlashCase{"NoFadeIn", 0, 0.5f, 0.3f, 60, -1}, FlashCase{"NothingButHide", 0, 0, 0, 200, -1}),
    [](const ::testing::TestParamInfo<FlashCase>& i) { return i.param.name; });

}  // namespace

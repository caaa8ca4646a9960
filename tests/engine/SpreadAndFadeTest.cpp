// SpreadAndFade must do frame for frame what a ripple's two sequences do, a scale then a call
// beside a wait then a fade-out: the same scales and opacities to the last bit, the call in the
// same frame, and nothing more once the call has taken the node away.
#include <ostream>
#include <string>

#include "Actions.h"
#include "EngineFixture.h"
#include "Node.h"

using namespace engine;

namespace {

struct SpreadCase {
    std::string name;
    float scaleTime, sx, sy, fadeDelay, fadeTime;
    bool callRemoves;
    float startScale;
    uint8_t startOpacity;
};
void PrintTo(const SpreadCase& c, std::ostream* os) { *os << c.name; }

class SpreadAndFadeTest : public EngineTest, public ::testing::WithParamInterface<SpreadCase> {};

TEST_P(SpreadAndFadeTest, MatchesTheTwoSequencesFrameForFrame) {
    const SpreadCase& c = GetParam();
    auto scene = runScene();
    auto pair = Node::create(), fused = Node::create();
    int pairCalls = 0, fusedCalls = 0;
    auto call = [&](int& calls) {
        return [&calls, removes = c.callRemoves](Node* n) {
            ++calls;
            if (removes) n->removeFromParent();
        };
    };
    for (auto& n : {pair, fused}) {
        scene->addChild(n);
        n->setScale(c.startScale);
        n->setOpacity(c.startOpacity);
    }
    pair->run(Sequence({ScaleTo(c.scaleTime, c.sx, c.sy), Call(call(pairCalls))}));
    pair->run(Sequence({Wait(c.fadeDelay), FadeOut(c.fadeTime)}));
    fused->run(SpreadAndFade(c.scaleTime, c.sx, c.sy, c.fadeDelay, c.fadeTime, call(fusedCalls)));
    int frame = 0;
    for (; frame < 400 && pair->runningActions() > 0; ++frame) {
        frames(1);
        ASSERT_EQ(fused->scaleX(), pair->scaleX()) << "frame " << frame;
        ASSERT_EQ(fused->scaleY(), pair->scaleY()) << "frame " << frame;
        ASSERT_EQ(fused->opacity(), pair->opacity()) << "frame " << frame;
        ASSERT_EQ(fusedCalls, pairCalls) << "frame " << frame;
        ASSERT_EQ(fused->parent() == nullptr, pair->parent() == nullptr) << "frame " << frame;
        ASSERT_EQ(fused->runningActions() > 0, pair->runningActions() > 0) << "frame " << frame;
    }
    EXPECT_LT(frame, 400) << "the sequences never ended";
    EXPECT_EQ(fusedCalls, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpreadAndFadeTest,
    ::testing::Values(SpreadCase{"WalkerRipple", 4, 2.7f, 2.2f, 2.7f, 1.3f, true, 0.3f, 255},
                      SpreadCase{"FadeEndsFirst", 4, 2, 2, 1, 1.5f, false, 1, 200},
                      SpreadCase{"ScaleEndsFirst", 1, 3, 0.5f, 0.5f, 2, false, 1, 255},
                      SpreadCase{"CallRemovesBeforeTheFadeEnds", 1, 3, 3, 0.2f, 3, true, 1, 255},
                      SpreadCase{"NoTimes", 0, 2, 2, 0, 0, false, 1, 128}),
    [](const ::testing::TestParamInfo<SpreadCase>& i) { return i.param.name; });

}  // namespace

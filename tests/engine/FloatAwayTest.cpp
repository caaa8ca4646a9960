// FloatAway must do frame for frame what the sequence of a move, a fade-out and a removal does:
// the same positions and opacities to the last bit and the same frame of removal.
#include <ostream>
#include <string>

#include "Actions.h"
#include "EngineFixture.h"
#include "Node.h"

using namespace engine;

namespace {

struct FloatCase {
    std::string name;
    float move;
    Vec2 delta;
    float fade;
    uint8_t opacity;  // at the start
    int nudgeFrame;   // frame in which code moves the node by (3, -2); 0 for none
};

void PrintTo(const FloatCase& c, std::ostream* os) { *os << c.name; }

class FloatAwayTest : public EngineTest, public ::testing::WithParamInterface<FloatCase> {};

TEST_P(FloatAwayTest, MatchesTheSequenceFrameForFrame) {
    const FloatCase& c = GetParam();
    auto scene = runScene();
    auto seq = Node::create();
    auto fused = Node::create();
    for (auto& n : {seq, fused}) {
        scene->addChild(n);
        n->setPosition(17.25f, 40.5f);
        n->setOpacity(c.opacity);
    }
    seq->run(Sequence({MoveBy(c.move, c.delta), FadeOut(c.fade), RemoveSelf()}));
    fused->run(FloatAway(c.move, c.delta, c.fade));
    int frame = 0;
    for (; frame < 120 && seq->parent(); ++frame) {
        if (frame == c.nudgeFrame)
            for (auto& n : {seq, fused}) n->setPosition(n->position() + Vec2(3, -2));
        frames(1);
        ASSERT_EQ(fused->position().x, seq->position().x) << "frame " << frame;
        ASSERT_EQ(fused->position().y, seq->position().y) << "frame " << frame;
        ASSERT_EQ(fused->opacity(), seq->opacity()) << "frame " << frame;
        ASSERT_EQ(fused->parent() == nullptr, seq->parent() == nullptr) << "frame " << frame;
        ASSERT_EQ(fused->runningActions(), seq->runningActions()) << "frame " << frame;
    }
    EXPECT_LT(frame, 120) << "the sequence never removed its node";
}

INSTANTIATE_TEST_SUITE_P(Cases, FloatAwayTest,
                         ::testing::Values(FloatCase{"HitNumber", 0.5f, {0, 50}, 0.3f, 255, 0},
                                           FloatCase{"HalfFaded", 0.5f, {0, 50}, 0.3f, 128, 0},
                                           FloatCase{"OddTimes", 0.37f, {-11.5f, 23.25f}, 0.11f, 255, 0},
                                           FloatCase{"NudgedWhileRising", 0.5f, {0, 50}, 0.3f, 255, 10},
                                           FloatCase{"NoFade", 0.25f, {5, 5}, 0.0f, 255, 0},
                                           FloatCase{"NoMove", 0.0f, {5, 5}, 0.2f, 200, 0}),
                         [](const ::testing::TestParamInfo<FloatCase>& i) { return i.param.name; });

}  // namespace

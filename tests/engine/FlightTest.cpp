// Flight must do frame for frame what a shot's sequence does, a move beside a scale and then a
// call: the same positions and scales to the last bit, the call in the same frame, and nothing
// more once the call has taken the node away.
#include <ostream>
#include <string>

#include "Actions.h"
#include "EngineFixture.h"
#include "Node.h"

using namespace engine;

namespace {

struct FlightCase {
    std::string name;
    float moveTime;
    Vec2 to;
    float scaleTime, sx, sy;
    bool callRemoves;
    Vec2 nudge;  // a move made by others on frame 5, which the flight carries on top of
};
void PrintTo(const FlightCase& c, std::ostream* os) { *os << c.name; }

class FlightTest : public EngineTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(FlightTest, MatchesTheSequenceFrameForFrame) {
    const FlightCase& c = GetParam();
    auto scene = runScene();
    auto seq = Node::create(), fused = Node::create();
    int seqCalls = 0, fusedCalls = 0;
    auto call = [&](int& calls) {
        return [&calls, removes = c.callRemoves](Node* n) {
            ++calls;
            if (removes) n->removeFromParent();
        };
    };
    for (auto& n : {seq, fused}) {
        scene->addChild(n);
        n->setPosition(280, 165);
        n->setScale(0.8f);
    }
    seq->run(Sequence({Together({MoveTo(c.moveTime, c.to), ScaleTo(c.scaleTime, c.sx, c.sy)}), Call(call(seqCalls))}));
    fused->run(Flight(c.moveTime, c.to, c.scaleTime, c.sx, c.sy, call(fusedCalls)));
    int frame = 0;
    for (; frame < 400 && seq->runningActions() > 0; ++frame) {
        if (frame == 5)
            for (auto& n : {seq, fused}) n->setPosition(n->position() + c.nudge);
        frames(1);
        ASSERT_EQ(fused->position(), seq->position()) << "frame " << frame;
        ASSERT_EQ(fused->scaleX(), seq->scaleX()) << "frame " << frame;
        ASSERT_EQ(fused->scaleY(), seq->scaleY()) << "frame " << frame;
        ASSERT_EQ(fusedCalls, seqCalls) << "frame " << frame;
        ASSERT_EQ(fused->parent() == nullptr, seq->parent() == nullptr) << "frame " << frame;
        ASSERT_EQ(fused->runningActions() > 0, seq->runningActions() > 0) << "frame " << frame;
    }
    EXPECT_LT(frame, 400) << "the sequence never ended";
    EXPECT_EQ(fusedCalls, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlightTest,
    ::testing::Values(FlightCase{"Fireball", 1.13f, {812, 240}, 1.13f, 1.53f, 2.41f, true, {0, 0}},
                      FlightCase{"ScaleHalfTheTime", 0.37f, {700, 180}, 0.185f, 0.8f, 0.8f, true, {0, 0}},
                      FlightCase{"ScaleOutlastsTheMove", 0.2f, {400, 300}, 0.9f, 2, 0.5f, false, {0, 0}},
                      FlightCase{"NudgedInFlight", 0.5f, {600, 100}, 0.5f, 1.2f, 1.2f, false, {13, -7}},
                      FlightCase{"NoTime", 0, {500, 500}, 0, 3, 3, true, {0, 0}}),
    [](const ::testing::TestParamInfo<FlightCase>& i) { return i.param.name; });

}  // namespace

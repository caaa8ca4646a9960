// MoveToThen and MoveByThen must do frame for frame what a walk's composition does: the move,
// then the calls in order in the frame it ends. The same positions to the last bit, also when
// others move the node meanwhile; nothing more once a call has stopped the action, run another
// in its place (as a creature reaching the house does) or removed the node.
#include <ostream>
#include <string>
#include <vector>

#include "Actions.h"
#include "EngineFixture.h"
#include "Node.h"

using namespace engine;

namespace {

enum class Then { Log, Restart, Remove };

struct MoveCase {
    std::string name;
    bool absolute;
    float time;
    Vec2 point;
    Then first;     // what the first call does besides logging
    int nudgeAt;    // frame at which others move both nodes by (4, -3); -1 for never
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class MoveThenTest : public EngineTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveThenTest, MatchesTheCompositionFrameForFrame) {
    const MoveCase& c = GetParam();
    auto scene = runScene();
    auto composed = Node::create(), fused = Node::create();
    std::vector<std::string> composedLog, fusedLog;
    auto call = [&c](std::vector<std::string>& log, const char* what, bool first) {
        return [&log, what, first, &c](Node* n) {
            log.push_back(what);
            if (!first || c.first == Then::Log) return;
            if (c.first == Then::Remove) {
                n->removeFromParent();
                return;
            }
            n->stopAllActions();
            n->run(MoveBy(0.25f, {-10, 0}));
        };
    };
    for (auto& n : {composed, fused}) {
        n->setPosition(100, 50);
        scene->addChild(n);
    }
    const ActionPtr move = c.absolute ? MoveTo(c.time, c.point) : MoveBy(c.time, c.point);
    composed->run(Sequence({move, Call(call(composedLog, "house", true)), Call(call(composedLog, "attack", false))}));
    std::vector<CallFn> calls = {call(fusedLog, "house", true), call(fusedLog, "attack", false)};
    fused->run(c.absolute ? MoveToThen(c.time, c.point, calls) : MoveByThen(c.time, c.point, calls));
    for (int frame = 0; frame < 200; ++frame) {
        if (frame == c.nudgeAt)
            for (auto& n : {composed, fused}) n->setPosition(n->position() + Vec2(4, -3));
        frames(1);
        ASSERT_EQ(fused->position().x, composed->position().x) << "frame " << frame;
        ASSERT_EQ(fused->position().y, composed->position().y) << "frame " << frame;
        ASSERT_EQ(fusedLog, composedLog) << "frame " << frame;
        ASSERT_EQ(fused->runningActions(), composed->runningActions()) << "frame " << frame;
        ASSERT_EQ(fused->parent() == nullptr, composed->parent() == nullptr) << "frame " << frame;
    }
    EXPECT_FALSE(composedLog.empty()) << "the move never ended";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoveThenTest,
    ::testing::Values(MoveCase{"WalkToTheHouse", true, 1.37f, {250, 50}, Then::Log, -1},
                      MoveCase{"FlightLeg", false, 0.8f, {-40.5f, 22.25f}, Then::Log, -1},
                      MoveCase{"NudgedOnTheWay", true, 1.0f, {250, 80}, Then::Log, 30},
                      MoveCase{"NudgedFlight", false, 0.5f, {30, -30}, Then::Log, 12},
                      MoveCase{"ArrivalStartsAnAttack", true, 0.7f, {250, 50}, Then::Restart, -1},
                      MoveCase{"ArrivalRemovesIt", false, 0.3f, {5, 5}, Then::Remove, -1},
                      MoveCase{"NoTimeToWalk", true, 0, {250, 50}, Then::Log, -1}),
    [](const ::testing::TestParamInfo<MoveCase>& i) { return i.param.name; });

}  // namespace

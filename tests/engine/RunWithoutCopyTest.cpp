// Node::run starts the given action itself when nothing else holds it and it never ran, and a
// copy otherwise; a prepared action shared by several nodes, or a member shared by several
// compositions, must still run independently on each node.
#include <functional>
#include <ostream>
#include <string>

#include "Actions.h"
#include "EngineFixture.h"
#include "Node.h"

using namespace engine;

namespace {

struct HandCase {
    std::string name;
    // Prepares the action; may keep an extra handle in `other` or run it elsewhere first.
    std::function<ActionPtr(ActionPtr& other, Node& elsewhere)> prepare;
    bool runsItself;
};

void PrintTo(const HandCase& c, std::ostream* os) { *os << c.name; }

class RunWithoutCopyTest : public EngineTest, public ::testing::WithParamInterface<HandCase> {};

TEST_P(RunWithoutCopyTest, RunsTheGivenActionOnlyWhenNoOneElseCanSeeIt) {
    auto scene = runScene();
    auto n = Node::create();
    auto elsewhere = Node::create();
    scene->addChild(n);
    scene->addChild(elsewhere);
    ActionPtr other;
    ActionPtr given = GetParam().prepare(other, *elsewhere);
    Action* running = n->run(given);
    EXPECT_EQ(running == given.get(), GetParam().runsItself);
}

INSTANTIATE_TEST_SUITE_P(
    Handles, RunWithoutCopyTest,
    ::testing::Values(
        HandCase{"FreshAndUnshared", [](ActionPtr&, Node&) { return MoveBy(1, {10, 0}); }, true},
        HandCase{"HeldTwice",
                 [](ActionPtr& other, Node&) {
                     other = MoveBy(1, {10, 0});
                     return other;
                 },
                 false},
        HandCase{"RunningElsewhere",
                 [](ActionPtr&, Node& elsewhere) {
                     ActionPtr a = MoveBy(1, {10, 0});
                     elsewhere.run(a);
                     return a;
                 },
                 false},
        HandCase{"RanAndEnded",
                 [](ActionPtr&, Node& elsewhere) {
                     ActionPtr a = MoveBy(1, {10, 0});
                     elsewhere.run(a);
                     elsewhere.stopAllActions();
                     return a;
                 },
                 false},
        HandCase{"SequenceOfFreshMembers",
                 [](ActionPtr&, Node&) { return Sequence({Wait(0.1f), MoveBy(1, {10, 0})}); }, true}),
    [](const ::testing::TestParamInfo<HandCase>& i) { return i.param.name; });

using SharedActionTest = EngineTest;

// One prepared move run on two nodes, started half a second apart: each moves on its own.
TEST_F(SharedActionTest, APreparedActionRunsOnEachNodeAlone) {
    auto scene = runScene();
    auto a = Node::create();
    auto b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    ActionPtr move = MoveBy(1, {60, 0});
    a->run(move);
    frames(30);
    b->run(move);
    frames(30);
    EXPECT_NEAR(a->x(), 60, 1e-3);
    EXPECT_NEAR(b->x(), 30, 1e-3);
    frames(30);
    EXPECT_NEAR(a->x(), 60, 1e-3);
    EXPECT_NEAR(b->x(), 60, 1e-3);
}

// A member kept by two sequences at once (one of them already running) is copied for the
// second: the nodes do not share its time or its start position.
TEST_F(SharedActionTest, AMemberOfTwoSequencesRunsOnEachNodeAlone) {
    auto scene = runScene();
    auto a = Node::create();
    auto b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    b->setPosition(100, 0);
    ActionPtr move = MoveBy(1, {60, 0});
    a->run(Sequence({move}));
    frames(30);
    b->run(Sequence({Wait(0), move}));
    frames(30);
    EXPECT_NEAR(a->x(), 60, 1e-3);
    EXPECT_NEAR(b->x(), 130, 1e-3);
    frames(31);
    EXPECT_NEAR(b->x(), 160, 1e-3);
}

}  // namespace

// Sequences and togethers of any length: the members run in order (a sequence) or each to its
// own end (a together), however many there are, and a reversed sequence runs them backwards.
#include <string>
#include <vector>

#include "Actions.h"
#include "EngineFixture.h"
#include "Node.h"

using namespace engine;

namespace {

class CompositionSizeTest : public EngineTest, public ::testing::WithParamInterface<int> {};

TEST_P(CompositionSizeTest, SequenceRunsEveryMemberOnceInOrder) {
    const int count = GetParam();
    auto scene = runScene();
    auto n = Node::create();
    scene->addChild(n);
    std::vector<int> calls;
    std::vector<ActionPtr> members;
    for (int i = 0; i < count; ++i) {
        members.push_back(Wait(1.0f / 60));
        members.push_back(Call([&calls, i](Node*) { calls.push_back(i); }));
    }
    n->run(Sequence(members));
    frames(count + 2);
    ASSERT_EQ(calls.size(), static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) EXPECT_EQ(calls[i], i);
}

TEST_P(CompositionSizeTest, ReversedSequenceRunsTheMembersBackwards) {
    const int count = GetParam();
    auto scene = runScene();
    auto n = Node::create();
    scene->addChild(n);
    std::vector<ActionPtr> members;
    for (int i = 0; i < count; ++i) members.push_back(MoveBy(1.0f / 60, {1, static_cast<float>(i + 1)}));
    n->run(Sequence(members)->reverse());
    frames(1);
    // The last member comes first: after one frame, only its move (undone) is made.
    EXPECT_NEAR(n->x(), -1, 1e-3);
    EXPECT_NEAR(n->y(), -static_cast<float>(count), 1e-3);
    frames(count);
    EXPECT_NEAR(n->x(), -static_cast<float>(count), 1e-3);
}

// Member i lasts i + 1 frames and moves by 1: after k frames the first k have ended exactly.
TEST_P(CompositionSizeTest, TogetherEndsEachMemberAtItsOwnEnd) {
    const int count = GetParam();
    auto scene = runScene();
    auto n = Node::create();
    scene->addChild(n);
    std::vector<ActionPtr> members;
    for (int i = 0; i < count; ++i) members.push_back(MoveBy(static_cast<float>(i + 1) / 60, {1, 0}));
    n->run(Together(members));
    const int half = count / 2;
    frames(half);
    float expected = static_cast<float>(half);  // the ended ones
    for (int i = half; i < count; ++i) expected += static_cast<float>(half) / static_cast<float>(i + 1);
    EXPECT_NEAR(n->x(), expected, 1e-2);
    frames(count + 1 - half);
    EXPECT_NEAR(n->x(), static_cast<float>(count), 1e-2);
    EXPECT_EQ(n->runningActions(), 0u);
}

// The last member, a short fade, ends before the waits beside it: once it has ended, what code
// then does to the node stays (an ended member is not brought back to its end every frame).
TEST_P(CompositionSizeTest, AnEndedMemberOfATogetherLeavesTheNodeAlone) {
    const int count = GetParam();
    auto scene = runScene();
    auto n = Node::create();
    scene->addChild(n);
    std::vector<ActionPtr> members;
    for (int i = 0; i + 1 < count; ++i) members.push_back(Wait(1));
    members.push_back(FadeTo(2.0f / 60, 100));
    n->run(Together(members));
    frames(3);
    EXPECT_EQ(n->opacity(), 100);
    n->setOpacity(255);
    frames(2);
    EXPECT_EQ(n->opacity(), 255);
}

INSTANTIATE_TEST_SUITE_P(Lengths, CompositionSizeTest, ::testing::Values(1, 4, 5, 64, 65, 130),
                         [](const ::testing::TestParamInfo<int>& i) { return "Members" + std::to_string(i.param); });

}  // namespace

// A group's members must float away exactly as FloatAway run on each of them would: once
// settled (as drawing does), the same positions and opacities to the last bit, however many
// frames passed since the last settling; first moved in the frame after they were added,
// removed in the same frame. The group is idle once its last member has gone, and a burst's
// group then leaves its parent.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Actions.h"
#include "EngineFixture.h"
#include "FloatAwayGroup.h"
#include "Node.h"
#include "PixelFixture.h"

using namespace engine;

namespace {

struct Arrival {
    int frame;  // the frame before which it is added
    Vec2 at;
    uint8_t opacity;
    std::optional<Vec2> ray = std::nullopt;  // its own rise, else the group's
};

struct GroupCase {
    std::string name;
    std::vector<Arrival> arrivals;
    int nudgeFrame;  // frame in which every node is moved by (3, -2); -1 for none
    int settleEvery;  // frames between settlings (and comparisons)
    float fade = 0.3f;
    bool leaves = false;  // a burst's group, which leaves with its last member
};
void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

class FloatAwayGroupTest : public EngineTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(FloatAwayGroupTest, MembersMatchFloatAwayRunOnEachFrameForFrame) {
    const GroupCase& c = GetParam();
    auto scene = runScene();
    auto group = FloatAwayGroup::create(0.5f, {0, 50}, c.fade);
    if (c.leaves) group->leaveWhenEmpty();
    scene->addChild(group);
    std::vector<Ptr<Node>> alone, members;
    int frame = 0;
    for (; frame < 200; ++frame) {
        for (const Arrival& a : c.arrivals) {
            if (a.frame != frame) continue;
            for (auto* list : {&alone, &members}) {
                auto n = Node::create();
                n->setPosition(a.at);
                n->setOpacity(a.opacity);
                list->push_back(n);
            }
            scene->addChild(alone.back());
            alone.back()->run(FloatAway(0.5f, a.ray.value_or(Vec2(0, 50)), c.fade));
            if (a.ray) group->add(members.back(), *a.ray);
            else group->add(members.back());
        }
        if (frame == c.nudgeFrame) {
            group->settle();  // whoever reads a member settles the group first
            for (auto& n : members) n->setPosition(n->position() + Vec2(3, -2));
            for (auto& n : alone) n->setPosition(n->position() + Vec2(3, -2));
        }
        frames(1);
        // Removal does not wait for settling.
        for (size_t i = 0; i < alone.size(); ++i)
            ASSERT_EQ(members[i]->parent() == nullptr, alone[i]->parent() == nullptr)
                << "member " << i << ", frame " << frame;
        const bool allGone = frame > 0 && group->floating() == 0;
        ASSERT_EQ(group->parent() == nullptr, c.leaves && allGone) << "frame " << frame;
        if (frame % c.settleEvery != 0 && !allGone) continue;
        scene->settleTree();
        for (size_t i = 0; i < alone.size(); ++i) {
            ASSERT_EQ(members[i]->position().x, alone[i]->position().x) << "member " << i << ", frame " << frame;
            ASSERT_EQ(members[i]->position().y, alone[i]->position().y) << "member " << i << ", frame " << frame;
            ASSERT_EQ(members[i]->opacity(), alone[i]->opacity()) << "member " << i << ", frame " << frame;
        }
        if (allGone) break;
    }
    EXPECT_LT(frame, 200) << "the members never went";
    EXPECT_TRUE(group->children().empty());
    EXPECT_EQ(group->runningActions(), 0u) << "an empty group stays busy";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FloatAwayGroupTest,
    ::testing::Values(GroupCase{"One", {{0, {17.25f, 40.5f}, 255}}, -1, 1},
                      GroupCase{"TwoInOneFrameThenALateOne",
                                {{0, {1, 2}, 255}, {0, {30.5f, -4}, 128}, {20, {9, 9}, 200}}, -1, 1},
                      GroupCase{"SettledEveryThirdFrame",
                                {{0, {1, 2}, 255}, {0, {30.5f, -4}, 128}, {20, {9, 9}, 200}}, -1, 3},
                      GroupCase{"SettledOnlyOnceTheyAreGone", {{0, {1, 2}, 255}, {7, {3, 4}, 90}}, -1, 1000},
                      GroupCase{"OneAfterTheGroupWentIdle", {{0, {1, 2}, 255}, {60, {5, 6}, 255}}, -1, 1},
                      GroupCase{"NudgedWhileRising", {{0, {1, 2}, 255}, {4, {7, 7}, 255}}, 10, 1},
                      GroupCase{"NudgedAndSettledEveryFifthFrame", {{0, {1, 2}, 255}, {4, {7, 7}, 255}}, 10, 5},
                      GroupCase{"ABurstOnItsOwnRaysWithNoFade",
                                {{0, {600, 100}, 255, Vec2(150, 0)},
                                 {0, {600, 100}, 255, Vec2(-37.5f, 120.25f)},
                                 {3, {600, 100}, 255, Vec2(0, -199)}},
                                -1, 1, 0.0f, true},
                      GroupCase{"OwnRaysBesideTheGroupsSettledEveryFourthFrame",
                                {{0, {1, 2}, 255, Vec2(-10, 3)}, {2, {5, 5}, 128}}, 6, 4}),
    [](const ::testing::TestParamInfo<GroupCase>& i) { return i.param.name; });

// A member taken away by other code meanwhile is let go without harm.
TEST_F(EngineTest, AFloatAwayMemberRemovedByOthersIsLetGo) {
    auto scene = runScene();
    auto group = FloatAwayGroup::create(0.5f, {0, 50}, 0.3f);
    scene->addChild(group);
    auto n = Node::create();
    group->add(n);
    frames(5);
    n->removeFromParent();
    n = nullptr;
    frames(60);
    EXPECT_EQ(group->floating(), 0u);
    EXPECT_EQ(group->runningActions(), 0u);
}

// Frames only count the members' time; drawing brings them to it.
using FloatAwayGroupDrawTest = PixelTest;
TEST_F(FloatAwayGroupDrawTest, DrawingBringsTheMembersToTheirTime) {
    auto scene = runScene();
    auto group = FloatAwayGroup::create(0.5f, {0, 50}, 0.3f);
    scene->addChild(group);
    auto member = Node::create(), alone = Node::create();
    member->setPosition(10, 20);
    alone->setPosition(10, 20);
    group->add(member);
    scene->addChild(alone);
    alone->run(FloatAway(0.5f, {0, 50}, 0.3f));
    frames(40);  // into the fade
    EXPECT_EQ(member->position(), Vec2(10, 20)) << "moved before it was drawn";
    drawFrame();
    EXPECT_EQ(member->position(), alone->position());
    EXPECT_EQ(member->opacity(), alone->opacity());
    EXPECT_LT(member->opacity(), 255);
}

}  // namespace

// Added from an action earlier in the same frame, a member waits for the next frame to move,
// as an action run from there would.
TEST_F(EngineTest, AMemberAddedDuringAFrameFirstMovesInTheNext) {
    auto scene = runScene();
    auto caller = Node::create();
    scene->addChild(caller);
    // Busy before the group, so the caller's actions come first in a frame.
    caller->run(Forever(Wait(1.0f)));
    auto group = FloatAwayGroup::create(0.5f, {0, 50}, 0.3f);
    scene->addChild(group);
    auto first = Node::create(), second = Node::create();
    group->add(first);
    frames(1);
    caller->run(Call([&](Node*) { group->add(second); }));
    group->settle();
    const Vec2 firstBefore = first->position();
    frames(1);
    group->settle();
    EXPECT_NE(first->position(), firstBefore) << "the member already floating did not move";
    EXPECT_EQ(second->position(), Vec2(0, 0)) << "moved in the frame it was added";
    frames(1);
    group->settle();
    EXPECT_GT(second->position().y, 0) << "not moving in the frame after";
}

// A group's shots must fly exactly as Flight run on each of them would: the same positions and
// scales to the last bit in every frame, the call in the same frame, first moved in the frame
// after they were added, carrying a move made by others on top. A shot taken away (by others,
// or by a call, as a bullet's first arrival takes its other pictures) neither moves nor calls
// again. The group is idle once its last shot has gone.
#include <ostream>
#include <string>
#include <vector>

#include "Actions.h"
#include "EngineFixture.h"
#include "FlightGroup.h"
#include "Node.h"

using namespace engine;

namespace {

struct Shot {
    int frame;  // the frame before which it is added, or in which when duringFrame
    Vec2 from;
    float scale;
    FlightMotion::Course course;
    bool duringFrame = false;  // added by an action that runs before the group's in that frame
};

enum class AtEnd { Nothing, RemovesItsShot, RemovesEveryShot };

struct GroupCase {
    std::string name;
    std::vector<Shot> shots;
    AtEnd atEnd;
    int takeAwayFrame;  // frame before which the second shot is taken away by others; -1 none
    int nudgeFrame;     // frame before which every shot is moved by (3, -2); -1 none
};
void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

class FlightGroupTest : public EngineTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(FlightGroupTest, ShotsMatchFlightRunOnEachFrameForFrame) {
    const GroupCase& c = GetParam();
    auto scene = runScene();
    std::vector<int> aloneCalls(c.shots.size()), groupCalls(c.shots.size());
    std::vector<Ptr<Node>> alone, grouped;
    auto call = [&](std::vector<Ptr<Node>>& list, std::vector<int>& calls) {
        return [&list, &calls, atEnd = c.atEnd](Node* n) {
            for (size_t i = 0; i < list.size(); ++i)
                if (list[i].get() == n) ++calls[i];
            if (atEnd == AtEnd::RemovesItsShot) n->removeFromParent();
            if (atEnd == AtEnd::RemovesEveryShot)
                for (auto& s : list) s->removeFromParent();
        };
    };
    // Busy before the group, so what it makes during a frame comes before the group's visit.
    auto maker = Node::create();
    scene->addChild(maker);
    maker->run(Wait(1000));
    auto group = FlightGroup::create();
    scene->addChild(group);
    auto launch = [&](const Shot& s) {
        for (auto* list : {&alone, &grouped}) {
            auto n = Node::create();
            n->setPosition(s.from);
            n->setScale(s.scale);
            scene->addChild(n);
            list->push_back(n);
        }
        const FlightMotion::Course& k = s.course;
        alone.back()->run(Flight(k.moveTime, k.to, k.scaleTime, k.sx, k.sy, call(alone, aloneCalls)));
        group->add(grouped.back(), k, call(grouped, groupCalls));
    };
    int frame = 0;
    for (; frame < 400; ++frame) {
        for (const Shot& s : c.shots) {
            if (s.frame != frame) continue;
            if (s.duringFrame)
                maker->run(Call([&launch, s](Node*) { launch(s); }));
            else
                launch(s);
        }
        if (frame == c.takeAwayFrame) {
            alone[1]->removeFromParent();
            grouped[1]->removeFromParent();
        }
        if (frame == c.nudgeFrame)
            for (auto* list : {&alone, &grouped})
                for (auto& n : *list) n->setPosition(n->position() + Vec2(3, -2));
        frames(1);
        ASSERT_EQ(grouped.size(), alone.size());
        for (size_t i = 0; i < alone.size(); ++i) {
            ASSERT_EQ(grouped[i]->position(), alone[i]->position()) << "shot " << i << ", frame " << frame;
            ASSERT_EQ(grouped[i]->scaleX(), alone[i]->scaleX()) << "shot " << i << ", frame " << frame;
            ASSERT_EQ(grouped[i]->scaleY(), alone[i]->scaleY()) << "shot " << i << ", frame " << frame;
            ASSERT_EQ(groupCalls[i], aloneCalls[i]) << "shot " << i << ", frame " << frame;
            ASSERT_EQ(grouped[i]->parent() == nullptr, alone[i]->parent() == nullptr) << "shot " << i << ", frame " << frame;
        }
        bool anyFlying = false;
        for (auto& n : alone) anyFlying = anyFlying || n->runningActions() > 0;
        if (frame > c.shots.back().frame && !anyFlying && group->flying() == 0) break;
    }
    EXPECT_LT(frame, 400) << "the shots never ended";
    EXPECT_EQ(group->runningActions(), 0u) << "an empty group stays busy";
    for (size_t i = 0; i < groupCalls.size(); ++i) EXPECT_LE(groupCalls[i], 1) << "shot " << i << " called twice";
}

const FlightMotion::Course kFireball{0.9f, {700, 120}, 0.9f, 1.5f, 2.5f};
const FlightMotion::Course kGrowing{0.5f, {820, 60}, 0.25f, 0.8f, 0.8f};  // grows over half its flight
const FlightMotion::Course kScaleOutlasts{0.2f, {400, 300}, 0.6f, 2, 0.5f};
const FlightMotion::Course kInstant{0, {10, 10}, 0, 3, 3};

INSTANTIATE_TEST_SUITE_P(
    Cases, FlightGroupTest,
    ::testing::Values(
        GroupCase{"One", {{0, {280, 165}, 0.8f, kFireball}}, AtEnd::Nothing, -1, -1},
        GroupCase{"OfEveryShapeAndALateOne",
                  {{0, {280, 165}, 0.2f, kGrowing}, {0, {225, 163}, 1, kScaleOutlasts}, {0, {5, 5}, 1, kInstant},
                   {20, {290, 145}, 0.8f, kFireball}},
                  AtEnd::Nothing, -1, -1},
        GroupCase{"EachCallTakesItsShotAway",
                  {{0, {280, 165}, 0.2f, kGrowing}, {0, {225, 163}, 1, kScaleOutlasts}}, AtEnd::RemovesItsShot, -1, -1},
        GroupCase{"TheFirstArrivalTakesTheOthersAway",
                  {{0, {280, 165}, 0.8f, kFireball}, {0, {280, 165}, 0.2f, kGrowing}, {0, {225, 163}, 1, kScaleOutlasts}},
                  AtEnd::RemovesEveryShot, -1, -1},
        GroupCase{"OneTakenAwayByOthersInFlight",
                  {{0, {280, 165}, 0.8f, kFireball}, {0, {280, 165}, 0.2f, kGrowing}}, AtEnd::Nothing, 10, -1},
        GroupCase{"AddedDuringAFrame",
                  {{0, {280, 165}, 0.8f, kFireball}, {3, {225, 163}, 0.2f, kGrowing, true}}, AtEnd::RemovesItsShot, -1, -1},
        GroupCase{"NudgedInFlight",
                  {{0, {280, 165}, 0.8f, kFireball}, {2, {225, 163}, 1, kScaleOutlasts}}, AtEnd::Nothing, -1, 5},
        GroupCase{"OneAfterTheGroupWentIdle",
                  {{0, {280, 165}, 0.2f, kGrowing}, {90, {280, 165}, 0.8f, kFireball}}, AtEnd::RemovesItsShot, -1, -1}),
    [](const ::testing::TestParamInfo<GroupCase>& i) { return i.param.name; });

// The row keeps only the shots in flight: one that arrives before an older one leaves it at
// once, not when the shots before it have gone.
class FlightGroupRowTest : public EngineTest {};

TEST_F(FlightGroupRowTest, AShotArrivingBeforeAnOlderOneLeavesTheRow) {
    auto scene = runScene();
    auto group = FlightGroup::create();
    scene->addChild(group);
    std::vector<Ptr<Node>> shots;
    int calls = 0;
    for (const FlightMotion::Course* k : {&kFireball, &kInstant}) {
        shots.push_back(Node::create());
        scene->addChild(shots.back());
        group->add(shots.back(), *k, [&calls](Node*) { ++calls; });
    }
    frames(2);
    ASSERT_EQ(calls, 1) << "the instant shot has arrived";
    EXPECT_EQ(group->flying(), 1u);
}

}  // namespace

// A group's ripples must spread and fade exactly as SpreadAndFade run on each of them would:
// the same scales and opacities to the last bit in every frame, the call in the same frame,
// first moved in the frame after they were added. One taken away by others gets no call. The
// group is idle once its last ripple has gone.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "Actions.h"
#include "App.h"
#include "EngineFixture.h"
#include "Node.h"
#include "SpreadAndFadeGroup.h"

using namespace engine;

namespace {

struct Arrival {
    int frame;  // the frame before which it is added, or in which when duringFrame
    float scale;
    uint8_t opacity;
    bool duringFrame = false;  // added by an action that runs before the group's in that frame
};

struct GroupCase {
    std::string name;
    float scaleTime, sx, sy, fadeDelay, fadeTime;
    bool callRemoves;
    std::vector<Arrival> arrivals;
    int takeAwayFrame;  // frame before which the second ripple is taken away by others; -1 none
};
void PrintTo(const GroupCase& c, std::ostream* os) { *os << c.name; }

class SpreadAndFadeGroupTest : public EngineTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(SpreadAndFadeGroupTest, RipplesMatchSpreadAndFadeRunOnEachFrameForFrame) {
    const GroupCase& c = GetParam();
    auto scene = runScene();
    std::vector<int> aloneCalls(c.arrivals.size()), groupCalls(c.arrivals.size());
    std::vector<Ptr<Node>> alone, grouped;
    // Which ripple a call is for: its index in the list it belongs to.
    auto call = [&](std::vector<Ptr<Node>>& list, std::vector<int>& calls) {
        return [&list, &calls, removes = c.callRemoves](Node* n) {
            for (size_t i = 0; i < list.size(); ++i)
                if (list[i].get() == n) ++calls[i];
            if (removes) n->removeFromParent();
        };
    };
    auto group = SpreadAndFadeGroup::create(SpreadAndFadeMotion::Shape{c.scaleTime, c.sx, c.sy, c.fadeDelay, c.fadeTime},
                                            call(grouped, groupCalls));
    // Busy before the group, so what it makes during a frame comes before the group's visit.
    auto maker = Node::create();
    scene->addChild(maker);
    maker->run(Wait(1000));
    scene->addChild(group);
    auto arrive = [&](const Arrival& a) {
        for (auto* list : {&alone, &grouped}) {
            auto n = Node::create();
            n->setScale(a.scale);
            n->setOpacity(a.opacity);
            scene->addChild(n);
            list->push_back(n);
        }
        alone.back()->run(SpreadAndFade(c.scaleTime, c.sx, c.sy, c.fadeDelay, c.fadeTime, call(alone, aloneCalls)));
        group->add(grouped.back());
    };
    int frame = 0;
    for (; frame < 600; ++frame) {
        for (const Arrival& a : c.arrivals) {
            if (a.frame != frame) continue;
            if (a.duringFrame)
                maker->run(Call([&arrive, a](Node*) { arrive(a); }));
            else
                arrive(a);
        }
        if (frame == c.takeAwayFrame) {
            alone[1]->removeFromParent();
            grouped[1]->removeFromParent();
        }
        frames(1);
        for (size_t i = 0; i < alone.size(); ++i) {
            if (frame >= c.takeAwayFrame && c.takeAwayFrame >= 0 && i == 1) continue;  // no longer shown
            ASSERT_EQ(grouped[i]->scaleX(), alone[i]->scaleX()) << "ripple " << i << ", frame " << frame;
            ASSERT_EQ(grouped[i]->scaleY(), alone[i]->scaleY()) << "ripple " << i << ", frame " << frame;
            ASSERT_EQ(grouped[i]->opacity(), alone[i]->opacity()) << "ripple " << i << ", frame " << frame;
            ASSERT_EQ(grouped[i]->parent() == nullptr, alone[i]->parent() == nullptr) << "ripple " << i << ", frame " << frame;
        }
        ASSERT_EQ(groupCalls, aloneCalls) << "frame " << frame;
        const bool aloneBusy = std::any_of(alone.begin(), alone.end(), [](const Ptr<Node>& n) { return n->runningActions() > 0; });
        if (alone.size() == c.arrivals.size() && !aloneBusy) break;
    }
    EXPECT_LT(frame, 600) << "the ripples never ended";
    EXPECT_EQ(group->spreading(), 0u);
    EXPECT_EQ(group->runningActions(), 0u);  // idle: nothing left to visit
    EXPECT_EQ(App::get().busyNodes(), 1u);  // the maker alone
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpreadAndFadeGroupTest,
    ::testing::Values(
        GroupCase{"WalkerRipples", 4, 2.7f, 2.2f, 2.7f, 1.3f, true, {{0, 0.3f, 255}, {10, 1.2f, 255, true}, {10, 0.3f, 200}, {11, 0.3f, 255, true}}, -1},
        GroupCase{"CallLeavesThemToFade", 1, 3, 0.5f, 0.5f, 2, false, {{0, 1, 255}, {30, 1, 128}}, -1},
        GroupCase{"OneTakenAwayMidway", 2, 2, 2, 1, 1, true, {{0, 1, 255}, {5, 1, 255}, {40, 0.5f, 255}}, 60},
        GroupCase{"AddedAgainAfterTheLastWent", 0.5f, 2, 2, 0.2f, 0.3f, true, {{0, 1, 255}, {1, 1, 255}, {100, 1, 255, true}}, -1}),
    [](const ::testing::TestParamInfo<GroupCase>& i) { return i.param.name; });

}  // namespace

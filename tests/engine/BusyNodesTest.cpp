// A frame visits only the nodes that have actions or timers, in the order they got their first
// one; nodes that gain one during the frame wait for the next, and nodes that end or leave during
// the frame are not touched again.
#include <string>
#include <vector>

#include "Actions.h"
#include "EngineFixture.h"

using namespace engine;

namespace {

class BusyNodesTest : public EngineTest {
protected:
    std::vector<std::string> log;
    ActionPtr note(const std::string& what) {
        return Call([this, what](Node*) { log.push_back(what); });
    }
};

TEST_F(BusyNodesTest, NodesRunInTheOrderTheyGotBusyAndIdleOnesAreNotCounted) {
    auto scene = runScene();
    auto a = Node::create(), b = Node::create(), c = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    scene->addChild(c);
    EXPECT_EQ(App::get().busyNodes(), 0u);
    // Against the tree order: c first, then a; b stays idle.
    c->run(Sequence({Wait(0.01f), note("c")}));
    a->run(Sequence({Wait(0.01f), note("a")}));
    EXPECT_EQ(App::get().busyNodes(), 2u);
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"c", "a"}));
    EXPECT_EQ(App::get().busyNodes(), 0u);  // both sequences ended: no node is left to visit
    // Busy again, a before c this time.
    log.clear();
    a->run(note("a"));
    c->run(note("c"));
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
}

// A node stays on the list while it has a timer, whatever its actions do, and leaves it when its
// last timer fires for good or is taken away.
TEST_F(BusyNodesTest, TimersKeepANodeBusyUntilTheLastOneGoes) {
    auto scene = runScene();
    auto n = Node::create();
    scene->addChild(n);
    int fired = 0;
    n->scheduleOnce("late", [&](float) { ++fired; }, 0.05f);
    n->run(note("action"));
    frames(1);  // the action ends; the timer is still due
    EXPECT_EQ(log, (std::vector<std::string>{"action"}));
    EXPECT_EQ(App::get().busyNodes(), 1u);
    frames(3);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(App::get().busyNodes(), 0u);
    // Taken away before it fires: by its key, or all at once.
    n->schedule("tick", [&](float) { ++fired; }, 0.1f);
    EXPECT_EQ(App::get().busyNodes(), 1u);
    n->unschedule("tick");
    EXPECT_EQ(App::get().busyNodes(), 0u);
    n->schedule("tick", [&](float) { ++fired; }, 0.1f);
    n->schedule("tock", [&](float) { ++fired; }, 0.1f);
    n->unscheduleAll();
    EXPECT_EQ(App::get().busyNodes(), 0u);
    frames(12);
    EXPECT_EQ(fired, 1);
}

TEST_F(BusyNodesTest, ANodeRemovedOrGivenWorkDuringAFrameIsHandledNextFrameOrNever) {
    auto scene = runScene();
    auto remover = Node::create(), victim = Node::create(), late = Node::create();
    scene->addChild(remover);
    scene->addChild(victim);
    scene->addChild(late);
    remover->run(Call([&](Node*) {
        victim->removeFromParent();
        victim.reset();  // the last hold: the node is destroyed inside the frame
        late->run(note("late"));
    }));
    victim->run(note("victim"));
    frames(1);
    EXPECT_TRUE(log.empty());  // the victim is gone, the late action waits a frame
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"late"}));
    EXPECT_EQ(App::get().busyNodes(), 0u);
}

TEST_F(BusyNodesTest, NodesOfAnotherTreeAreNotVisited) {
    auto scene = runScene();
    auto loose = Node::create();  // not in any scene
    loose->run(note("loose"));
    loose->scheduleOnce("t", [this](float) { log.push_back("timer"); }, 0);
    frames(2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(App::get().busyNodes(), 0u);
    scene->addChild(loose);
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"loose", "timer"}));
}

}  // namespace

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "Node.h"

using namespace engine;

using TimerTest = EngineTest;

TEST_F(TimerTest, IntervalsDelaysAndRepeatCounts) {
    auto scene = runScene();
    auto n = Node::create();
    scene->addChild(n);
    std::vector<std::pair<std::string, uint64_t>> log;
    auto rec = [&](const char* k) { return [&, k](float) { log.push_back({k, App::get().frame()}); }; };
    n->schedule("every", rec("every"), 1.0f / 60);      // each frame
    n->schedule("counted", rec("counted"), 0.15f, 4, 0.1f);  // 0.1 s, then 4 more every 0.15 s
    n->scheduleOnce("once", rec("once"), 0.01f);        // on the next frame
    frames(60);
    auto count = [&](const std::string& k) {
        int c = 0;
        for (auto& e : log) c += e.first == k;
        return c;
    };
    EXPECT_EQ(count("every"), 60);
    EXPECT_EQ(count("counted"), 5);
    EXPECT_EQ(count("once"), 1);
    for (auto& e : log) {
        if (e.first == "once") {
            EXPECT_EQ(e.second, 1u);
        }
    }
}

TEST_F(TimerTest, RescheduleRestartsAndSubFrameFiresOncePerFrame) {
    auto scene = runScene();
    auto n = Node::create();
    scene->addChild(n);
    int fast = 0, restarted = 0;
    n->schedule("fast", [&](float) { ++fast; }, 0.01f);
    n->scheduleOnce("later", [&](float) { ++restarted; }, 0.5f);
    frames(20);
    n->scheduleOnce("later", [&](float) { ++restarted; }, 0.5f);  // starts the delay again
    frames(20);
    EXPECT_EQ(restarted, 0);
    frames(11);
    EXPECT_EQ(restarted, 1);
    EXPECT_EQ(fast, 51);
}

TEST_F(TimerTest, DueOrderAndSelfUnschedule) {
    auto scene = runScene();
    auto a = Node::create(), b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    std::vector<std::string> order;
    // b's timer falls due a frame before a's (0.5 s is frame 30, 0.51 s frame 31).
    b->scheduleOnce("x", [&](float) { order.push_back("b"); }, 0.5f);
    a->scheduleOnce("x", [&](float) { order.push_back("a"); }, 0.51f);
    int self = 0;
    bool seenScheduled = true;  // by its own callback, right after unscheduling itself
    a->schedule("self", [&](float) {
        if (++self != 3) return;
        a->unschedule("self");
        seenScheduled = a->isScheduled("self");
    }, 0.1f);
    frames(60);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[0], "b");
    EXPECT_EQ(self, 3);
    EXPECT_FALSE(seenScheduled) << "an unscheduled timer still counts while it fires";
    EXPECT_FALSE(a->isScheduled("self"));
}

// Timers that fall due in one frame run after the every-frame updates, the most overdue
// first, and those equally overdue in the order they were scheduled. The timers are
// scheduled against both the tree order and the due order, so only the rule explains the
// order seen.
TEST_F(TimerTest, TimersDueInOneFrameRunMostOverdueFirst) {
    auto scene = runScene();
    auto first = Node::create(), second = Node::create();
    scene->addChild(first);
    scene->addChild(second);
    std::vector<std::pair<std::string, uint64_t>> log;
    auto rec = [&](const char* k) { return [&, k](float) { log.push_back({k, App::get().frame()}); }; };
    // Frame 2 ends at 0.033 s: all four are due in it, 0.013, 0.008, 0.008 and 0.003 s late.
    first->scheduleOnce("late", rec("0.030"), 0.030f);
    second->scheduleOnce("tieA", rec("0.025 scheduled first"), 0.025f);
    first->scheduleOnce("tieB", rec("0.025 scheduled second"), 0.025f);
    second->scheduleOnce("early", rec("0.020"), 0.020f);
    second->scheduleUpdate(rec("update"));
    frames(2);
    const std::vector<std::pair<std::string, uint64_t>> expected = {
        {"update", 1},
        {"update", 2},
        {"0.020", 2},
        {"0.025 scheduled first", 2},
        {"0.025 scheduled second", 2},
        {"0.030", 2},
    };
    EXPECT_EQ(log, expected);
}

TEST_F(TimerTest, TimersEndWithTheirNodeAndWaitUntilAdded) {
    auto scene = runScene();
    auto n = Node::create();
    int ticks = 0;
    n->schedule("t", [&](float) { ++ticks; }, 0.1f);
    frames(30);
    EXPECT_EQ(ticks, 0);  // not in the running scene yet
    scene->addChild(n);
    frames(30);
    EXPECT_GT(ticks, 0);
    int before = ticks;
    n->removeFromParent();
    scene->addChild(n);
    frames(30);
    EXPECT_EQ(ticks, before);  // removal with clean-up ended it
}

TEST_F(TimerTest, ZeroAndNegativeDelaysFireOnTheNextFrame) {
    auto scene = runScene();
    auto n = Node::create();
    scene->addChild(n);
    std::vector<uint64_t> at;
    n->scheduleOnce("zero", [&](float) { at.push_back(App::get().frame()); }, 0);
    n->scheduleOnce("negative", [&](float) { at.push_back(App::get().frame()); }, -5);
    frames(3);
    ASSERT_EQ(at.size(), 2u);
    EXPECT_EQ(at[0], 1u);
    EXPECT_EQ(at[1], 1u);
}

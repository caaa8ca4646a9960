/*
 * Runs actions on nodes, steps the engine by whole frames of 1/60 s, and checks the values reached
 * or the frame a callback came in. The cases build on shared timing rules: an action takes its
 * first step in the frame after it was run, and time left over by one step of a sequence goes to
 * the next. Later cases cover callbacks that stop, remove or replace what is running, and scenes
 * that freeze while covered. Callbacks write to locals captured by reference, which works because
 * the frames run inside the test body.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Actions.h"
#include "EngineFixture.h"
#include "Node.h"

using namespace engine;

using ActionTest = EngineTest;

TEST_F(ActionTest, StartsOnTheFrameAfterItWasRun) {
    auto scene = runScene();
    auto n = Node::create();
    scene->addChild(n);
    n->run(MoveBy(1.0f, {60, 0}));
    EXPECT_FLOAT_EQ(n->x(), 0);
    // One frame of a 60-unit move lasting one second is 60 / 60 = 1 unit.
    frames(1);
    EXPECT_NEAR(n->x(), 1.0f, 1e-4);
    frames(59);
    EXPECT_NEAR(n->x(), 60.0f, 1e-3);
}

TEST_F(ActionTest, ActionStartedFromACallbackBeginsNextFrame) {
    auto scene = runScene();
    auto n = Node::create();
    scene->addChild(n);
    std::vector<uint64_t> calls;
    // Each callback restarts the same sequence: one call per frame at most.
    std::function<void(Node*)> again;
    // Declared before the callback that restarts it, since the lambda captures the variable and
    // reads it only when called, after the assignment below.
    ActionPtr seq;
    again = [&](Node* node) {
        calls.push_back(App::get().frame());
        node->stopAllActions();
        if (calls.size() < 3) node->run(seq);
    };
    seq = Sequence({Wait(0), Call([&](Node* node) { again(node); })});
    n->run(seq);
    // Two frames more than the three calls need, so a fourth restart would show up in the count.
    frames(5);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], 1u);
    EXPECT_EQ(calls[1], 2u);
    EXPECT_EQ(calls[2], 3u);
}

TEST_F(ActionTest, SubFrameDurationsCarryTimeOver) {
    // Four 0.01 s steps then a callback: at 60 frames per second the callback comes in the
    // third frame (0.05 s ≥ 0.04 s).
    auto scene = runScene();
    auto n = Node::create();
    scene->addChild(n);
    uint64_t at = 0;
    // Were the leftover time dropped at each step, every wait would use up a frame and the
    // callback could not come before frame 4.
    n->run(Sequence({Wait(0.01f), Wait(0.01f), Wait(0.01f), Wait(0.01f), Call([&](Node*) { at = App::get().frame(); })}));
    frames(5);
    EXPECT_EQ(at, 3u);
}

TEST_F(ActionTest, RepeatAndForeverCountTheirPasses) {
    auto scene = runScene();
    auto n = Node::create();
    scene->addChild(n);
    int repeated = 0, forever = 0;
    // Three passes of 0.1 s end at 0.3 s, so the rest of the second shows that no fourth pass
    // starts. The endless one fits 1 / 0.25 = 4 passes, the last ending right on frame 60.
    n->run(Repeat(Sequence({Wait(0.1f), Call([&](Node*) { ++repeated; })}), 3));
    n->run(Forever(Sequence({Wait(0.25f), Call([&](Node*) { ++forever; })})));
    frames(60);  // one second
    EXPECT_EQ(repeated, 3);
    EXPECT_EQ(forever, 4);
}

TEST_F(ActionTest, ZeroAndNegativeDurationsEndAtOnceAtTheirEnd) {
    auto scene = runScene();
    auto n = Node::create();
    scene->addChild(n);
    // Both moves finish within one frame and apply their whole distance, 48 + 40 = 88. The
    // negative duration neither turns the move round nor holds up the sequence.
    n->run(Sequence({MoveBy(0, {48, 0}), MoveBy(-1, {40, 0})}));
    frames(1);
    EXPECT_FLOAT_EQ(n->x(), 88);
}

TEST_F(ActionTest, ReverseUndoesRelativeActions) {
    auto scene = runScene();
    auto n = Node::create();
    scene->addChild(n);
    auto a = Rotate3DBy(1.2f, 2, 15, 0);
    auto b = Rotate3DBy(2.4f, -1, -30, 0);
    // Undone last first. The first node needs 2 × (1.2 + 2.4) = 7.2 s and the second 2 × 1.5 = 3
    // s, so the eight seconds below cover both.
    n->run(Sequence({a, b, b->reverse(), a->reverse()}));
    auto m = Node::create();
    scene->addChild(m);
    // A start away from zero tells a return to the old position from a reset to the origin.
    m->setPosition(10, 10);
    auto move = Sequence({MoveBy(0.5f, {30, -20}), RotateBy(0.5f, 45), ScaleBy(0.5f, 2)});
    m->run(Sequence({move, move->reverse()}));
    frames(60 * 8);
    EXPECT_NEAR(n->rot3dX, 0, 1e-3);
    EXPECT_NEAR(n->rot3dY, 0, 1e-3);
    EXPECT_NEAR(m->x(), 10, 1e-3);
    EXPECT_NEAR(m->y(), 10, 1e-3);
    EXPECT_NEAR(m->rotation(), 0, 1e-3);
    EXPECT_NEAR(m->scale(), 1, 1e-4);
}

TEST_F(ActionTest, EaseCurvesKeepTheirEnds) {
    struct Case {
        const char* name;
        // A plain function pointer: the lambdas capture nothing, so they convert to it, and curves
        // with an exponent share the table with those without.
        float (*f)(float);
    };
    const Case cases[] = {
        {"in4", [](float t) { return ease::in(t, 4); }},      {"out0.4", [](float t) { return ease::out(t, 0.4f); }},
        {"inOut2", [](float t) { return ease::inOut(t, 2); }}, {"sineInOut", ease::sineInOut},
        {"backIn", ease::backIn},                              {"backOut", ease::backOut},
        {"backInOut", ease::backInOut},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.f(0), 0, 1e-5) << c.name;
        EXPECT_NEAR(c.f(1), 1, 1e-5) << c.name;
    }
    EXPECT_LT(ease::backIn(0.2f), 0);   // pulls back first
    EXPECT_GT(ease::backOut(0.8f), 1);  // overshoots
    // 0.5 to the fourth power is 0.0625.
    EXPECT_NEAR(ease::in(0.5f, 4), 0.0625f, 1e-5);
}

TEST_F(ActionTest, CallbackRemovingItsOwnNodeIsSafe) {
    auto scene = runScene();
    bool called = false;
    {
        // The test's own hold on the node ends with this block, before the callback removes it
        // from the scene at 0.1 s, about frame 6. The move after the callback is then still
        // waiting.
        auto n = Node::create();
        scene->addChild(n);
        n->run(Sequence({Wait(0.1f), Call([&](Node* self) {
                             self->removeFromParent();
                             called = true;
                         }),
                         MoveBy(1, {100, 0})}));
    }
    frames(30);
    EXPECT_TRUE(called);
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(ActionTest, StopAllFromCallbackEndsTheRest) {
    auto scene = runScene();
    auto n = Node::create();
    scene->addChild(n);
    int after = 0;
    // The counter is shared by the next step of this sequence and by the separate endless action,
    // so zero means the stop reached both.
    n->run(Sequence({Call([](Node* self) { self->stopAllActions(); }), Call([&](Node*) { ++after; })}));
    n->run(Forever(Call([&](Node*) { ++after; })));
    frames(3);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(n->runningActions(), 0u);
}

TEST_F(ActionTest, TogetherLastsAsLongAsItsLongestMember) {
    auto scene = runScene();
    auto n = Node::create();
    scene->addChild(n);
    uint64_t end = 0;
    // The move ends at 0.075 s, halfway through frame 5, and must hold its end value while the
    // scaling goes on to frame 9.
    n->run(Sequence({Together({MoveBy(0.075f, {0, 24}), ScaleTo(0.15f, 2)}), Call([&](Node*) { end = App::get().frame(); })}));
    frames(20);
    EXPECT_EQ(end, 9u);  // 0.15 s = 9 frames
    EXPECT_FLOAT_EQ(n->y(), 24);
    EXPECT_FLOAT_EQ(n->scale(), 2);
}

TEST_F(ActionTest, ABackEasedTogetherOvershootsAndStillEndsOnItsTargets) {
    auto scene = runScene();
    auto n = Node::create();
    scene->addChild(n);
    n->setScale(0.001f);
    // The easing wraps the whole group, so both members get the same curve, including the part
    // beyond 1.
    n->run(EaseBackInOut(Together({ScaleTo(0.5f, 1), MoveTo(0.5f, {465, 320})})));
    float most = 0;
    // The peak shows only in mid-run, so x is sampled after every frame; 40 frames outlast the 30
    // that 0.5 s takes.
    for (int i = 0; i < 40; ++i) {
        frames(1);
        most = std::max(most, n->x());
    }
    EXPECT_GT(most, 470);  // past the target on the way
    EXPECT_FLOAT_EQ(n->x(), 465);
    EXPECT_FLOAT_EQ(n->y(), 320);
    EXPECT_FLOAT_EQ(n->scale(), 1);
}

TEST_F(ActionTest, RotateToTurnsTheLiteralDifference) {
    auto scene = runScene();
    auto n = Node::create();
    scene->addChild(n);
    n->run(RotateTo(0.6f, 600));
    // 18 frames are 0.3 s, half the duration, so half of 600. A turn shortened to 600 − 360 = 240
    // would be near 120 here.
    frames(18);
    EXPECT_NEAR(n->rotation(), 300, 1);
    frames(30);
    EXPECT_FLOAT_EQ(n->rotation(), 600);
}

TEST_F(ActionTest, CoveredSceneIsFrozenAndResumes) {
    auto scene = runScene();
    auto n = Node::create();
    scene->addChild(n);
    n->run(MoveBy(1, {60, 0}));
    int ticks = 0;
    n->schedule("tick", [&](float) { ++ticks; }, 0.1f);
    frames(30);
    float x = n->x();
    int t = ticks;
    App::get().pushScene(Scene::create());
    // Long enough to finish the move if the covered scene still ran. Once uncovered, it needs just
    // the remaining 0.5 s, or 30 frames.
    frames(60);
    EXPECT_FLOAT_EQ(n->x(), x);
    EXPECT_EQ(ticks, t);
    App::get().popScene();
    frames(30);
    EXPECT_NEAR(n->x(), 60, 1e-3);
    EXPECT_GT(ticks, t);
}

TEST_F(ActionTest, PopThenReplaceReplacesTheUncoveredScene) {
    auto battle = runScene();
    auto overlay = Scene::create();
    auto stage = Scene::create();
    App::get().pushScene(overlay);
    auto button = Node::create();
    overlay->addChild(button);
    // Both calls come from a node of the scene being popped. The replacement must act on the scene
    // below, leaving one scene on the stack instead of two.
    button->run(Call([&](Node*) {
        App::get().popScene();
        App::get().replaceScene(stage);
    }));
    frames(2);
    ASSERT_EQ(App::get().scenes().size(), 1u);
    EXPECT_EQ(App::get().runningScene(), stage.get());
    EXPECT_FALSE(battle->isRunning());
}

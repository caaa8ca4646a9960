// Touch and key dispatch: order by the scene tree, claims and swallowing, removal during
// dispatch, the input switch, covered scenes and forgetting every listener.
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "Input.h"
#include "Node.h"

using namespace engine;

namespace {

// A node whose touch listener writes "name:phase" lines into a shared log.
struct Probe {
    Ptr<Node> node = Node::create();
    // Kept beside the node so that a test can replace a handler after probe() has returned, as the
    // cancel and self-removal tests do.
    Ptr<TouchListener> listener;
};

// Each event goes through the App's real queue and one step, so its lines are in the log by the
// time touch() or key() returns. Tests then compare take() with the exact lines they expect, which
// checks order and silence together.
class InputTest : public EngineTest {
protected:
    // The name is copied into each handler, while the log is reached through the fixture. With
    // claims left false the probe hears "began" and nothing further of that touch. The node has no
    // parent yet; the test places it, and that place decides its turn.
    Probe probe(const std::string& name, bool claims = false, bool swallows = false) {
        Probe p;
        p.listener = TouchListener::create(swallows);
        p.listener->onBegan = [this, name, claims](Touch&) {
            log.push_back(name + ":began");
            return claims;
        };
        p.listener->onMoved = [this, name](Touch&) { log.push_back(name + ":moved"); };
        p.listener->onEnded = [this, name](Touch&) { log.push_back(name + ":ended"); };
        p.listener->onCancelled = [this, name](Touch&) { log.push_back(name + ":cancelled"); };
        p.node->addListener(p.listener);
        return p;
    }
    // The id stands for a finger. A test that starts a new touch while an earlier one has not
    // ended passes another id, so that the two stay apart.
    void touch(TouchEvent::Phase phase, int id = 1, Vec2 at = {100, 100}) {
        App::get().queueTouch({phase, id, at});
        App::get().step();
    }
    void key(int code, bool pressed, bool repeat = false) {
        App::get().queueKey({code, pressed, repeat});
        App::get().step();
    }
    // Swapping empties the log, so the next check sees just the lines written since this one.
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }
    std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

}  // namespace

// No probe claims, so one touch visits all seven and the log shows the whole order. Children with
// z 0 or more come before their parent, those with negative z after it, and among equals the one
// added later comes first.
TEST_F(InputTest, TouchesGoInReverseDrawOrder) {
    auto scene = runScene();
    Probe a = probe("a"), below = probe("a-1"), above = probe("a+1"), above2 = probe("a+1'"), b = probe("b"),
          back = probe("scene-5"), root = probe("scene");
    scene->addListener(root.listener);
    scene->addChild(a.node, 0);
    a.node->addChild(above.node, 1);
    a.node->addChild(below.node, -1);
    a.node->addChild(above2.node, 1);  // same z, added later: drawn on top
    scene->addChild(b.node, 0);
    scene->addChild(back.node, -5);
    touch(TouchEvent::Began);
    EXPECT_EQ(take(), (Lines{"b:began", "a+1':began", "a+1:began", "a:began", "a-1:began", "scene:began",
                             "scene-5:began"}));
    // Changing z after the fact re-sorts: b goes under the scene.
    b.node->setZ(-10);
    touch(TouchEvent::Began, 2);
    EXPECT_EQ(take(), (Lines{"a+1':began", "a+1:began", "a:began", "a-1:began", "scene:began", "scene-5:began",
                             "b:began"}));
}

// The lower probe always claims and never swallows, so whether it appears in the log depends on
// the upper one alone.
TEST_F(InputTest, ClaimAndSwallowDecideWhoHearsTheTouch) {
    struct Case {
        bool claims, swallows;
        Lines heard;
    };
    // Swallowing takes effect only together with a claim: in the third row the top probe is set to
    // swallow but returns false, and the low one still hears the whole touch.
    const Case cases[] = {
        {true, true, {"top:began", "top:moved", "top:ended"}},
        {true, false, {"top:began", "low:began", "top:moved", "low:moved", "top:ended", "low:ended"}},
        {false, true, {"top:began", "low:began", "low:moved", "low:ended"}},
        {false, false, {"top:began", "low:began", "low:moved", "low:ended"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "claims " << c.claims << ", swallows " << c.swallows);
        App::get().reset();
        auto scene = runScene();
        Probe low = probe("low", true), top = probe("top", c.claims, c.swallows);
        scene->addChild(low.node);
        scene->addChild(top.node);
        touch(TouchEvent::Began);
        touch(TouchEvent::Moved);
        touch(TouchEvent::Ended);
        touch(TouchEvent::Moved);  // the touch is over: nobody hears this
        EXPECT_EQ(take(), c.heard);
    }
}

TEST_F(InputTest, ClaimerFollowsTheFingerAndOutlivesItsOwnRemoval) {
    auto scene = runScene();
    auto n = Node::create();
    scene->addChild(n);
    std::vector<Vec2> seen;  // location, previous, start per event
    auto l = TouchListener::create(false);
    l->onBegan = [](Touch&) { return true; };
    l->onMoved = [&](Touch& t) { seen.insert(seen.end(), {t.location(), t.previous(), t.start()}); };
    // On release the node removes itself (the scene holds the last reference) and reads
    // itself afterwards.
    Node* raw = n.get();
    // The handler captures a plain pointer because a Ptr here would itself keep the node alive,
    // and the removal would no longer drop the last reference held outside the dispatch.
    l->onEnded = [&, raw](Touch& t) {
        raw->removeFromParent();
        seen.insert(seen.end(), {t.location(), t.previous(), t.start(), raw->position()});
    };
    n->addListener(l);
    n->setPosition(5, 5);
    n.reset();
    touch(TouchEvent::Began, 7, {10, 20});
    touch(TouchEvent::Moved, 7, {30, 40});
    touch(TouchEvent::Moved, 9, {0, 0});  // another finger that nobody claimed
    touch(TouchEvent::Ended, 7, {50, 60});
    // The move gives three entries and the end four. The end's previous place is {30, 40}, finger
    // 7's own last one, not the {0, 0} of finger 9, and {5, 5} is the node's position read after
    // its removal.
    EXPECT_EQ(seen, (std::vector<Vec2>{{30, 40}, {10, 20}, {10, 20}, {50, 60}, {30, 40}, {10, 20}, {5, 5}}));
    EXPECT_TRUE(scene->children().empty());
}

TEST_F(InputTest, NodeRemovedDuringBeganHearsNothingMoreAndDispatchGoesOn) {
    auto scene = runScene();
    Probe low = probe("low", true), mid = probe("mid", true), top = probe("top", true);
    scene->addChild(low.node);
    scene->addChild(mid.node);
    scene->addChild(top.node);
    // The top node removes itself (its last owner) and reads itself afterwards; it also removes
    // the node below it, which then hears nothing of this touch.
    Node* topNode = top.node.get();
    top.listener->onBegan = [&, topNode](Touch&) {
        log.push_back("top:began");
        // Both references are dropped before the removal, which leaves the scene as the node's
        // last owner. The probe still holds the listener, so the handler that is running stays
        // alive.
        Ptr<Node> mine = top.node;
        top.node.reset();
        mine.reset();
        topNode->removeFromParent();
        mid.node->removeFromParent();
        log.push_back(topNode->parent() ? "top:still in" : "top:out");
        return true;
    };
    touch(TouchEvent::Began);
    touch(TouchEvent::Ended);
    // The top probe returned true, yet its removal outweighs the claim and it gets no "ended". The
    // low one is still reached after two nodes left the tree in mid-dispatch.
    EXPECT_EQ(take(), (Lines{"top:began", "top:out", "low:began", "low:ended"}));
    // A removed node's listener stays silent even when the node lives on elsewhere.
    auto other = Node::create();
    other->addChild(mid.node);
    touch(TouchEvent::Began, 2);
    EXPECT_EQ(take(), (Lines{"low:began"}));
}

TEST_F(InputTest, InputOffDropsNewTouchesAndKeysButEndsClaimedOnes) {
    auto scene = runScene();
    Probe p = probe("p", true);
    scene->addChild(p.node);
    int keys = 0;
    auto k = KeyListener::create();
    k->onPressed = [&](int) { ++keys; };
    p.node->addListener(k);
    touch(TouchEvent::Began, 1);
    App::get().setInputEnabled(false);
    touch(TouchEvent::Began, 2);
    key(kKeyBack, true);
    touch(TouchEvent::Moved, 1);
    touch(TouchEvent::Ended, 1);
    // Finger 2 began while input was off, so nobody claimed it and its end reaches no one.
    touch(TouchEvent::Ended, 2);
    EXPECT_EQ(take(), (Lines{"p:began", "p:moved", "p:ended"}));
    EXPECT_EQ(keys, 0);
    App::get().setInputEnabled(true);
    touch(TouchEvent::Began, 3);
    // A single line also shows that finger 2's start was dropped, not held back until input came
    // on again.
    EXPECT_EQ(take(), (Lines{"p:began"}));
}

TEST_F(InputTest, PushedSceneCancelsTheCoveredScenesTouchesUntilPopped) {
    auto below = runScene();
    Probe held = probe("held", true), endsOnly = probe("endsOnly", true);
    endsOnly.listener->onCancelled = nullptr;  // a listener without a cancel handler hears "ended"
    below->addChild(held.node);
    below->addChild(endsOnly.node);
    touch(TouchEvent::Began);
    take();
    auto cover = Scene::create();
    Probe onTop = probe("onTop", true);
    cover->addChild(onTop.node);
    App::get().pushScene(cover);
    // No step runs between the push and this check, so the cancelling happens inside pushScene. It
    // follows the touch order: endsOnly was added later and comes first.
    EXPECT_EQ(take(), (Lines{"endsOnly:ended", "held:cancelled"}));
    touch(TouchEvent::Ended);  // the finger that began below: already over
    touch(TouchEvent::Began, 2);
    EXPECT_EQ(take(), (Lines{"onTop:began"}));
    App::get().popScene();
    // Popping cancels in the same way: finger 2 was still held by the scene that goes.
    EXPECT_EQ(take(), (Lines{"onTop:cancelled"}));
    touch(TouchEvent::Began, 3);
    EXPECT_EQ(take(), (Lines{"endsOnly:began", "held:began"}));
}

TEST_F(InputTest, RemoveAllListenersLeavesOnlyLaterOnes) {
    auto scene = runScene();
    Probe old = probe("old", true);
    scene->addChild(old.node);
    int oldKeys = 0, newKeys = 0;
    auto oldKey = KeyListener::create();
    oldKey->onPressed = [&](int) { ++oldKeys; };
    old.node->addListener(oldKey);
    touch(TouchEvent::Began, 1);
    EXPECT_EQ(take(), (Lines{"old:began"}));
    App::get().removeAllListeners();
    Probe later = probe("later");
    scene->addChild(later.node);
    auto newKey = KeyListener::create();
    newKey->onPressed = [&](int) { ++newKeys; };
    // The same node takes a new listener after its old ones were forgotten, so the node itself is
    // not shut out.
    old.node->addListener(newKey);
    touch(TouchEvent::Ended, 1);
    touch(TouchEvent::Began, 2);
    key(kKeyBack, true);
    // The old probe had claimed finger 1 but gets neither "ended" nor "cancelled": forgetting a
    // listener drops its touch silently.
    EXPECT_EQ(take(), (Lines{"later:began"}));
    EXPECT_EQ(oldKeys, 0);
    EXPECT_EQ(newKeys, 1);
}

TEST_F(InputTest, BackKeyActsOncePerPressInTheTopSceneOnly) {
    auto below = runScene();
    std::vector<std::string> heard;
    // The local reference ends with the call, so the node is what keeps the listener.
    auto listen = [&](Node* n, const std::string& name) {
        auto k = KeyListener::create();
        k->onPressed = [&heard, name](int code) { heard.push_back(name + ":" + std::to_string(code)); };
        n->addListener(k);
    };
    listen(below.get(), "below");
    key(kKeyBack, true);
    key(kKeyBack, true, true);  // held down: the platform repeats it
    key(kKeyBack, true, true);
    key(kKeyBack, false);
    // Four key events give one line: the two repeats and the release do not call onPressed.
    EXPECT_EQ(heard, (Lines{"below:8"}));
    heard.clear();
    auto cover = Scene::create();
    auto inner = Node::create();
    cover->addChild(inner);
    listen(inner.get(), "cover");
    App::get().pushScene(cover);
    key(kKeyBack, true);
    key(kKeyBack, false);
    App::get().popScene();
    key(kKeyBack, true);
    // The covered scene misses the press made while the other lay on top, and hears the next one
    // after the pop.
    EXPECT_EQ(heard, (Lines{"cover:8", "below:8"}));
}

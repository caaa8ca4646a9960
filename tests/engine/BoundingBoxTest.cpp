// A node keeps its box between changes, since flames test every creature's box many times a
// frame. Whatever moves, turns, scales, skews, resizes or re-anchors the node gives the box a
// node in that state has from the start; so does an action moving it.
#include <gtest/gtest.h>

#include <functional>

#include "Actions.h"
#include "EngineFixture.h"
#include "Node.h"

using namespace engine;

namespace {

class BoundingBoxTest : public EngineTest {};

void expectSameBox(const Rect& a, const Rect& b, const char* what) {
    EXPECT_FLOAT_EQ(a.origin.x, b.origin.x) << what;
    EXPECT_FLOAT_EQ(a.origin.y, b.origin.y) << what;
    EXPECT_FLOAT_EQ(a.size.width, b.size.width) << what;
    EXPECT_FLOAT_EQ(a.size.height, b.size.height) << what;
}

TEST_F(BoundingBoxTest, TheKeptBoxFollowsEveryChange) {
    struct Case {
        const char* what;
        std::function<void(Node&)> change;
    };
    const Case cases[] = {
        {"position", [](Node& n) { n.setPosition(300, -20); }},
        {"scale", [](Node& n) { n.setScale(-1.5f, 0.5f); }},
        {"rotation", [](Node& n) { n.setRotation(33); }},
        {"skew", [](Node& n) { n.setSkew(10, -5); }},
        {"size", [](Node& n) { n.setSize(Size(7, 90)); }},
        {"anchor", [](Node& n) { n.setAnchor(Vec2(0, 1)); }},
        {"anchor ignored", [](Node& n) { n.setIgnoreAnchorForPosition(true); }},
    };
    auto start = [](Node& n) {
        n.setSize(Size(40, 20));
        n.setAnchor(Vec2(0.5f, 0.5f));
        n.setPosition(100, 50);
    };
    for (const Case& c : cases) {
        Ptr<Node> fresh = Node::create();
        start(*fresh);
        c.change(*fresh);
        // The transform brought up to date before the box is asked for must not hide the change.
        for (bool transformFirst : {false, true}) {
            Ptr<Node> kept = Node::create();
            start(*kept);
            kept->boundingBox();  // kept from here on
            c.change(*kept);
            if (transformFirst) kept->localTransform();
            expectSameBox(kept->boundingBox(), fresh->boundingBox(), c.what);
        }
    }
}

TEST_F(BoundingBoxTest, AMovingNodesBoxMovesWithIt) {
    Ptr<Scene> scene = runScene();
    Ptr<Node> n = Node::create();
    n->setSize(Size(10, 10));
    scene->addChild(n);
    const float before = n->boundingBox().origin.x;
    n->run(MoveBy(1.0f, Vec2(60, 0)));
    frames(30);
    EXPECT_NEAR(n->boundingBox().origin.x, before + 30, 1e-3);
}

}  // namespace

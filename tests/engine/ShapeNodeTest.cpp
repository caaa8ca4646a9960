/*
 * Draws filled shapes in a running scene and judges them by single pixels read back after one
 * frame is stepped and drawn. Each probe is a point in the shape's own coordinates plus the node's
 * position.
 */
#include "ShapeNode.h"

#include <vector>

#include "PixelFixture.h"

using namespace engine;

using ShapeNodeTest = PixelTest;

TEST_F(ShapeNodeTest, ConcavePolygonsFillInEitherDirection) {
    // An L whose notch must stay empty, given anticlockwise and clockwise.
    std::vector<Vec2> ell = {{0, 0}, {200, 0}, {200, 60}, {60, 60}, {60, 200}, {0, 200}};
    for (bool reversed : {false, true}) {
        App::get().reset();
        auto scene = runScene();
        auto shape = ShapeNode::create();
        std::vector<Vec2> pts = ell;
        // Same outline, opposite winding, so the probes below hold for both passes.
        if (reversed) pts.assign(ell.rbegin(), ell.rend());
        shape->addPolygon(pts, {0, 255, 0, 255});
        shape->setPosition(100, 100);
        scene->addChild(shape);
        frames(1);
        drawFrame();
        // With the node at (100, 100) this is (150, 30) within the L; the notch probe is (120,
        // 120), beyond both arms.
        EXPECT_TRUE(near(at(250, 130), 0, 255, 0)) << reversed;  // foot
        EXPECT_TRUE(near(at(130, 250), 0, 255, 0)) << reversed;  // upright
        EXPECT_TRUE(near(at(220, 220), 0, 0, 0)) << reversed;    // notch
        EXPECT_TRUE(near(at(310, 130), 0, 0, 0)) << reversed;    // past the foot
    }
}

TEST_F(ShapeNodeTest, RectByCentreTakesTheNodesColourAndOpacity) {
    auto scene = runScene();
    auto shape = ShapeNode::create();
    shape->addRect({0, 0}, {100, 50}, {255, 255, 255, 255});
    shape->addPolygon({{0, 0}, {10, 10}}, {255, 0, 0, 255});  // too few points: ignored
    shape->setPosition(480, 320);
    shape->setColor({255, 0, 0});
    shape->setOpacity(128);
    scene->addChild(shape);
    frames(1);
    drawFrame();
    EXPECT_EQ(shape->shapes().size(), 1u);
    // White tinted red at opacity 128 over black leaves 128, 0, 0.
    EXPECT_TRUE(near(at(480, 320), 128, 0, 0, 3)) << at(480, 320);
    // The rect spans x 430 to 530 and y 295 to 345: this probe is 2 inside both edges, the next
    // two are 2 outside one.
    EXPECT_TRUE(near(at(528, 343), 128, 0, 0, 3)) << at(528, 343);
    EXPECT_TRUE(near(at(532, 320), 0, 0, 0)) << at(532, 320);
    EXPECT_TRUE(near(at(480, 347), 0, 0, 0)) << at(480, 347);
}

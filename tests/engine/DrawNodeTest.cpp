#include "DrawNode.h"

#include "ColorLayer.h"
#include "PixelFixture.h"

using namespace engine;

using DrawNodeTest = PixelTest;

TEST_F(DrawNodeTest, CallbackTrianglesDrawInNodeSpaceAndInTheirPlace) {
    // A ribbon piece like the finger trail: white along the centre line, yellow at the edges,
    // drawn at z 5 over a blue layer (z 1) and under an upright green strip (z 10).
    auto scene = runScene();
    scene->addChild(ColorLayer::create({0, 0, 255, 255}), 1);
    auto strip = ColorLayer::create({0, 255, 0, 255}, 20, 640);
    strip->setPosition(300, 0);
    scene->addChild(strip, 10);
    int calls = 0;
    auto trail = DrawNode::create([&](DrawNode& n) {
        ++calls;
        const Color4B white{255, 255, 255, 255}, yellow{255, 255, 0, 255};
        // In node space: the centre line along y = 0 from x = 0 to 200, edges 40 away.
        n.addTriangle({{0, 0}, white}, {{200, 0}, white}, {{0, 40}, yellow});
        n.addTriangle({{0, 40}, yellow}, {{200, 0}, white}, {{200, 40}, yellow});
        n.addTriangle({{0, 0}, white}, {{200, -40}, yellow}, {{200, 0}, white});
        n.addTriangle({{0, 0}, white}, {{0, -40}, yellow}, {{200, -40}, yellow});
    });
    trail->setPosition(200, 310);
    trail->setScale(2);  // x 200..600, y 230..390
    scene->addChild(trail, 5);
    frames(1);
    drawFrame();
    drawFrame("draw_node");
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(trail->triangleCount(), 4u);  // rebuilt, not piled up
    EXPECT_TRUE(near(at(310, 310), 0, 255, 0)) << at(310, 310);          // under the strip
    EXPECT_TRUE(near(at(400, 312), 255, 255, 255, 20)) << at(400, 312);  // near the centre line
    EXPECT_TRUE(near(at(400, 386), 255, 255, 0, 20)) << at(400, 386);    // near the top edge
    EXPECT_TRUE(near(at(400, 234), 255, 255, 0, 20)) << at(400, 234);    // near the bottom edge
    EXPECT_TRUE(near(at(620, 310), 0, 0, 255)) << at(620, 310);          // past its end
}

TEST_F(DrawNodeTest, WithoutCallbackTrianglesStayAndFadeWithTheNode) {
    auto scene = runScene();
    auto n = DrawNode::create();
    n->addTriangles({{{0, 0}, {255, 0, 0, 255}}, {{300, 0}, {255, 0, 0, 255}}, {{0, 300}, {255, 0, 0, 255}},
                     {{0, 0}, {0, 0, 0, 255}}});  // the lone fourth point is ignored
    n->setOpacity(128);
    scene->addChild(n);
    frames(1);
    drawFrame();
    drawFrame();
    EXPECT_EQ(n->triangleCount(), 1u);
    EXPECT_TRUE(near(at(50, 50), 128, 0, 0, 3)) << at(50, 50);
    EXPECT_TRUE(near(at(250, 250), 0, 0, 0)) << at(250, 250);
}

// The appearance decisions the game relies on: colour multiplies the picture, opacity cascades
// to children (colour does not, unless asked), fades start from the current opacity.
#include "Actions.h"
#include "ColorLayer.h"
#include "PixelFixture.h"

using namespace engine;

using AppearanceTest = PixelTest;

TEST_F(AppearanceTest, ColourMultipliesAndOpacityCascades) {
    auto scene = runScene();
    scene->addChild(ColorLayer::create({0, 0, 0, 255}), -10);
    // A parent at half opacity: its children show at half opacity over black (opacity
    // cascades), in their own colours (colour does not cascade by default).
    auto parent = Node::create();  // draws nothing itself
    parent->setSize({200, 200});
    parent->setPosition(100, 100);
    scene->addChild(parent);
    auto tinted = ColorLayer::create({255, 0, 0, 255}, 50, 50);
    tinted->setPosition(0, 0);
    parent->addChild(tinted);
    auto child = ColorLayer::create({255, 255, 255, 255}, 50, 50);
    child->setPosition(100, 100);
    parent->addChild(child);
    parent->setOpacity(128);
    drawFrame("appearance");
    Color4B c = at(225, 225);  // the child: white at half opacity over black
    EXPECT_TRUE(near(c, 128, 128, 128, 10)) << c;
    Color4B r = at(120, 120);  // the red child, also halved
    EXPECT_TRUE(near(r, 128, 0, 0, 10)) << r;

    parent->setCascadeOpacity(false);
    parent->setCascadeColor(true);
    parent->setColor({255, 0, 0});
    drawFrame();
    Color4B w = at(225, 225);  // now full opacity and tinted red by the parent
    EXPECT_TRUE(near(w, 255, 0, 0, 10)) << w;
}

TEST_F(AppearanceTest, FadesStartFromTheCurrentOpacity) {
    auto scene = runScene();
    auto a = ColorLayer::create({255, 255, 255, 255}, 10, 10);
    auto b = ColorLayer::create({255, 255, 255, 255}, 10, 10);
    scene->addChild(a);
    scene->addChild(b);
    a->setOpacity(100);
    a->run(FadeIn(1));   // 100 → 255
    b->setOpacity(200);
    b->run(FadeOut(1));  // 200 → 0
    frames(30);
    EXPECT_NEAR(a->opacity(), 100 + (255 - 100) / 2, 3);
    EXPECT_NEAR(b->opacity(), 100, 3);
    frames(31);
    EXPECT_EQ(a->opacity(), 255);
    EXPECT_EQ(b->opacity(), 0);
}

// A dark veil keeps its opacity to itself: the board on it stays opaque.
TEST_F(AppearanceTest, ColourLayerVeilDoesNotFadeItsBoard) {
    auto scene = runScene();
    auto veil = ColorLayer::create({0, 0, 0, 255});
    veil->setOpacity(180);
    scene->addChild(veil);
    auto board = ColorLayer::create({255, 255, 255, 255}, 50, 50);
    board->setPosition(100, 100);
    veil->addChild(board);
    drawFrame();
    Color4B c = at(125, 125);
    EXPECT_TRUE(near(c, 255, 255, 255, 3)) << c;
}

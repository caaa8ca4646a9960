#include "ClipNode.h"

#include <vector>

#include "ColorLayer.h"
#include "PixelFixture.h"
#include "ShapeNode.h"
#include "Sprite.h"
#include "Texture.h"

using namespace engine;

using ClipNodeTest = PixelTest;

namespace {

constexpr Color4B kOpaque{255, 255, 255, 255};

// A white screen with a dark veil of the given opacity in an inverted clip node over it.
Ptr<ClipNode> veiledScene(const Ptr<ShapeNode>& holes, uint8_t veil) {
    auto scene = Scene::create();
    scene->addChild(ColorLayer::create({255, 255, 255, 255}));
    auto clip = ClipNode::create(holes);
    clip->setInverted(true);
    clip->addChild(ColorLayer::create({0, 0, 0, veil}));
    scene->addChild(clip, 1, 999);
    App::get().runScene(scene);
    return clip;
}

// A 200 × 120 window with corners rounded by 40: opaque inside, a band 10 wide at alpha 100
// along the straight part of the top edge, clear elsewhere.
Ptr<Texture> roundedWindow() {
    const int w = 200, h = 120, r = 40;
    std::vector<uint32_t> px(static_cast<size_t>(w * h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int cx = std::clamp(x, r, w - 1 - r), cy = std::clamp(y, r, h - 1 - r);
            bool inside = (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
            uint32_t a = !inside ? 0 : (y < 10 && x >= r && x < w - r) ? 100 : 255;
            px[static_cast<size_t>(y * w + x)] = 0xFFFFFF00u | a;
        }
    return Texture::fromPixels(w, h, px);
}

}  // namespace

TEST_F(ClipNodeTest, InvertedVeilWithTheBigBombHole) {
    auto hole = ShapeNode::create();
    hole->setPosition(480, 320);
    hole->addRect({-455, -225}, {-355, -225}, {-355, -310}, {-455, -310}, kOpaque);
    veiledScene(hole, 150);
    frames(1);
    drawFrame("clip_one_hole");
    const int dim = 255 * 105 / 255;
    struct Probe { int x, y; bool open; };
    for (Probe p : std::vector<Probe>{{75, 50, true}, {26, 11, true}, {124, 94, true}, {24, 50, false}, {126, 50, false},
                                      {75, 8, false}, {75, 97, false}, {480, 320, false}, {900, 600, false}}) {
        Color4B c = at(p.x, p.y);
        EXPECT_TRUE(p.open ? near(c, 255, 255, 255) : near(c, dim, dim, dim, 3)) << p.x << "," << p.y << " " << c;
    }
}

TEST_F(ClipNodeTest, InvertedVeilWithThreeHoles) {
    auto holes = ShapeNode::create();
    holes->setPosition(480, 320);
    struct Hole { Vec2 centre; Size size; };
    std::vector<Hole> list = {{{230, 600}, {340, 40}}, {{400, 545}, {90, 36}}, {{790, 600}, {320, 40}}};
    for (const Hole& h : list) holes->addRect(h.centre - Vec2(480, 320), h.size, kOpaque);
    veiledScene(holes, 220);
    frames(1);
    drawFrame("clip_three_holes");
    const int dim = 255 * 35 / 255;
    for (const Hole& h : list) {
        int cx = static_cast<int>(h.centre.x), cy = static_cast<int>(h.centre.y);
        int hw = static_cast<int>(h.size.width / 2), hh = static_cast<int>(h.size.height / 2);
        EXPECT_TRUE(near(at(cx, cy), 255, 255, 255)) << cx << "," << cy;
        EXPECT_TRUE(near(at(cx - hw + 2, cy + hh - 2), 255, 255, 255)) << "inner corner of " << cx;
        EXPECT_TRUE(near(at(cx - hw - 2, cy), dim, dim, dim, 3)) << "left of " << cx;
        EXPECT_TRUE(near(at(cx, cy + hh + 2), dim, dim, dim, 3)) << "above " << cx;
    }
    // Between the holes and far from them the veil stays.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{600, 600}, {400, 570}, {480, 100}})
        EXPECT_TRUE(near(at(x, y), dim, dim, dim, 3)) << x << "," << y;
}

TEST_F(ClipNodeTest, PictureStencilKeepsOnlyPixelsAboveTheThreshold) {
    // The lottery's reel window: clip node at (478, 276), the picture centred on it.
    struct Case { float threshold; bool bandShows; };
    for (Case k : {Case{0.5f, false}, Case{0.0f, true}}) {
        App::get().reset();
        auto scene = Scene::create();
        auto clip = ClipNode::create(Sprite::createWithTexture(roundedWindow()));
        clip->setAlphaThreshold(k.threshold);
        clip->setPosition(478, 276);
        auto content = Node::create();
        auto red = ColorLayer::create({255, 0, 0, 255}, 960, 640);
        red->setPosition(-478, -276);
        content->addChild(red);
        clip->addChild(content);
        scene->addChild(clip, 1);
        App::get().runScene(scene);
        frames(1);
        drawFrame(k.threshold > 0 ? "clip_picture" : "clip_picture_any_alpha");
        // The picture covers x 378..578, y 216..336; its top row is y 335.
        struct Probe { int x, y; bool red; };
        for (Probe p : std::vector<Probe>{{478, 276, true},
                                          {380, 276, true},   // left edge, straight part
                                          {478, 218, true},   // bottom edge
                                          {381, 219, false},  // lower-left corner, outside the rounding
                                          {576, 333, false},  // upper-right corner
                                          {395, 233, true},   // just inside the lower-left rounding
                                          {376, 276, false},
                                          {478, 340, false},
                                          {478, 330, k.bandShows}}) {  // the faint band along the top
            Color4B c = at(p.x, p.y);
            EXPECT_TRUE(p.red ? near(c, 255, 0, 0) : near(c, 0, 0, 0)) << k.threshold << " at " << p.x << "," << p.y << " " << c;
        }
    }
}

TEST_F(ClipNodeTest, TurnedShapeAndNestedClips) {
    // Outer clip: the left half of the screen. Inner: a diamond (a square turned 45°) inverted,
    // so the white content shows in the left half except in the diamond.
    auto scene = Scene::create();
    auto half = ShapeNode::create();
    half->addRect({240, 320}, {480, 640}, kOpaque);
    auto outer = ClipNode::create(half);
    auto diamond = ShapeNode::create();
    diamond->addRect({0, 0}, {100, 100}, kOpaque);
    diamond->setRotation(45);
    auto inner = ClipNode::create(diamond);
    inner->setInverted(true);
    inner->setPosition(480, 320);  // the diamond straddles the outer clip's edge
    inner->addChild(ColorLayer::create({255, 255, 255, 255}, 960, 640), 0);
    inner->children()[0]->setPosition(-480, -320);
    outer->addChild(inner);
    scene->addChild(outer);
    App::get().runScene(scene);
    frames(1);
    drawFrame("clip_nested");
    // No seams where the content's triangles are cut into the stencil's many row rectangles.
    int holes = 0;
    for (int y = 0; y < 640; ++y)
        for (int x = 0; x < 405; ++x) holes += !near(at(x, y), 255, 255, 255);
    EXPECT_EQ(holes, 0);
    // The diamond's half-diagonal is 70.7.
    struct Probe { int x, y; bool white; };
    for (Probe p : std::vector<Probe>{{100, 100, true},
                                      {470, 320, false},  // inside the diamond
                                      {420, 330, false},  // inside, near its left tip
                                      {420, 380, true},   // inside the square's box, outside the diamond
                                      {460, 375, true},   // likewise, near the upper corner of the box
                                      {500, 100, false},  // right half: the outer clip hides it
                                      {700, 320, false}}) {
        Color4B c = at(p.x, p.y);
        EXPECT_TRUE(p.white ? near(c, 255, 255, 255) : near(c, 0, 0, 0)) << p.x << "," << p.y << " " << c;
    }
}

TEST_F(ClipNodeTest, EmptyStencilHidesAllOrNothing) {
    for (bool inverted : {false, true}) {
        App::get().reset();
        auto scene = Scene::create();
        auto clip = ClipNode::create(inverted ? Ptr<Node>(ShapeNode::create()) : Ptr<Node>());
        clip->setInverted(inverted);
        clip->addChild(ColorLayer::create({0, 255, 0, 255}));
        scene->addChild(clip);
        App::get().runScene(scene);
        frames(1);
        drawFrame();
        EXPECT_TRUE(near(at(480, 320), 0, inverted ? 255 : 0, 0)) << inverted;
    }
}

TEST_F(ClipNodeTest, HiddenStencilPartsDoNotCount) {
    auto stencil = Node::create();
    auto left = ShapeNode::create();
    left->addRect({100, 320}, {100, 100}, kOpaque);
    auto right = ShapeNode::create();
    right->addRect({800, 320}, {100, 100}, kOpaque);
    right->setVisible(false);
    stencil->addChild(left);
    stencil->addChild(right);
    auto scene = Scene::create();
    auto clip = ClipNode::create(stencil);
    clip->addChild(ColorLayer::create({0, 255, 0, 255}));
    scene->addChild(clip);
    App::get().runScene(scene);
    frames(1);
    drawFrame();
    EXPECT_TRUE(near(at(100, 320), 0, 255, 0));
    EXPECT_TRUE(near(at(800, 320), 0, 0, 0));
}

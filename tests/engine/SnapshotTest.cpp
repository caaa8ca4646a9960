#include "Snapshot.h"

#include "ColorLayer.h"
#include "PixelFixture.h"
#include "Sprite.h"

using namespace engine;

using SnapshotTest = PixelTest;

namespace {
// A black scene with a red square in the lower-left corner and a blue one in the upper-right.
Ptr<Scene> markedScene(Ptr<ColorLayer>* red = nullptr) {
    auto s = Scene::create();
    auto r = ColorLayer::create({255, 0, 0, 255}, 100, 80);
    r->setPosition(20, 30);
    s->addChild(r);
    auto b = ColorLayer::create({0, 0, 255, 255}, 100, 80);
    b->setPosition(840, 540);
    s->addChild(b);
    if (red) *red = r;
    return s;
}
}  // namespace

TEST_F(SnapshotTest, FlippedSpriteShowsTheSceneUpright) {
    Ptr<ColorLayer> red;
    App::get().runScene(markedScene(&red));
    Ptr<Snapshot> shot = Snapshot::take();
    // Moving the square after the call must not change the picture.
    red->setPosition(500, 300);

    auto overlay = Scene::create();
    auto sprite = shot->sprite();
    sprite->setFlippedY(true);
    sprite->setPosition(480, 320);
    overlay->addChild(sprite, -100);
    App::get().replaceScene(overlay);
    frames(1);
    drawFrame("snapshot_flipped");

    EXPECT_TRUE(near(at(70, 70), 255, 0, 0)) << at(70, 70);
    EXPECT_TRUE(near(at(890, 580), 0, 0, 255)) << at(890, 580);
    EXPECT_TRUE(near(at(550, 340), 0, 0, 0)) << at(550, 340);
    // Just outside the red square's edges (x 20..120, y 30..110).
    EXPECT_TRUE(near(at(18, 70), 0, 0, 0)) << at(18, 70);
    EXPECT_TRUE(near(at(70, 112), 0, 0, 0)) << at(70, 112);
    EXPECT_TRUE(near(at(70, 108), 255, 0, 0)) << at(70, 108);
}

TEST_F(SnapshotTest, UnflippedSpriteShowsItUpsideDown) {
    App::get().runScene(markedScene());
    auto sprite = Snapshot::take()->sprite();
    sprite->setPosition(480, 320);
    auto overlay = Scene::create();
    overlay->addChild(sprite);
    App::get().replaceScene(overlay);
    frames(1);
    drawFrame();
    EXPECT_TRUE(near(at(70, 570), 255, 0, 0)) << at(70, 570);
    EXPECT_TRUE(near(at(70, 70), 0, 0, 0)) << at(70, 70);
}

TEST_F(SnapshotTest, OfAnyTreeAndWithoutARenderer) {
    auto tree = Node::create();
    auto green = ColorLayer::create({0, 255, 0, 255}, 960, 320);
    tree->addChild(green);
    Ptr<Snapshot> shot = Snapshot::take(tree.get());
    ASSERT_TRUE(shot->texture());
    EXPECT_EQ(shot->texture()->width(), 960);
    EXPECT_EQ(shot->texture()->height(), 640);

    // Without a renderer the snapshot has no picture, yet its sprite keeps the screen size.
    Renderer::close();
    Ptr<Snapshot> blind = Snapshot::take(tree.get());
    EXPECT_FALSE(blind->texture());
    EXPECT_EQ(blind->sprite()->size(), Size(960, 640));
}

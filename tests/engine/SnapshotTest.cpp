#include "Snapshot.h"

#include <SDL.h>

#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MG_LEAK_CHECKS 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define MG_LEAK_CHECKS 1
#endif
#if MG_LEAK_CHECKS
#include <sanitizer/lsan_interface.h>
#endif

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

namespace {
// Shows the snapshot on an overlay as the battle's boards do: flipped vertically, at z −100.
void showOnAnOverlay(const Ptr<Snapshot>& shot) {
    auto overlay = Scene::create();
    auto sprite = shot->sprite();
    sprite->setFlippedY(true);
    sprite->setPosition(480, 320);
    overlay->addChild(sprite, -100);
    App::get().replaceScene(overlay);
    App::get().step();
}

// The marked scene, upright, on the frame just drawn.
void expectTheMarkedSceneUpright() {
    auto at = [](int x, int y) { return Renderer::pixelAt(x, y); };
    auto near = [](Color4B c, int r, int g, int b) {
        return std::abs(c.r - r) <= 8 && std::abs(c.g - g) <= 8 && std::abs(c.b - b) <= 8;
    };
    EXPECT_TRUE(near(at(70, 70), 255, 0, 0)) << at(70, 70);
    EXPECT_TRUE(near(at(890, 580), 0, 0, 255)) << at(890, 580);
    EXPECT_TRUE(near(at(550, 340), 0, 0, 0)) << at(550, 340);
    // Just outside the red square's edges (x 20..120, y 30..110).
    EXPECT_TRUE(near(at(18, 70), 0, 0, 0)) << at(18, 70);
    EXPECT_TRUE(near(at(70, 112), 0, 0, 0)) << at(70, 112);
    EXPECT_TRUE(near(at(70, 108), 255, 0, 0)) << at(70, 108);
}
}  // namespace

TEST_F(SnapshotTest, FlippedSpriteShowsTheSceneUpright) {
    Ptr<ColorLayer> red;
    App::get().runScene(markedScene(&red));
    Ptr<Snapshot> shot = Snapshot::take();
    // Moving the square after the call must not change the picture.
    red->setPosition(500, 300);
    showOnAnOverlay(shot);
    drawFrame("snapshot_flipped");
    expectTheMarkedSceneUpright();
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

// On a renderer that draws on the graphics card the picture stays there: no copy of its
// pixels is read back or kept. SDL's offscreen display gives such a renderer (Mesa's GL)
// without a window system.
class SnapshotOnTheCardTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
#if MG_LEAK_CHECKS
        // The GL driver keeps allocations of its own until the process ends, in libraries
        // it unloads before the leak report could name them.
        __lsan_disable();
#endif
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        if (!Renderer::openWindow("snapshot", 960, 640) || Renderer::name() == "software")
            GTEST_SKIP() << "no renderer on the graphics card here: " << SDL_GetError();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Renderer::close();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        unsetenv("SDL_VIDEODRIVER");
#if MG_LEAK_CHECKS
        __lsan_enable();
#endif
    }
};

TEST_F(SnapshotOnTheCardTest, KeepsNoPixelsAndAFlippedSpriteShowsTheSceneUpright) {
    Ptr<ColorLayer> red;
    App::get().runScene(markedScene(&red));
    Ptr<Snapshot> shot = Snapshot::take();
    ASSERT_TRUE(shot->texture());
    EXPECT_FALSE(shot->texture()->holdsPixels());
    red->setPosition(500, 300);
    showOnAnOverlay(shot);
    Renderer::drawFrame();
    expectTheMarkedSceneUpright();
}

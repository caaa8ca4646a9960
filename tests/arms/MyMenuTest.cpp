// The game's touch menu: presses in lists, the top strip, the prop bar's press on touch-down,
// and a press whose callback frees the menu.
#include <gtest/gtest.h>

#include "../engine/EngineFixture.h"
#include "App.h"
#include "Input.h"
#include "MenuItem.h"
#include "MyMenu.h"

namespace {

using engine::Vec2;

// The scene and button are members so that a test can reach them after menuWithButtonAt returns.
// The helper may be called several times in one test, each time with a new scene, but it does not
// reset the counters; tests that loop over cases set them back to zero themselves.
class MyMenuTest : public EngineTest {
protected:
    // A 100 × 60 button centred on `at` in its own menu, counting its presses; the scene
    // also has a layer below that records the touches it hears.
    engine::Ptr<MyMenu> menuWithButtonAt(Vec2 at) {
        scene = runScene();
        auto below = engine::Layer::create();
        auto heard = engine::TouchListener::create(true);
        heard->onBegan = [this](engine::Touch&) {
            ++belowHeard;
            return true;
        };
        below->addListener(heard);
        scene->addChild(below, 0);
        button = engine::make<engine::MenuItem>();
        button->setSize({100, 60});
        button->setPosition(at);
        button->setCallback([this](engine::Node*) { ++presses; });
        auto menu = MyMenu::create(button);
        // MyMenu::create leaves the menu at (480, 320), as the first test expects. Moving it to
        // the origin makes `at` both the button's place in the menu and the point to touch.
        menu->setPosition(0, 0);
        scene->addChild(menu, 10);
        return menu;
    }
    void touch(engine::TouchEvent::Phase phase, Vec2 at) {
        // Queuing alone does nothing visible; the frame that follows handles the event, so a test
        // can check its effect as soon as touch() returns.
        engine::App::get().queueTouch({phase, 1, at});
        frames(1);
    }

    engine::Ptr<engine::Scene> scene;
    engine::Ptr<engine::MenuItem> button;
    int presses = 0;
    int belowHeard = 0;
};

TEST_F(MyMenuTest, SetsItselfUpOverTheWholeWindow) {
    auto menu = menuWithButtonAt({480, 300});
    // The default position is checked on an untouched menu, since the helper has already moved its
    // own to the origin.
    auto fresh = MyMenu::create(engine::make<engine::MenuItem>());
    EXPECT_EQ(fresh->position(), Vec2(480, 320));
    EXPECT_EQ(fresh->size().width, 960);
    EXPECT_TRUE(fresh->ignoresAnchorForPosition());
    EXPECT_TRUE(fresh->cascadesColor());
    EXPECT_FALSE(menu->listMode());
    EXPECT_FALSE(menu->battleMode());
}

TEST_F(MyMenuTest, ListPressesOnlyWhenTheFingerMovedAtMostFivePoints) {
    struct Case {
        Vec2 drag;
        int presses;
    };
    // The limit holds for each axis, not for the length of the drag: (-5, 5) is about 7.1 points
    // long and still presses, while 6 points along one axis do not.
    for (const Case c : {Case{{0, 0}, 1}, Case{{5, 0}, 1}, Case{{-5, 5}, 1}, Case{{6, 0}, 0}, Case{{0, -6}, 0}}) {
        auto menu = menuWithButtonAt({480, 300});
        menu->setShopOrStage(true);
        presses = 0;
        touch(engine::TouchEvent::Began, {480, 300});
        EXPECT_TRUE(button->isSelected());
        touch(engine::TouchEvent::Moved, Vec2(480, 300) + c.drag);
        touch(engine::TouchEvent::Ended, Vec2(480, 300) + c.drag);
        EXPECT_EQ(presses, c.presses) << c.drag.x << "," << c.drag.y;
        EXPECT_FALSE(button->isSelected());
        EXPECT_FALSE(menu->isTracking());
    }
}

TEST_F(MyMenuTest, ListLeavesTheTopStripToTheScreenBehind) {
    // The button is 60 high, so a touch at its centre lies well inside it in both rounds. Only the
    // height of the touch differs: 413 presses, 414 already belongs to the strip.
    for (const float y : {413.0f, 414.0f}) {
        auto menu = menuWithButtonAt({480, y});
        menu->setShopOrStage(true);
        presses = belowHeard = 0;
        touch(engine::TouchEvent::Began, {480, y});
        touch(engine::TouchEvent::Ended, {480, y});
        EXPECT_EQ(presses, y < 414 ? 1 : 0) << y;
        // The menu never swallows: the layer below hears the touch either way.
        EXPECT_EQ(belowHeard, 1) << y;
    }
}

TEST_F(MyMenuTest, BattleModeFiresOnTouchDownAndIgnoresTheRest) {
    auto menu = menuWithButtonAt({880, 535});
    menu->setGame();
    touch(engine::TouchEvent::Began, {880, 535});
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(button->isSelected());
    touch(engine::TouchEvent::Moved, {600, 300});
    // The finger comes back to the button before it lifts, so a release that counted as a press
    // would raise the count to 2.
    touch(engine::TouchEvent::Ended, {880, 535});
    EXPECT_EQ(presses, 1);
    EXPECT_FALSE(menu->isTracking());
    EXPECT_EQ(belowHeard, 1);
}

TEST_F(MyMenuTest, PressThatFreesItsMenuIsSafe) {
    auto menu = menuWithButtonAt({480, 300});
    menu->setShopOrStage(true);
    MyMenu* raw = menu.get();
    // Starts as true so that the check below also fails if the callback never runs. The menu must
    // have stopped tracking before it calls out, as it may not exist afterwards.
    bool wasTracking = true;
    button->setCallback([&](engine::Node*) {
        wasTracking = raw->isTracking();
        raw->removeFromParent();  // a list reload drops the old cells
    });
    // Gives up the test's own hold on the menu, so that removeFromParent in the callback can free
    // it in the middle of its touch handling.
    menu = nullptr;
    touch(engine::TouchEvent::Began, {480, 300});
    touch(engine::TouchEvent::Ended, {480, 300});
    EXPECT_FALSE(wasTracking);
    // Only the layer below is left in the scene.
    EXPECT_EQ(scene->children().size(), 1u);
}

TEST_F(MyMenuTest, CancelOnlyUnselects) {
    auto menu = menuWithButtonAt({480, 300});
    touch(engine::TouchEvent::Began, {480, 300});
    // The cancel comes at the button's centre, so the phase alone, not the place, keeps it from
    // pressing.
    touch(engine::TouchEvent::Cancelled, {480, 300});
    EXPECT_EQ(presses, 0);
    EXPECT_FALSE(button->isSelected());
    EXPECT_FALSE(menu->isTracking());
}

TEST_F(MyMenuTest, HiddenOrDisabledMenuClaimsNothing) {
    for (int variant = 0; variant < 3; ++variant) {
        auto menu = menuWithButtonAt({480, 300});
        presses = 0;
        if (variant == 0) menu->setVisible(false);
        if (variant == 1) menu->setEnabled(false);
        // Here the menu itself stays visible and enabled, and only its parent is hidden. It has to
        // leave the scene before it can get the new parent; the local pointer keeps it alive in
        // between.
        if (variant == 2) {
            auto holder = engine::Node::create();
            menu->removeFromParent();
            holder->addChild(menu);
            holder->setVisible(false);
            scene->addChild(holder, 10);
        }
        touch(engine::TouchEvent::Began, {480, 300});
        touch(engine::TouchEvent::Ended, {480, 300});
        EXPECT_EQ(presses, 0) << variant;
        EXPECT_FALSE(menu->isTracking()) << variant;
    }
}

}  // namespace

// Picture items (which picture shows in which state, the item's size, missing pictures) and
// toggles (the index flips before the callback, the shape follows the shown sub-item).
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "Frame.h"
#include "ImageItem.h"
#include "Menu.h"
#include "Sprite.h"
#include "ToggleItem.h"

using namespace engine;

namespace {

// Puts four named frames in the cache and an empty menu in a running scene. The frames have no
// texture, only rectangles, and each has its own size, so an item's size tells which picture it
// shows: 110 × 44 can only be mi-down.
class MenuItemTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        struct Picture {
            const char* name;
            float w, h;
        };
        for (const Picture& p : {Picture{"mi-normal", 100, 40}, Picture{"mi-down", 110, 44}, Picture{"mi-off", 90, 36},
                                 Picture{"mi-big", 200, 100}})
            FrameCache::add(make<Frame>(Ptr<Texture>(), Rect(0, 0, p.w, p.h), p.name));
        scene = runScene();
        menu = Menu::create();
        scene->addChild(menu);
    }
    // Both phases are queued before the single step, so press and release are handled in the same
    // frame.
    void tap(Vec2 at) {
        App::get().queueTouch({TouchEvent::Began, 1, at});
        App::get().queueTouch({TouchEvent::Ended, 1, at});
        App::get().step();
    }
    // The tag of the only visible picture among the item's children, or 0.
    static int shownTag(const Node& item) {
        // Turns to -1 once a second visible child is found, so two pictures shown together fail a
        // check for 1, 2 or 3. It counts on nonzero tags: a lone visible child tagged 0 looks like
        // none.
        int tag = 0;
        for (const auto& c : item.children())
            if (c->visible()) tag = tag ? -1 : c->tag();
        return tag;
    }

    Ptr<Scene> scene;
    Ptr<Menu> menu;
};

}  // namespace

TEST_F(MenuItemTest, ImageItemShowsThePictureOfItsState) {
    struct Case {
        const char* name;
        bool withSelected, withDisabled;
    };
    const Case cases[] = {
        {"normal only", false, false},
        {"with selected", true, false},
        {"with disabled", false, true},
        {"with both", true, true},
    };
    const Color3B red{255, 0, 0};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh sprites for each case, since the item takes them as children and changes their
        // colour.
        auto normal = Sprite::createWithFrameName("mi-normal");
        normal->setColor(red);
        auto item = ImageItem::create(normal, c.withSelected ? Sprite::createWithFrameName("mi-down") : nullptr,
                                      c.withDisabled ? Sprite::createWithFrameName("mi-off") : nullptr);
        // The item must hold the very sprite passed in, not a copy, because the colour checks
        // below read normal directly.
        ASSERT_EQ(item->child(ImageItem::kNormalTag), normal.get());
        EXPECT_EQ(shownTag(*item), 1);
        EXPECT_EQ(item->size(), Size(100, 40));

        item->select();
        EXPECT_EQ(shownTag(*item), c.withSelected ? 2 : 1);
        EXPECT_EQ(item->size(), c.withSelected ? Size(110, 44) : Size(100, 40));
        if (c.withSelected) {
            EXPECT_EQ(normal->color(), red);
        } else {  // pressed look: the normal picture, darker but the same hue
            // Red starts at 255 and must land between 128 and 254 while green stays at 0, so the
            // pressed look has to scale the picture's own colour and not lay a grey over it.
            EXPECT_LT(normal->color().r, 255);
            EXPECT_GT(normal->color().r, 127);
            EXPECT_EQ(normal->color().g, 0);
        }
        item->unselect();
        EXPECT_EQ(shownTag(*item), 1);
        // The tint from before the press has to come back, not a fixed default colour.
        EXPECT_EQ(normal->color(), red);

        item->setEnabled(false);
        EXPECT_EQ(shownTag(*item), c.withDisabled ? 3 : 1);
        // Without a disabled picture the normal one stays in view and keeps the item at 100 × 40.
        EXPECT_EQ(item->size(), c.withDisabled ? Size(90, 36) : Size(100, 40));
        item->setEnabled(true);
        EXPECT_EQ(shownTag(*item), 1);
        EXPECT_EQ(item->size(), Size(100, 40));
    }
}

TEST_F(MenuItemTest, ImageItemIsTheSizeOfItsScaledPictureAndFollowsFrameChanges) {
    auto picture = Sprite::createWithFrameName("mi-normal");
    picture->setScale(1.5f);
    auto item = ImageItem::create(picture);
    item->setPosition(300, 300);  // centred: covers 225..375 × 270..330
    menu->addChild(item);
    // A caption inside the button neither changes its size nor hides when it is pressed.
    auto caption = Sprite::createWithFrameName("mi-big");
    item->addChild(caption);
    // Pressing must switch only the item's state pictures; switching all children would leave the
    // caption hidden.
    item->select();
    item->unselect();
    EXPECT_TRUE(caption->visible());
    EXPECT_EQ(item->size(), Size(150, 60));
    // (370, 325) lies in the scaled rectangle but outside the 250..350 × 280..320 of the unscaled
    // picture; (380, 300) is 5 past the right edge.
    EXPECT_EQ(menu->itemAt({370, 325}), item.get());
    EXPECT_EQ(menu->itemAt({380, 300}), nullptr);
    // A new frame for the picture with tag 1 (a box's lid opening): 300 × 150 once refreshed.
    static_cast<Sprite*>(item->child(ImageItem::kNormalTag))->setFrameName("mi-big");
    // The frame was changed on the sprite, not through the item, so the item is told to measure
    // again: 200 × 100 at the kept scale of 1.5. Centred on (300, 300) that covers 150..450 ×
    // 225..375, with (440, 370) inside.
    item->refresh();
    EXPECT_EQ(item->size(), Size(300, 150));
    EXPECT_EQ(menu->itemAt({440, 370}), item.get());
}

TEST_F(MenuItemTest, MissingPicturesLeaveAnEmptyItemOrFallBackToTheNormalOne) {
    struct Case {
        const char* name;
        Ptr<ImageItem> item;
        Size size;
    };
    const Case cases[] = {
        {"missing selected frame", ImageItem::fromFrames("mi-normal", "mi-missing"), {100, 40}},
        {"missing disabled frame", ImageItem::fromFrames("mi-normal", "", "mi-missing"), {100, 40}},
        {"missing normal frame", ImageItem::fromFrames("mi-missing"), {0, 0}},
        {"missing files", ImageItem::fromFiles("mi-missing.png", "mi-missing-down.png"), {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's item sat at the same point and would answer the hit test in place of
        // an item that has no size.
        menu->removeAllChildren();
        c.item->setPosition(480, 320);
        menu->addChild(c.item);
        // A missing normal frame still leaves a child with the normal tag, so code that fetches
        // the picture by tag gets an object.
        ASSERT_NE(c.item->child(ImageItem::kNormalTag), nullptr);
        c.item->select();
        EXPECT_EQ(shownTag(*c.item), 1);
        c.item->unselect();
        c.item->setEnabled(false);
        EXPECT_EQ(shownTag(*c.item), 1);
        c.item->setEnabled(true);
        EXPECT_EQ(c.item->size(), c.size);
        // An item of size 0 × 0 covers no point, not even its own position.
        EXPECT_EQ(menu->itemAt({480, 320}), c.size.width > 0 ? c.item.get() : nullptr);
    }
}

TEST_F(MenuItemTest, ToggleFlipsBeforeItsCallback) {
    std::vector<int> seen;
    // Declared before it is created, because the callback captures the variable by reference and
    // reads it when a tap comes.
    Ptr<ToggleItem> toggle;
    toggle = ToggleItem::create({ImageItem::fromFrames("mi-normal"), ImageItem::fromFrames("mi-normal"),
                                 ImageItem::fromFrames("mi-normal")},
                                [&](Node* sender) {
                                    EXPECT_EQ(sender, toggle.get());
                                    seen.push_back(toggle->selectedIndex());
                                });
    toggle->setPosition(480, 320);
    menu->addChild(toggle);
    for (int i = 0; i < 4; ++i) tap({480, 320});
    // From index 0, four taps give 1, 2, then 0 and 1 again. A callback run before the flip would
    // have recorded 0, 1, 2, 0.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
    // Only the shown sub-item is in the tree.
    ASSERT_EQ(toggle->children().size(), 1u);
    EXPECT_EQ(toggle->children()[0].get(), toggle->selectedItem());
    // Setting the index never calls back; indexes outside the sub-items are ignored.
    toggle->setSelectedIndex(2);
    // With three sub-items, 3 is one past the end and -1 is before the start, so the index stays
    // at 2.
    toggle->setSelectedIndex(3);
    toggle->setSelectedIndex(-1);
    EXPECT_EQ(toggle->selectedIndex(), 2);
    EXPECT_EQ(seen.size(), 4u);
    // A callback that keeps the toggle where it was.
    toggle->setCallback([&](Node*) { toggle->setSelectedIndex(2); });
    // The tap flips 2 to 0, then the callback sets it back to 2. There is no recursion, as setting
    // the index doesn't call back.
    tap({480, 320});
    EXPECT_EQ(toggle->selectedIndex(), 2);
}

TEST_F(MenuItemTest, ToggleTakesTheShapeOfTheShownSubItem) {
    // Off: a 100 × 40 picture at scale 1.5 (150 × 60). On: a 200 × 100 item at scale 1.5 with
    // its centre anchor (300 × 150), and a bigger pressed picture.
    auto offPicture = Sprite::createWithFrameName("mi-normal");
    offPicture->setScale(1.5f);
    auto on = ImageItem::fromFrames("mi-big", "mi-down");
    on->setScale(1.5f);
    auto toggle = ToggleItem::create({ImageItem::create(offPicture), on});
    toggle->setPosition(480, 320);
    menu->addChild(toggle);
    struct Case {
        int index;
        Size size;
        Vec2 inside, outside;
    };
    // The toggle is centred on (480, 320), so off covers 405..555 × 290..350 and on covers
    // 330..630 × 245..395. The first outside point, (600, 320), lies within the on shape, which
    // catches a toggle sized for its largest sub-item.
    const Case cases[] = {
        {0, {150, 60}, {550, 345}, {600, 320}},
        {1, {300, 150}, {625, 390}, {480, 400}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        toggle->setSelectedIndex(c.index);
        EXPECT_EQ(toggle->size(), c.size);
        // The on item has a centre anchor and its own scale, so the toggle must place it in such a
        // way that its box still starts at the toggle's origin.
        EXPECT_EQ(toggle->selectedItem()->boundingBox().origin, Vec2(0, 0));  // drawn where it is hit
        EXPECT_EQ(menu->itemAt(c.inside), toggle.get());
        EXPECT_EQ(menu->itemAt(c.outside), nullptr);
    }
    toggle->select();  // the on item's pressed picture: 110 × 44 at scale 1.5
    EXPECT_EQ(toggle->size(), Size(165, 66));
    toggle->unselect();
    // The release brings back the normal picture and with it the earlier shape, though the index
    // stayed at 1 throughout.
    EXPECT_EQ(toggle->size(), Size(300, 150));
}

TEST_F(MenuItemTest, TogglePassesPressedAndEnabledToItsSubItems) {
    std::vector<std::string> calls;
    // This sub-item has a callback of its own to show that a tap on the toggle doesn't run it.
    auto off = ImageItem::fromFrames("mi-normal", [&](Node*) { calls.push_back("sub"); });
    auto on = ImageItem::fromFrames("mi-normal");
    auto toggle = ToggleItem::create({off, on}, [&](Node*) { calls.push_back("toggle"); });
    toggle->setPosition(480, 320);
    menu->addChild(toggle);

    toggle->select();
    EXPECT_TRUE(off->isSelected());
    toggle->setSelectedIndex(1);  // the finger is still on the toggle
    // The press moves along with the index. If off were not released here, it would still look
    // pressed the next time it is shown.
    EXPECT_FALSE(off->isSelected());
    EXPECT_TRUE(on->isSelected());
    toggle->unselect();
    EXPECT_FALSE(on->isSelected());

    toggle->setEnabled(false);
    // At index 1 off is not on show, yet it is disabled too, so a later change of index can't
    // bring up an enabled sub-item.
    EXPECT_FALSE(off->enabled());
    EXPECT_FALSE(on->enabled());
    tap({480, 320});
    // The tap goes through the menu, while activate() goes straight to the item; a disabled toggle
    // must ignore both.
    toggle->activate();
    EXPECT_EQ(toggle->selectedIndex(), 1);
    EXPECT_TRUE(calls.empty());

    toggle->setEnabled(true);
    tap({480, 320});
    EXPECT_EQ(toggle->selectedIndex(), 0);
    EXPECT_EQ(calls, std::vector<std::string>{"toggle"});
}

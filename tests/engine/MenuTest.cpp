// The menu's touch handling: claiming, following the finger, firing on release, swallowing,
// hit tests through item transforms, overlapping items and callbacks that tear things down.
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "Frame.h"
#include "ImageItem.h"
#include "Menu.h"
#include "Sprite.h"

using namespace engine;

namespace {

// With 100 × 40 buttons, A covers 150..250 × 80..120 and B covers 350..450 × 80..120. kOff is
// outside both, and the gap between A and B lets a finger jump from one to the other.
constexpr Vec2 kOnA{200, 100}, kOnB{400, 100}, kOff{300, 300};

// Scene → below (a listener that records what reaches it) and holder → menu → items A and B,
// both 100 × 40 buttons centred on kOnA and kOnB.
class MenuTest : public EngineTest {
public:
    // The frame is added once here and not in rebuild(), which relies on the cache keeping it when
    // App is reset.
    void SetUp() override {
        EngineTest::SetUp();
        FrameCache::add(make<Frame>(Ptr<Texture>(), Rect(0, 0, 100, 40), "menutest-button"));
        build();
    }
    // A fresh App and tree, for the next case of a table.
    void rebuild() {
        // The reset comes before the new tree is built, since build() starts a scene in App. The
        // fixture's pointers still hold the old nodes until build() overwrites them.
        App::get().reset();
        fired.clear();
        belowHeard = 0;
        build();
    }
    void build() {
        // below goes into the scene before holder, so the menu lies over it and hears a touch
        // first. What the menu swallows never gets to below.
        scene = runScene();
        auto below = Node::create();
        auto l = TouchListener::create(false);
        // Counts the touch and returns false, so below claims nothing and doesn't hear the later
        // phases. One tap therefore adds at most 1 to belowHeard.
        l->onBegan = [this](Touch&) {
            ++belowHeard;
            return false;
        };
        below->addListener(l);
        scene->addChild(below);
        holder = Node::create();
        scene->addChild(holder);
        menu = Menu::create();
        holder->addChild(menu);
        a = button("A", kOnA);
        b = button("B", kOnB);
    }
    // Adds the button to the fixture's menu unless another is given. The callback owns a copy of
    // the name and appends it to fired, so fired lists the buttons in the order they went off.
    Ptr<ImageItem> button(const std::string& name, Vec2 at, Menu* into = nullptr) {
        auto item = ImageItem::fromFrames("menutest-button", [this, name](Node*) { fired.push_back(name); });
        item->setPosition(at);
        (into ? into : menu.get())->addChild(item);
        return item;
    }
    // Steps after each event, so a test can look at the pressed state between two phases of the
    // same touch.
    void touch(TouchEvent::Phase phase, Vec2 at, int id = 1) {
        App::get().queueTouch({phase, id, at});
        App::get().step();
    }
    void tap(Vec2 at, int id = 1) {
        touch(TouchEvent::Began, at, id);
        touch(TouchEvent::Ended, at, id);
    }
    // "A", "B", "AB" or "" for the items that look pressed now.
    std::string pressed() const { return std::string(a->isSelected() ? "A" : "") + (b->isSelected() ? "B" : ""); }

    Ptr<Scene> scene;
    Ptr<Node> holder;
    Ptr<Menu> menu;
    Ptr<ImageItem> a, b;
    std::vector<std::string> fired;
    int belowHeard = 0;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(MenuTest, SelectionFollowsTheFingerAndReleaseFires) {
    struct Step {
        TouchEvent::Phase phase;
        Vec2 at;
        const char* pressed;  // after the step
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        Names fired;
    };
    using P = TouchEvent;
    // The item under the finger at release is the one that fires, even if no Moved came first:
    // Began on A and Ended on B gives B. A touch that begins on no item isn't claimed, so sliding
    // onto A later neither presses nor fires it.
    const Case cases[] = {
        {"tap", {{P::Began, kOnA, "A"}, {P::Ended, kOnA, ""}}, {"A"}},
        {"drag off and back", {{P::Began, kOnA, "A"}, {P::Moved, kOff, ""}, {P::Moved, kOnA, "A"}, {P::Ended, kOnA, ""}}, {"A"}},
        {"drag off and release", {{P::Began, kOnA, "A"}, {P::Moved, kOff, ""}, {P::Ended, kOff, ""}}, {}},
        {"slide to the other item", {{P::Began, kOnA, "A"}, {P::Moved, kOnB, "B"}, {P::Ended, kOnB, ""}}, {"B"}},
        {"release on the other item", {{P::Began, kOnA, "A"}, {P::Ended, kOnB, ""}}, {"B"}},
        {"cancel", {{P::Began, kOnA, "A"}, {P::Moved, kOnB, "B"}, {P::Cancelled, kOnB, ""}}, {}},
        {"lands between items", {{P::Began, kOff, ""}, {P::Moved, kOnA, ""}, {P::Ended, kOnA, ""}}, {}},
    };
    // The tree is kept from case to case. Each list of steps ends in Ended or Cancelled, so the
    // next case starts with no finger down and nothing pressed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fired.clear();
        for (size_t i = 0; i < c.steps.size(); ++i) {
            touch(c.steps[i].phase, c.steps[i].at);
            EXPECT_EQ(pressed(), c.steps[i].pressed) << "after step " << i;
        }
        EXPECT_EQ(fired, c.fired);
    }
}

TEST_F(MenuTest, ClaimsAndSwallowsOnlyTouchesOnTouchableItems) {
    struct Case {
        const char* name;
        // Takes the fixture as an argument and reads its members only when run, after rebuild()
        // has put in new nodes. A pointer captured while the table is made would refer to the old
        // tree.
        std::function<void(MenuTest&)> setup;
        Vec2 at;
        bool claimed;
    };
    const Case cases[] = {
        {"enabled item", [](MenuTest&) {}, kOnA, true},
        {"outside every item", [](MenuTest&) {}, kOff, false},
        {"menu disabled", [](MenuTest& t) { t.menu->setEnabled(false); }, kOnA, false},
        {"menu hidden", [](MenuTest& t) { t.menu->setVisible(false); }, kOnA, false},
        {"ancestor hidden", [](MenuTest& t) { t.holder->setVisible(false); }, kOnA, false},
        {"item disabled", [](MenuTest& t) { t.a->setEnabled(false); }, kOnA, false},
        {"item hidden", [](MenuTest& t) { t.a->setVisible(false); }, kOnA, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rebuild();
        c.setup(*this);
        tap(c.at);
        // A claimed touch is swallowed and below hears nothing. Otherwise the press falls through
        // and is counted once; the release adds nothing.
        EXPECT_EQ(belowHeard, c.claimed ? 0 : 1);
        EXPECT_EQ(fired, c.claimed ? Names{"A"} : Names{});
        EXPECT_EQ(pressed(), "");
    }
}

TEST_F(MenuTest, HitTestsGoThroughTheItemsWholeTransform) {
    struct Case {
        const char* name;
        std::function<void(MenuTest&)> setup;
        Vec2 at;
        bool hit;
    };
    // The start button: turned 90°, hanging from its top centre, scaled 1.3. It covers
    // x 428..480 and y 255..385; unturned it would cover x 415..545, y 268..320.
    auto startButton = [](MenuTest& t) {
        // The button is 130 × 52 at this scale. Positive angles turn clockwise, so the body that
        // hung below the pivot ends up to its left, which is why the covered x range ends at 480.
        t.a->setPosition(480, 320);
        t.a->setAnchor({0.5f, 1});
        t.a->setRotation(90);
        t.a->setScale(1.3f);
    };
    // Skewed 30° along x about its centre at (480, 320): the top edge leans right by 11.5.
    auto skewed = [](MenuTest& t) {
        // The shift grows with the distance from the centre: 18 above it the row moves right by 18
        // × tan 30° = 10.4 and ends at 540.4, so (540, 338) just hits. 18 below, the row covers
        // 419.6..519.6, so (422, 302) hits and (525, 302) misses.
        t.a->setPosition(480, 320);
        t.a->setSkew(30, 0);
    };
    // The menu on a 400 × 300 board centred at (480, 320) at half size, the item at the
    // board's centre: it covers x 455..505, y 310..330.
    auto onHalfBoard = [](MenuTest& t) {
        // The item's place comes from the holder's size, anchor, position and scale together. At
        // full scale the button would cover 430..530, so the miss at (520, 320) shows that the
        // holder's scale counts.
        t.holder->setSize({400, 300});
        t.holder->setAnchor({0.5f, 0.5f});
        t.holder->setPosition(480, 320);
        t.holder->setScale(0.5f);
        t.a->setPosition(200, 150);
    };
    // A board moved to (300, 200): the menu sits at the board's origin.
    auto onMovedBoard = [](MenuTest& t) {
        // The item's centre lands on (300 + 50, 200 + 50) = (350, 250). Its own position, (50,
        // 50), must miss, which it wouldn't if the holder's offset were left out.
        t.holder->setPosition(300, 200);
        t.a->setPosition(50, 50);
    };
    // The two cases at scale 0 guard against a transform that can't be inverted. (50, 20) is the
    // middle of the item's own 100 × 40 rectangle and would hit if the point were passed on
    // unconverted.
    const Case cases[] = {
        {"turned: near the pivot", startButton, {470, 380}, true},
        {"turned: far end", startButton, {430, 260}, true},
        {"turned: right of the pivot", startButton, {490, 320}, false},
        {"turned: where the unturned button would be", startButton, {530, 300}, false},
        {"turned: past the end", startButton, {470, 390}, false},
        {"skewed: top right, leaning in", skewed, {540, 338}, true},
        {"skewed: bottom left, leaning in", skewed, {422, 302}, true},
        {"skewed: bottom right, leaning out", skewed, {525, 302}, false},
        {"half board: inside", onHalfBoard, {500, 328}, true},
        {"half board: outside the halved button", onHalfBoard, {520, 320}, false},
        {"moved board: on the item", onMovedBoard, {350, 250}, true},
        {"moved board: where the item would be unmoved", onMovedBoard, {50, 50}, false},
        {"scaled to nothing: at its place", [](MenuTest& t) { t.a->setScale(0); }, kOnA, false},
        {"scaled to nothing: inside its own rectangle", [](MenuTest& t) { t.a->setScale(0); }, {50, 20}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rebuild();
        c.setup(*this);
        EXPECT_EQ(menu->itemAt(c.at), c.hit ? a.get() : nullptr);
    }
    // The same through a real touch, for the turned button.
    rebuild();
    startButton(*this);
    // Of these two taps the first is on the turned button and the second only where the unturned
    // one would be, so exactly one callback is expected.
    tap({430, 260});
    tap({530, 300});
    EXPECT_EQ(fired, Names{"A"});
}

TEST_F(MenuTest, TopmostItemWinsWhereItemsOverlap) {
    struct Case {
        const char* name;
        std::function<void(MenuTest&)> setup;  // B lies over A (same place, added later)
        const char* winner;
    };
    // Z decides first, then the order of adding. An item that is disabled or hidden is passed
    // over, and the touch goes to the one under it instead of being lost.
    const Case cases[] = {
        {"same z: the later one", [](MenuTest&) {}, "B"},
        {"higher z beats later", [](MenuTest& t) { t.a->setZ(1); }, "A"},
        {"the top one lowered", [](MenuTest& t) { t.b->setZ(-1); }, "A"},
        {"the top one disabled", [](MenuTest& t) { t.b->setEnabled(false); }, "A"},
        {"the top one hidden", [](MenuTest& t) { t.b->setVisible(false); }, "A"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rebuild();
        // B is moved before the case's setup runs, so both buttons cover the same 100 × 40 area
        // whatever the setup changes.
        b->setPosition(kOnA);
        c.setup(*this);
        tap(kOnA);
        EXPECT_EQ(fired, Names{c.winner});
    }
}

TEST_F(MenuTest, ChangesWhileTheFingerIsDownDecideTheRelease) {
    struct Case {
        const char* name;
        std::function<void(MenuTest&)> change;
        bool fires;
    };
    const Case cases[] = {
        {"nothing changes", [](MenuTest&) {}, true},
        {"menu disabled", [](MenuTest& t) { t.menu->setEnabled(false); }, false},
        {"menu hidden", [](MenuTest& t) { t.menu->setVisible(false); }, false},
        {"ancestor hidden", [](MenuTest& t) { t.holder->setVisible(false); }, false},
        {"item disabled", [](MenuTest& t) { t.a->setEnabled(false); }, false},
        {"item removed", [](MenuTest& t) { t.a->removeFromParent(); }, false},
        {"input switched off", [](MenuTest&) { App::get().setInputEnabled(false); }, false},
        {"a pushed scene covers the menu", [](MenuTest&) { App::get().pushScene(Scene::create()); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The reset inside has to undo changes to App as well. If input stayed switched off after
        // its case, the press of the next case would not take and the ASSERT below would stop the
        // test.
        rebuild();
        touch(TouchEvent::Began, kOnA);
        // Makes sure that A is pressed before the change; without this, a press that never worked
        // would pass for a release that was rightly ignored.
        ASSERT_EQ(pressed(), "A");
        c.change(*this);
        touch(TouchEvent::Moved, kOnA);
        touch(TouchEvent::Ended, kOnA);
        EXPECT_EQ(fired, c.fires ? Names{"A"} : Names{});
        // The pressed look must go in every case, also when the menu no longer gets the release,
        // as under a pushed scene. The fixture's pointer keeps A readable after it has been
        // removed.
        EXPECT_EQ(pressed(), "");
    }
}

TEST_F(MenuTest, MenuTakenOutMidTouchForgetsItAndWorksWhenBack) {
    touch(TouchEvent::Began, kOnA, 1);
    // The fixture's own pointer keeps the menu alive while it is out of the tree, so the same
    // object can be added again.
    menu->removeFromParent(false);
    // Leaving the tree clears the press at once, with no further touch event or frame.
    EXPECT_EQ(pressed(), "");
    holder->addChild(menu);
    touch(TouchEvent::Ended, kOnA, 1);  // the finger from before: nothing
    EXPECT_TRUE(fired.empty());
    // A new finger with another id must be taken, which fails if the menu still waits for the
    // release of finger 1.
    tap(kOnB, 2);
    EXPECT_EQ(fired, Names{"B"});
}

TEST_F(MenuTest, CallbacksMayTearDownTheirItemMenuOrScene) {
    struct Case {
        const char* name;
        std::function<void(Menu* menu, Node* sender)> teardown;
    };
    const Case cases[] = {
        {"removes its item", [](Menu*, Node* sender) { sender->removeFromParent(); }},
        {"removes its menu", [](Menu* m, Node*) { m->removeFromParent(); }},
        {"replaces the scene", [](Menu*, Node*) { App::get().replaceScene(Scene::create()); }},
        {"removes the menu and replaces the scene",
         [](Menu* m, Node*) {
             m->removeFromParent();
             App::get().replaceScene(Scene::create());
         }},
        {"replaces its own callback", [](Menu*, Node* sender) { static_cast<MenuItem*>(sender)->setCallback({}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The tree is built by hand and not with rebuild(), whose fields would keep the menu and
        // the buttons alive and hide a use after their removal.
        App::get().reset();
        auto s = runScene();
        // Only the tree holds the menu and its item.
        Menu* m = nullptr;
        {
            auto own = Menu::create();
            m = own.get();
            s->addChild(own);
        }
        std::vector<std::string> after;
        {
            std::string tail = "after";  // lives in the callback's closure
            // The closure owns copies of m, tail and teardown; after is a reference to the local
            // above. Replacing the callback from inside it would destroy tail in mid-call unless
            // the item keeps the running closure alive until it returns.
            auto item = ImageItem::fromFrames("menutest-button", [&, m, tail, teardown = c.teardown](Node* sender) {
                teardown(m, sender);
                // The code after the teardown still reads the item, the menu and its closure.
                after.push_back(tail + ":" + std::to_string(sender->tag()) + ":" + (m->enabled() ? "on" : "off"));
            });
            // Read back through sender after the teardown: the 7 in "after:7:on" shows that the
            // item still exists at that point.
            item->setTag(7);
            item->setPosition(kOnA);
            m->addChild(item);
        }
        // Drops the local hold on the scene, so that replaceScene() in the callback can really let
        // go of the old one.
        s.reset();
        tap(kOnA);
        // Frames go by after the teardown so that anything put off until later also runs before
        // the second tap.
        frames(2);
        // By now the item, its menu, its scene or its callback is gone, so this tap must add no
        // second entry to after.
        tap(kOnA, 2);
        EXPECT_EQ(after, Names{"after:7:on"});
    }
}

TEST_F(MenuTest, SubclassCanHandleTouchesItselfWithoutSwallowing) {
    // Fires at touch-down and lets the touch go on, like a button bar over a play field.
    class DownMenu : public Menu {
    public:
        DownMenu() {
            auto l = TouchListener::create(false);
            l->onBegan = [this](Touch& t) {
                // The replaced listener did its own checks, so this one has to ask
                // acceptsTouches() before it looks for an item. Returning false leaves the touch
                // unclaimed.
                MenuItem* item = acceptsTouches() ? itemAt(t.location()) : nullptr;
                if (!item) return false;
                item->select();
                // Unselected right away, since this listener has no handler for the release that
                // could do it later. activate() comes last because the callback may remove the
                // item.
                item->unselect();
                item->activate();
                return true;
            };
            replaceTouchListener(l);
        }
    };
    auto down = make<DownMenu>();
    holder->addChild(down);
    auto c = button("C", kOff, down.get());
    down->addChild(Sprite::createWithFrameName("menutest-button"));  // a decoration, not an item
    // The menu has two children, but items() lists only the button.
    ASSERT_EQ(down->items().size(), 1u);
    EXPECT_EQ(down->items()[0].get(), c.get());
    // The plain menu's swallowing listener is gone: the touch reaches the node below, and the
    // release fires nothing more.
    touch(TouchEvent::Began, kOff);
    // C has fired with the finger still down. below has heard the same press even though it was
    // claimed, because the new listener was created not to swallow.
    EXPECT_EQ(fired, Names{"C"});
    EXPECT_EQ(belowHeard, 1);
    touch(TouchEvent::Ended, kOff);
    EXPECT_EQ(fired, Names{"C"});
    EXPECT_FALSE(c->isSelected());
}

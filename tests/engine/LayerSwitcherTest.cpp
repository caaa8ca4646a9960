#include <vector>

#include "ColorLayer.h"
#include "LayerSwitcher.h"
#include "PixelFixture.h"

using namespace engine;

namespace {

// Three full-screen layers in red, green and blue, each with a touch listener, a back-key
// listener and a per-frame counter, so drawing, input and state can be told apart.
struct ThreeLayers {
    Ptr<LayerSwitcher> switcher;
    std::vector<Ptr<ColorLayer>> layers;
    int touches[3] = {}, ends[3] = {}, keys[3] = {}, updates[3] = {};

    ThreeLayers() {
        const Color4B colors[3] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
        std::vector<Ptr<Node>> nodes;
        for (int i = 0; i < 3; ++i) {
            auto l = ColorLayer::create(colors[i]);
            auto t = TouchListener::create(false);
            t->onBegan = [this, i](Touch&) { return ++touches[i], true; };
            t->onEnded = [this, i](Touch&) { ++ends[i]; };
            l->addListener(t);
            auto k = KeyListener::create();
            k->onPressed = [this, i](int) { ++keys[i]; };
            l->addListener(k);
            l->scheduleUpdate([this, i](float) { ++updates[i]; });
            layers.push_back(l);
            nodes.push_back(l);
        }
        switcher = LayerSwitcher::create(nodes);
    }
};

}  // namespace

class LayerSwitcherTest : public PixelTest {
protected:
    void tap(TouchEvent::Phase ph) {
        App::get().queueTouch({ph, 1, {480, 320}});
        frames(1);
    }
};

TEST_F(LayerSwitcherTest, OnlyTheShownLayerIsDrawnAndHearsInput) {
    auto scene = runScene();
    ThreeLayers t;
    scene->addChild(t.switcher);
    EXPECT_EQ(t.switcher->shownIndex(), 0);
    struct Case {
        int switchTo, shown;
        int r, g, b;
    } cases[] = {{-1, 0, 255, 0, 0}, {2, 2, 0, 0, 255}, {1, 1, 0, 255, 0}, {3, 1, 0, 255, 0}};  // 3: out of range
    for (const auto& c : cases) {
        if (c.switchTo >= 0) t.switcher->switchTo(c.switchTo);
        EXPECT_EQ(t.switcher->shownIndex(), c.shown);
        drawFrame();
        EXPECT_TRUE(near(at(480, 320), c.r, c.g, c.b)) << c.switchTo << ": " << at(480, 320);
        int before[3] = {t.touches[0], t.touches[1], t.touches[2]};
        int keysBefore[3] = {t.keys[0], t.keys[1], t.keys[2]};
        tap(TouchEvent::Began);
        tap(TouchEvent::Ended);
        App::get().queueKey({kKeyBack, true});
        frames(1);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(t.touches[i] - before[i], i == c.shown ? 1 : 0) << "layer " << i << " after " << c.switchTo;
            EXPECT_EQ(t.keys[i] - keysBefore[i], i == c.shown ? 1 : 0) << "layer " << i << " after " << c.switchTo;
        }
    }
}

TEST_F(LayerSwitcherTest, HiddenLayersKeepRunningAndFinishTheirTouches) {
    auto scene = runScene();
    ThreeLayers t;
    scene->addChild(t.switcher);
    frames(10);
    EXPECT_EQ(t.updates[2], 10);  // hidden from the start, still running
    tap(TouchEvent::Began);       // claimed by layer 0 ...
    t.switcher->switchTo(2);
    tap(TouchEvent::Ended);       // ... which still hears the end after being hidden
    EXPECT_EQ(t.ends[0], 1);
    EXPECT_FALSE(t.switcher->layer(0)->visible());
    EXPECT_EQ(t.updates[0], t.updates[2]);  // both ran every frame, shown or not
}

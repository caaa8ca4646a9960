// The overlay tests run the real App headless on the fixed step, with the loaded sheets, the
// text dictionary, a fresh save and a host that records analytics events. An overlay is
// pushed over a stand-in battle scene (or over the real battle) exactly as the battle does.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../support/GameTestBase.h"
#include "App.h"
#include "ColorLayer.h"
#include "Dictionary.h"
#include "GameData.h"
#include "Host.h"
#include "MenuItem.h"
#include "PauseLayer.h"
#include "Renderer.h"
#include "SaveRecord.h"
#include "Scene.h"
#include "SceneMessage.h"
#include "Sound.h"
#include "Sprite.h"

namespace overlaytest {

// Keeps the analytics events the game hands to the host.
class RecordingHost : public engine::HostBridge {
public:
    bool statistics(int kind, const std::string& text) override {
        events.emplace_back(kind, text);
        return true;
    }
    bool gameExit(int) override { return true; }
    std::vector<std::pair<int, std::string>> events;
};

using gametest::spriteShowing;
using gametest::walk;

// The texts shown by labels under `root`, in tree order.
inline std::vector<std::string> textsUnder(engine::Node* root) {
    std::vector<std::string> texts;
    walk(root, [&](engine::Node* n) {
        if (!n->dumpText().empty()) texts.push_back(n->dumpText());
        return false;
    });
    return texts;
}

class OverlayTest : public gametest::GameTestBase {
protected:
    void SetUp() override {
        GameTestBase::SetUp();
        engine::Host::setBridge(&host);
        srand48(7);
    }
    void TearDown() override {
        engine::Host::setBridge(nullptr);
        GameTestBase::TearDown();
    }

    // A stand-in for the battle below the overlay.
    void runBelow() {
        auto below = engine::Scene::create();
        below->addChild(engine::ColorLayer::create({20, 80, 40, 255}), -1);
        engine::App::get().runScene(below);
    }
    // Pushes the overlay of `code` and `value` over the running scene, as the battle does,
    // and returns its layer once it is on top.
    PauseLayer* push(int code, int value) {
        engine::App& app = engine::App::get();
        auto snapshot = engine::Renderer::renderToTexture(app.runningScene());
        app.pushScene(PauseLayer::scene(snapshot, code, value));
        frames(1);
        return overlay();
    }
    PauseLayer* overlay() {
        for (const auto& c : top()->children())
            if (auto* p = dynamic_cast<PauseLayer*>(c.get())) return p;
        return nullptr;
    }
    void tapAt(engine::Vec2 p) {
        engine::App::get().queueTouch({engine::TouchEvent::Began, 0, p});
        frames(1);
        engine::App::get().queueTouch({engine::TouchEvent::Ended, 0, p});
        frames(1);
    }
    // Taps the middle of a button as the screen shows it.
    void tap(engine::Node* item) {
        ASSERT_NE(item, nullptr);
        tapAt(item->toWorldSpace({item->width() / 2, item->height() / 2}));
    }
    // The board's button showing `picture` whose caption (if any) is `caption`.
    engine::MenuItem* button(const std::string& picture, const std::string& caption = "") {
        engine::MenuItem* found = nullptr;
        PauseLayer* layer = overlay();
        if (!layer || !layer->resultBoard()) return nullptr;
        walk(layer->resultBoard(), [&](engine::Node* n) {
            auto* item = dynamic_cast<engine::MenuItem*>(n);
            if (!item || !spriteShowing(item, picture)) return false;
            if (!caption.empty()) {
                auto texts = textsUnder(item);
                if (texts.empty() || texts[0] != caption) return false;
            }
            found = item;
            return true;
        });
        return found;
    }
    void pressBack() {
        engine::App::get().queueKey({engine::kKeyBack, true});
        engine::App::get().queueKey({engine::kKeyBack, false});
        frames(1);
    }
    std::string digitsOf(engine::Sprite* row) {
        auto* label = row ? dynamic_cast<engine::CharMapLabel*>(row->child(PauseLayer::kRowDigitsTag)) : nullptr;
        return label ? label->text() : "<none>";
    }
    std::string textOf(engine::Sprite* row) {
        engine::Node* label = row ? row->child(PauseLayer::kRowTextTag) : nullptr;
        return label ? label->dumpText() : "<none>";
    }
    void buyDoubleCoin() { m_saveData.bundleMarks[0] = 537; }

    RecordingHost host;
};

}  // namespace overlaytest

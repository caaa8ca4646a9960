// The overlay tests run the real App headless on the fixed step, with the loaded sheets, the
// text dictionary, a fresh save and a host that records analytics events. An overlay is
// pushed over a stand-in battle scene (or over the real battle) exactly as the battle does.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../game/DataTestSupport.h"
#include "App.h"
#include "Audio.h"
#include "ColorLayer.h"
#include "Dictionary.h"
#include "Files.h"
#include "Frame.h"
#include "GameData.h"
#include "Host.h"
#include "Launch.h"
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

// Every node under `root`, depth first; `visit` returns true to stop.
inline bool walk(engine::Node* root, const std::function<bool(engine::Node*)>& visit) {
    if (visit(root)) return true;
    for (const auto& c : root->children())
        if (walk(c.get(), visit)) return true;
    return false;
}

inline engine::Sprite* spriteShowing(engine::Node* root, const std::string& picture) {
    engine::Sprite* found = nullptr;
    walk(root, [&](engine::Node* n) {
        auto* s = dynamic_cast<engine::Sprite*>(n);
        if (s && s->pictureName() == picture) found = s;
        return found != nullptr;
    });
    return found;
}

// The texts shown by labels under `root`, in tree order.
inline std::vector<std::string> textsUnder(engine::Node* root) {
    std::vector<std::string> texts;
    walk(root, [&](engine::Node* n) {
        if (!n->dumpText().empty()) texts.push_back(n->dumpText());
        return false;
    });
    return texts;
}

class OverlayTest : public datatest::SaveDirTest {
protected:
    void SetUp() override {
        SaveDirTest::SetUp();
        engine::App::get().reset();
        engine::Files::setResourceDirs({MG_RESOURCES_DIR});
        engine::Audio::init(engine::Audio::Backend::Recording);
        ASSERT_TRUE(engine::Renderer::openHeadless());
        engine::Clock::setFixed(datatest::localTime(2026, 3, 1, 12, 0, 0));
        engine::launchOptions() = engine::LaunchOptions{};
        engine::Host::setBridge(&host);
        for (const char* sheet : {"game.plist", "Stage.plist", "shop.plist", "newYearUpdate.plist"})
            ASSERT_TRUE(engine::FrameCache::loadSheet(sheet)) << sheet;
        GameData::gameDataInit();
        GameData::read();  // a fresh record with the first-start values
        sceneMessage = sceneMessageAmount = sceneMessageDetail = 0;
        srand48(7);
    }
    void TearDown() override {
        engine::App::get().reset();
        engine::Host::setBridge(nullptr);
        engine::Renderer::close();
        engine::Audio::shutdown();
        SaveDirTest::TearDown();
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine::App::get().step();
    }
    void seconds(float s) { frames(static_cast<int>(s * 60 + 0.5f)); }
    engine::Scene* top() { return engine::App::get().runningScene(); }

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

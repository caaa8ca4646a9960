// The common ground of every test that runs the real game in-process: an empty writable
// directory, the generated resources, the recording audio backend, the headless renderer, a
// fixed local clock, the four sprite sheets loaded and a first-start save record. Fixtures of
// the battle, creature, arms, drop and overlay tests build on it and add their own set-up.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "../data/DataTestSupport.h"
#include "App.h"
#include "Audio.h"
#include "Files.h"
#include "Frame.h"
#include "GameData.h"
#include "Input.h"
#include "Launch.h"
#include "Renderer.h"
#include "SaveRecord.h"
#include "Scene.h"
#include "SceneMessage.h"
#include "Sound.h"
#include "Sprite.h"

namespace gametest {

// Every node under `root`, depth first, root included; `visit` returns true to stop.
inline bool walk(engine::Node* root, const std::function<bool(engine::Node*)>& visit) {
    if (visit(root)) return true;
    for (const auto& c : root->children())
        if (walk(c.get(), visit)) return true;
    return false;
}

// The first sprite under `root` (root included) showing `picture`, or null.
inline engine::Sprite* spriteShowing(engine::Node* root, const std::string& picture) {
    engine::Sprite* found = nullptr;
    walk(root, [&](engine::Node* n) {
        auto* s = dynamic_cast<engine::Sprite*>(n);
        if (s && s->pictureName() == picture) found = s;
        return found != nullptr;
    });
    return found;
}

inline bool loadSheets() {
    bool all = true;
    for (const char* sheet : {"game.plist", "Stage.plist", "shop.plist", "newYearUpdate.plist"})
        all = engine::FrameCache::loadSheet(sheet) && all;
    return all;
}

class GameTestBase : public datatest::SaveDirTest {
protected:
    void SetUp() override {
        SaveDirTest::SetUp();
        engine::App::get().reset();
        engine::Files::setResourceDirs({MG_RESOURCES_DIR});
        engine::Audio::init(engine::Audio::Backend::Recording);
        ASSERT_TRUE(engine::Renderer::openHeadless());
        engine::Clock::setFixed(datatest::localTime(2026, 3, 1, 12, 0, 0));
        engine::launchOptions() = engine::LaunchOptions{};
        engine::FrameCache::clear();
        ASSERT_TRUE(loadSheets()) << "the generated pictures are missing from " << MG_RESOURCES_DIR;
        GameData::create();  // the directory is empty: a first-start record, saved
        Sound::soundInit();  // as the loading scene does next
        clearMessages();
    }
    void TearDown() override {
        engine::App::get().reset();
        engine::FrameCache::clear();
        engine::Renderer::close();
        engine::Audio::shutdown();
        clearMessages();
        SaveDirTest::TearDown();
    }
    static void clearMessages() { sceneMessage = sceneMessageAmount = sceneMessageDetail = 0; }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine::App::get().step();
    }
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
    // Steps until `done` holds, at most `limit` seconds; the frames it took, or -1.
    int until(const std::function<bool()>& done, float limit) {
        const int most = static_cast<int>(limit * 60);
        for (int i = 0; i <= most; ++i) {
            if (done()) return i;
            engine::App::get().step();
        }
        return -1;
    }
    static engine::Scene* top() { return engine::App::get().runningScene(); }
    static size_t sceneCount() { return engine::App::get().scenes().size(); }

    // Saves a picture of the screen when MG_SHOTS_DIR is set, to look at by eye.
    static void shot(const std::string& name) {
        if (const char* dir = std::getenv("MG_SHOTS_DIR")) {
            engine::Renderer::drawFrame();
            engine::Renderer::savePNG(std::string(dir) + "/" + name);
        }
    }
};

}  // namespace gametest

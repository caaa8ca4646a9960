// A battle on the fixed step with the real pictures: the save made as at first start, the four
// sheets loaded, a fixed seed and clock, and helpers to run time, kill creatures and read the
// overlay pushed over the battle.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "../game/DataTestSupport.h"
#include "App.h"
#include "Audio.h"
#include "Crawl.h"
#include "Files.h"
#include "Frame.h"
#include "Game.h"
#include "GameData.h"
#include "House.h"
#include "PauseLayer.h"
#include "Renderer.h"
#include "SaveRecord.h"
#include "SceneMessage.h"

namespace battletest {

inline bool loadSheets() {
    bool all = true;
    for (const char* sheet : {"game.plist", "Stage.plist", "shop.plist", "newYearUpdate.plist"})
        all = engine::FrameCache::loadSheet(sheet) && all;
    return all;
}

class BattleTest : public datatest::SaveDirTest {
protected:
    void SetUp() override {
        SaveDirTest::SetUp();
        engine::App::get().reset();
        engine::Files::setResourceDirs({MG_RESOURCES_DIR});
        engine::Audio::init(engine::Audio::Backend::Recording);
        ASSERT_TRUE(engine::Renderer::openHeadless());
        engine::Clock::setFixed(datatest::localTime(2026, 3, 1, 12, 0, 0));
        GameData::create();
        ASSERT_TRUE(loadSheets()) << "the generated pictures are missing from " << MG_RESOURCES_DIR;
        // A player past the first level: every level starts its waves after 2 s.
        m_saveData.levelReached = 2;
        // The grenade and the big bomb are already unlocked, so level 1's gift boxes stay
        // shut and no unlock board covers the battle.
        m_saveData.propStates[0].ownMark = 1000;
        m_saveData.propStates[8].ownMark = 1000;
        sceneMessage = sceneMessageAmount = sceneMessageDetail = 0;
        srand48(42);
    }
    void TearDown() override {
        engine::App::get().reset();
        engine::FrameCache::clear();
        engine::Renderer::close();
        engine::Audio::shutdown();
        SaveDirTest::TearDown();
    }

    Game* start(int level) {
        engine::App::get().runScene(Game::scene(level));
        return Game::current();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine::App::get().step();
    }
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }
    // Steps until `done` holds, at most `limit` seconds; returns the frames it took, -1 if never.
    int until(const std::function<bool()>& done, float limit) {
        const int most = static_cast<int>(limit * 60);
        for (int i = 0; i <= most; ++i) {
            if (done()) return i;
            engine::App::get().step();
        }
        return -1;
    }

    // The creatures still holding the field.
    static std::vector<Crawl*> liveWalkers(Game* g) {
        std::vector<Crawl*> out;
        for (const auto& m : g->monsters)
            if (m->alive())
                if (auto* c = dynamic_cast<Crawl*>(m.get())) out.push_back(c);
        return out;
    }
    // Kills every live creature through its hit: a raw blow far above any health.
    static void killAll(Game* g) {
        for (const auto& m : g->monsterSnapshot())
            if (m->alive()) m->attacked(1e9f, 0, 0);
    }
    // The overlay on top of the battle, or null.
    static PauseLayer* overlay() {
        const auto& stack = engine::App::get().scenes();
        if (stack.size() < 2) return nullptr;
        for (const auto& c : stack.back()->children())
            if (auto* p = dynamic_cast<PauseLayer*>(c.get())) return p;
        return nullptr;
    }
    static size_t sceneCount() { return engine::App::get().scenes().size(); }
    void tap(engine::Vec2 p) {
        engine::App::get().queueTouch({engine::TouchEvent::Began, 0, p});
        engine::App::get().queueTouch({engine::TouchEvent::Ended, 0, p});
    }
    void pressBack() {
        engine::App::get().queueKey({engine::kKeyBack, true});
        engine::App::get().queueKey({engine::kKeyBack, false});
    }
};

}  // namespace battletest

// A battle on the fixed step with the real pictures: the save made as at first start, the four
// sheets loaded, a fixed seed and clock, and helpers to run time, kill creatures and read the
// overlay pushed over the battle.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "../support/GameTestBase.h"
#include "App.h"
#include "Crawl.h"
#include "Frame.h"
#include "Game.h"
#include "GameData.h"
#include "House.h"
#include "PauseLayer.h"
#include "SaveRecord.h"
#include "SceneMessage.h"

namespace battletest {

class BattleTest : public gametest::GameTestBase {
protected:
    void SetUp() override {
        GameTestBase::SetUp();
        // A player past the first level: every level starts its waves after 2 s.
        m_saveData.levelReached = 2;
        // The grenade and the big bomb are already unlocked, so level 1's gift boxes stay
        // shut and no unlock board covers the battle.
        m_saveData.propStates[0].ownMark = 1000;
        m_saveData.propStates[8].ownMark = 1000;
        srand48(42);
    }

    Game* start(int level) {
        engine::App::get().runScene(Game::scene(level));
        return Game::current();
    }

    // The creatures still holding the field.
    static std::vector<Crawl*> liveWalkers(Game* g) {
        std::vector<Crawl*> out;
        for (const auto& m : g->creatures())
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

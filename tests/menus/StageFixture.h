// The map and popup tests run the real App headless on the fixed step with the loaded
// sheets, the text dictionary and a fresh save; the map is opened as the title page opens
// it, and fingers reach it only through the App's touch queue.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../support/GameTestBase.h"
#include "App.h"
#include "Audio.h"
#include "GameData.h"
#include "Input.h"
#include "Popups.h"
#include "SaveRecord.h"
#include "Scene.h"
#include "Sprite.h"
#include "Stage.h"

namespace stagetest {

using gametest::spriteShowing;
using gametest::walk;

// The sprites directly under `parent` showing `picture`.
inline std::vector<engine::Sprite*> spritesOn(engine::Node* parent, const std::string& picture) {
    std::vector<engine::Sprite*> found;
    for (const auto& c : parent->children())
        if (auto* s = dynamic_cast<engine::Sprite*>(c.get()); s && s->pictureName() == picture) found.push_back(s);
    return found;
}

class StageTest : public gametest::GameTestBase {
protected:
    void SetUp() override {
        GameTestBase::SetUp();
        srand48(7);
    }

    // Opens the map for a record that has reached `reached`.
    Stage* openMap(int reached) {
        m_saveData.levelReached = reached;
        engine::App::get().runScene(Stage::scene());
        frames(1);
        return stage();
    }
    static Stage* stage() {
        engine::Scene* s = top();
        if (!s || s->children().empty()) return nullptr;
        return dynamic_cast<Stage*>(s->children().front().get());
    }
    // The popup over the map, or null.
    static Popups* popup() {
        Stage* st = stage();
        if (!st) return nullptr;
        for (const auto& c : st->children())
            if (auto* p = dynamic_cast<Popups*>(c.get())) return p;
        return nullptr;
    }
    static int now() { return GameData::getTimeNow(); }

    void down(engine::Vec2 p) {
        engine::App::get().queueTouch({engine::TouchEvent::Began, 0, p});
        frames(1);
    }
    void move(engine::Vec2 p) {
        engine::App::get().queueTouch({engine::TouchEvent::Moved, 0, p});
        frames(1);
    }
    void up(engine::Vec2 p) {
        engine::App::get().queueTouch({engine::TouchEvent::Ended, 0, p});
        frames(1);
    }
    void tap(engine::Vec2 p) {
        down(p);
        up(p);
    }
    // A tap on the middle of a node as the screen shows it.
    void tapNode(engine::Node* n) { tap(n->toWorldSpace({n->width() / 2, n->height() / 2})); }
    // Drags from `from` to `to` in `steps` moves.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 4) {
        down(from);
        for (int i = 1; i <= steps; ++i) move(from + (to - from) * (static_cast<float>(i) / steps));
        up(to);
    }
    static int effectsPlayed(int n) {
        const std::string line = "effect Sound/" + std::to_string(n) + ".ogg";
        const auto& j = engine::Audio::journal();
        return static_cast<int>(std::count(j.begin(), j.end(), line));
    }
};

}  // namespace stagetest

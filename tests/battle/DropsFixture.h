// A real battle on the fixed 1/60 s step for the drop and gift tests: the real pictures and
// sheets, a fresh save record in its own directory, a fixed clock and seeded draws. The
// battle starts on a level with `levelReached` 1, where no wave comes, so every drop in a
// test is the one it asks for; tests that need creatures open the levels first.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "../support/GameTestBase.h"
#include "App.h"
#include "CharMapLabel.h"
#include "Game.h"
#include "GameData.h"
#include "ImageItem.h"
#include "SaveRecord.h"
#include "Scene.h"
#include "SceneMessage.h"
#include "Sound.h"
#include "Sprite.h"

namespace dropstest {


// Direct children of `parent` showing `picture`.
inline std::vector<engine::Sprite*> childrenShowing(engine::Node* parent, const std::string& picture) {
    std::vector<engine::Sprite*> found;
    for (const auto& c : parent->children())
        if (auto* s = dynamic_cast<engine::Sprite*>(c.get()); s && s->pictureName() == picture) found.push_back(s);
    return found;
}

// The first menu button anywhere under `root` whose normal picture is `picture`.
inline engine::ImageItem* buttonShowing(engine::Node* root, const std::string& picture) {
    engine::ImageItem* found = nullptr;
    gametest::walk(root, [&](engine::Node* n) {
        auto* item = dynamic_cast<engine::ImageItem*>(n);
        auto* image = item ? dynamic_cast<engine::Sprite*>(item->normalImage()) : nullptr;
        if (image && image->pictureName() == picture) found = item;
        return found != nullptr;
    });
    return found;
}

class DropsTest : public gametest::GameTestBase {
protected:
    void SetUp() override {
        GameTestBase::SetUp();
        freshRecord();
        srand48(11);
    }

    // A first-start record (no file), with the levels still locked.
    void freshRecord() {
        std::filesystem::remove(GameData::saveFile());
        std::filesystem::remove(GameData::saveFile() + ".tmp");
        std::memset(&m_saveData, 0, sizeof(m_saveData));
        GameData::create();
        Sound::soundInit();
        m_saveData.levelReached = 1;
    }

    // Starts the battle of `level` with the record as the test left it.
    Game* startBattle(int level) {
        engine::App::get().reset();
        engine::App::get().runScene(Game::scene(level));
        frames(1);
        return Game::current();
    }

    // A finger down and up on the middle of a node, as two frames.
    void tap(engine::Node* n) {
        const engine::Rect box = n->worldBox();
        const engine::Vec2 at{box.midX(), box.midY()};
        engine::App::get().queueTouch({engine::TouchEvent::Began, 1, at});
        frames(1);
        engine::App::get().queueTouch({engine::TouchEvent::Ended, 1, at});
        frames(1);
    }

    std::string shownText(Game* g, int tag) {
        auto* label = dynamic_cast<engine::CharMapLabel*>(g->child(tag));
        return label ? label->text() : "<no label>";
    }

    // True when "save.dat" holds the record as it is in memory.
    bool savedAsInMemory() {
        const SaveRecord r = savedRecord();
        return std::memcmp(&r, &m_saveData, sizeof r) == 0;
    }

    // The record as it is in "save.dat".
    SaveRecord savedRecord() {
        SaveRecord r{};
        const std::vector<unsigned char> bytes = datatest::readBytes(GameData::saveFile());
        EXPECT_EQ(bytes.size(), sizeof(SaveRecord));
        if (bytes.size() == sizeof(SaveRecord)) std::memcpy(&r, bytes.data(), sizeof r);
        return r;
    }
};

}  // namespace dropstest

// A battle on the fixed 1/60 s step with the real pictures, a fixed seed and clock, and no
// waves of its own: each test puts the creatures it needs onto the field, where they walk,
// strike and die through the same calls the battle makes.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "../support/GameTestBase.h"
#include "App.h"
#include "Audio.h"
#include "Crawl.h"
#include "Game.h"
#include "GameData.h"
#include "House.h"
#include "ItemKinds.h"
#include "MonsterData.h"
#include "Prop.h"
#include "SaveRecord.h"
#include "SceneMessage.h"
#include "WInsect.h"

namespace creaturetest {

// A battle item that only lies on the field: the effects read its kind, its age and whether
// the battle still lists it.
class FieldItem : public Prop {
public:
    void update() override {}
};

class CreatureTest : public gametest::GameTestBase {
protected:
    void SetUp() override {
        GameTestBase::SetUp();
        m_saveData.levelReached = 2;
        srand48(42);
    }

    // The battle of `level` with its waves held back.
    Game* battle(int level) {
        engine::App::get().runScene(Game::scene(level));
        Game* g = Game::current();
        if (g) g->unschedule("comeTheFirstMonster");
        return g;
    }

    // A walker of `species` made as the battle makes it, then set down at `x` on its lane and
    // sent walking from there.
    Crawl* put(Game* g, int species, int code, float x) {
        engine::Ptr<Crawl> c =
            Crawl::createWithSpriteFrameName(std::string(nameStr[species]) + "_Walk0.png", species, code);
        if (!c) return nullptr;
        c->setX(x);
        g->addCreature(c, c->z());
        if (species <= kBoss) c->setTarget(g->mainHouse());
        c->walk();
        return c.get();
    }

    // A flyer of `species` (10..13) made as the battle makes it, set down at (x, y). A held
    // flyer stops its flight and stays there until something acts on it.
    WingedInsect* fly(Game* g, int species, int code, engine::Vec2 at, bool held = false) {
        engine::Ptr<WingedInsect> w =
            WingedInsect::createWithSpriteFrameName(std::string(nameStr[species]) + "_Walk0.png", species, code);
        if (!w) return nullptr;
        w->setPosition(at);
        g->addCreature(w, 25);
        if (held) w->stopAllActions();
        else w->walk();
        return w.get();
    }

    // A battle item of `kind` (ItemKinds.h) placed now, listed by the battle.
    FieldItem* placeItem(Game* g, int kind) {
        engine::Ptr<FieldItem> item = engine::make<FieldItem>();
        item->propKind = kind;
        item->createdAt = GameData::getTimeNow();
        g->addItem(item);
        return item.get();
    }

    // A road block at `x` with `health` left, listed among the houses.
    House* placeRoadBlock(Game* g, float x, float health) {
        engine::Ptr<House> block = House::createWithSpriteFrameName("roadBlock0.png");
        if (!block) return nullptr;
        block->houseInit(kRoadBlockKind, nullptr);
        block->health = health;
        block->setPosition(x, 60);
        g->addHouse(block);
        return block.get();
    }


    static bool listed(Game* g, const Monster* m) {
        for (const auto& p : g->creatures())
            if (p.get() == m) return true;
        return false;
    }
    // How often `effect` (a sound number) was played since the journal was last cleared.
    static int played(int effect) {
        const std::string line = "effect Sound/" + std::to_string(effect) + ".ogg";
        int n = 0;
        for (const auto& l : engine::Audio::journal())
            if (l == line) ++n;
        return n;
    }
    // Direct children of the battle showing `picture`.
    static int countPictures(Game* g, const std::string& picture) {
        int n = 0;
        for (const auto& c : g->children())
            if (auto* s = dynamic_cast<engine::Sprite*>(c.get()); s && s->pictureName() == picture) ++n;
        return n;
    }
};

}  // namespace creaturetest

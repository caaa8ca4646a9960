// A real battle on the fixed 1/60 s step for the gun, bullet and bar tests: the real sheets,
// a fresh save record in its own directory, a fixed clock and seeded draws. The battle runs
// level 2 while only level 1 is open, so no wave comes and every creature on the field is
// one a test placed there (a Dummy that records its hits).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../support/GameTestBase.h"
#include "App.h"
#include "Audio.h"
#include "Game.h"
#include "GameData.h"
#include "Monster.h"
#include "Renderer.h"
#include "SaveRecord.h"
#include "Scene.h"
#include "SceneMessage.h"
#include "Weapon.h"

namespace armstest {

// A creature that stands still and remembers every hit. `onHit` lets a test make a hit
// kill it, or take it out of the battle's list the way a boss leaves it.
class Dummy : public Monster {
public:
    struct HitRecord {
        float damage;
        int fire;
        int kind;
    };
    static engine::Ptr<Dummy> at(engine::Vec2 p, engine::Size size = {60, 60}) {
        engine::Ptr<Dummy> d = engine::make<Dummy>();
        d->setSize(size);
        d->setAnchor({0.5f, 0});
        d->setPosition(p);
        d->state = Walking;
        return d;
    }
    const char* className() const override { return "Dummy"; }
    bool mosterInit(int, int) override { return true; }
    void stay() override {}
    void attack(engine::Node*) override {}
    void attacked(float damage, int fire, int kind) override {
        hits.push_back({damage, fire, kind});
        if (onHit) onHit(*this);
    }
    void walk() override {}
    void dead() override { state = Dead; }
    void burn(int, int) override {}
    void freeze(float) override {}
    void eShock(int) override {}
    void gas(Prop*) override {}
    void update() override {}
    void createGift(const std::string&) override {}
    void burnBB() override {}

    std::vector<HitRecord> hits;
    std::function<void(Dummy&)> onHit;
};

class ArmsTest : public gametest::GameTestBase {
protected:
    void SetUp() override {
        GameTestBase::SetUp();
        m_saveData.levelReached = 1;
        srand48(7);
    }

    // Owns gun `code` (1..6) with `ammo` rounds and carries it as the extra gun.
    void carry(int code, int ammo) {
        m_saveData.weaponStates[code - 1].ownMark = 100;
        m_saveData.weaponStates[code - 1].ammo = ammo;
        m_saveData.weaponEquip = code == 1 ? 0 : 100 + code;
    }

    Game* startBattle(int level = 2) {
        engine::App::get().reset();
        engine::App::get().runScene(Game::scene(level));
        frames(1);
        battle = Game::current();
        return battle;
    }

    void down(engine::Vec2 at) {
        engine::App::get().queueTouch({engine::TouchEvent::Began, 1, at});
        frames(1);
    }
    void move(engine::Vec2 at) {
        engine::App::get().queueTouch({engine::TouchEvent::Moved, 1, at});
        frames(1);
    }
    void up(engine::Vec2 at) {
        engine::App::get().queueTouch({engine::TouchEvent::Ended, 1, at});
        frames(1);
    }

    Weapon* gun() const { return battle ? battle->gunInHand() : nullptr; }
    int ammo(int code) const { return m_saveData.weaponStates[code - 1].ammo; }

    // Effects asked of the audio service since the last clear, as their numbers.
    static std::vector<int> effects() {
        std::vector<int> out;
        for (const std::string& line : engine::Audio::journal()) {
            int n = 0;
            if (std::sscanf(line.c_str(), "effect Sound/%d.ogg", &n) == 1) out.push_back(n);
        }
        return out;
    }
    static int count(const std::vector<int>& v, int n) { return static_cast<int>(std::count(v.begin(), v.end(), n)); }

    // Places a creature on the battle's field and in its list.
    engine::Ptr<Dummy> place(engine::Vec2 p, engine::Size size = {60, 60}) {
        engine::Ptr<Dummy> d = Dummy::at(p, size);
        battle->addCreature(d, 20);
        return d;
    }

    Game* battle = nullptr;
};

}  // namespace armstest

// OilBarrel is the barrel the oil-barrel item leaves on the field: it stands still and bursts
// into a ring of flames when shot, setting the creatures around it on fire. It is a creature
// only so that bullets can find it; the battle keeps barrels in a list of their own. It
// bursts once: the burst takes it out of that list and off the field.
#pragma once

#include <string>

#include "Monster.h"

class OilBarrel : public Monster {
public:
    // A barrel on `frameName` (a missing frame gives an invisible one); a and b are unused.
    static engine::Ptr<OilBarrel> createWithSpriteFrameName(const std::string& frameName, int a, int b);
    // The barrel of an oil-barrel item of upgrade level `itemLevel`, not yet placed.
    static engine::Ptr<OilBarrel> create(int itemLevel);
    const char* className() const override { return "OilBarrel"; }

    static constexpr int kFlames = 20;

    // The barrel bursts: a ring of flames, and every live creature in its square is hit and
    // set alight. A second call does nothing.
    void explode();
    void removeObject(engine::Node* node);

    // What the burst deals to each creature it reaches, and the side of its square.
    float power() const;
    float blastSide() const;
    int itemLevel = 1;

    // --- the creature operations: a barrel only stands there ---
    bool mosterInit(int species, int code) override;
    void stay() override {}
    void attack(engine::Node*) override {}
    void attacked(float, int, int) override {}
    void walk() override {}
    void dead() override {}
    void burn(int, int) override {}
    void freeze(float) override {}
    void eShock(int) override {}
    void gas(Prop*) override {}
    void update() override {}
    void createGift(const std::string&) override {}
    void burnBB() override {}
};

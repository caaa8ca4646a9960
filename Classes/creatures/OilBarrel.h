// OilBarrel is the barrel the oil-barrel item leaves on the field: it stands still and bursts
// into a ring of flames when shot, setting the creatures around it on fire. It is a creature
// only so that bullets can find it; the battle keeps barrels in a list of their own.
//
// Here it is only the standing barrel: its picture, its item level and a creature that
// ignores every effect. Its burst comes with the flying creatures and the frog.
#pragma once

#include "Monster.h"

class OilBarrel : public Monster {
public:
    // A barrel of the oil-barrel item's level on its picture, not yet placed.
    static engine::Ptr<OilBarrel> create(int itemLevel);
    const char* className() const override { return "OilBarrel"; }

    bool mosterInit(int, int) override { return true; }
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

    int itemLevel = 1;  // the upgrade level of the item that made it
};

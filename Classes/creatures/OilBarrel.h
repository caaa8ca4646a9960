// OilBarrel is the barrel the oil-barrel item leaves on the field: it stands still and bursts
// into a ring of flames when shot, setting the creatures around it on fire. It is a creature
// only so that bullets can find it; the battle keeps barrels in a list of their own.
#pragma once

#include "Monster.h"

class OilBarrel : public Monster {
public:
    const char* className() const override { return "OilBarrel"; }
};

// Grenade is the thrown item that bursts where it lands: every creature in a band 200 wide
// and 100 high around it takes the item's power at once.
#pragma once

#include "Prop.h"

class Grenade : public Prop {
public:
    const char* className() const override { return "Grenade"; }
    void explode() override;

protected:
    void begin(engine::Vec2 start, engine::Vec2 target) override;
};

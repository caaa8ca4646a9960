// FireBomb is the thrown item that bursts into a ring of sparks: every creature within a
// square of 120 around it takes the item's power and catches fire.
#pragma once

#include "Prop.h"

class FireBomb : public Prop {
public:
    const char* className() const override { return "FireBomb"; }
    void explode() override;

protected:
    void begin(engine::Vec2 start, engine::Vec2 target) override;
};

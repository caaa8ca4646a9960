// AcidRain is the item that rains over the whole field for ten seconds, lightning flashing
// over it: from 0.8 s on, every creature under it is set burning, and set burning again
// whenever its fire goes out, for as long as the rain lasts.
#pragma once

#include "Prop.h"

class AcidRain : public Prop {
public:
    const char* className() const override { return "AcidRain"; }
    void update() override;
    // The rain reaches the ground.
    void rain();

    bool raining = false;

protected:
    void begin(engine::Vec2 start, engine::Vec2 target) override;
};

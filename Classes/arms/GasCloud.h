// GasCloud is the item that lets three clouds of gas swell over the ground band left of
// x 900 for twenty seconds: a creature entering the band is gassed, hurt at once and then
// every second while the cloud lasts; one that leaves the band is gassed again on return.
#pragma once

#include "Prop.h"

class GasCloud : public Prop {
public:
    const char* className() const override { return "GasCloud"; }
    void update() override;

protected:
    void begin(engine::Vec2 start, engine::Vec2 target) override;
};

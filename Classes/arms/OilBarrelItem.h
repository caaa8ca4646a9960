// OilBarrelItem is the thrown item that turns into an oil barrel where it lands; the barrel
// then stands on the field until a shot bursts it.
#pragma once

#include "Prop.h"

class OilBarrelItem : public Prop {
public:
    const char* className() const override { return "OilBarrelItem"; }
    void explode() override;

protected:
    void begin(engine::Vec2 start, engine::Vec2 target) override;
};

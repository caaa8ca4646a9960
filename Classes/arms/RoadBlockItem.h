// RoadBlockItem is the item dropped from the top that becomes a road block where it lands:
// a house of its own that holds the walkers up until they have destroyed it.
#pragma once

#include "Prop.h"

class RoadBlockItem : public Prop {
public:
    const char* className() const override { return "RoadBlockItem"; }
    void explode() override;

protected:
    void begin(engine::Vec2 start, engine::Vec2 target) override;
};

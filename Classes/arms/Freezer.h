// Freezer is the item dropped from the top that freezes every creature on the field for its
// duration (6 s at level 1, longer with each upgrade) and stands there snowing meanwhile; a
// creature whose shock ends while the freezer stands is frozen for the rest of its time.
#pragma once

#include "Prop.h"

class Freezer : public Prop {
public:
    const char* className() const override { return "Freezer"; }
    void explode() override;
    // One snowflake drifting off the freezer.
    void snowflake(float);
    // How long the ice holds at this freezer's level.
    float duration() const;

protected:
    void begin(engine::Vec2 start, engine::Vec2 target) override;
};

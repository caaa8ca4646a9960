// Mine is one of the three mines the minefield defence lays at the start of a battle. It
// arms in three steps and then waits for the creature nearest the house; when that one
// walks onto it, it blows up a quarter of a second later and hurts every creature in a wide
// blast (one explosion and one bang for each creature caught). A blast that catches nobody
// leaves the spent mine where it is.
#pragma once

#include "Prop.h"

class Mine : public Prop {
public:
    const char* className() const override { return "Mine"; }
    void update() override;
    void explode() override;
    // The next arming picture.
    void mineState();

    int mineStep = 0;  // arming picture shown next (0..2; 3 once armed)

protected:
    void begin(engine::Vec2 start, engine::Vec2 target) override;
};

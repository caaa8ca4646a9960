// Frog is the frog guard defence: it drops onto the field in a gift box, sits beside the
// house and snaps the flyers nearer than x 800 out of the air with its tongue. It is not a
// creature (bullets and items pass it by), but it hunts creatures through their own calls,
// so it lives with them.
#pragma once

#include "Sprite.h"

class Battlefield;
class Monster;

class Frog : public engine::Sprite {
public:
    // A frog in its gift box, already dropping.
    static engine::Ptr<Frog> create();
    const char* className() const override { return "Frog"; }

    static constexpr int kTongueTag = 1;
    static constexpr float kReach = 800;      // it strikes only at flyers left of this x
    static constexpr float kTongueLength = 150;

    void frogInit();
    // Landing: the box bursts and the frog starts watching.
    void dropDown();
    // Every 0.35 s: the first flyer in reach becomes the prey and the tongue shoots out.
    void eat(float);
    // The tongue reaches the prey.
    void eating();
    // The tongue is back.
    void eatCallBack();
    void removeSelf(engine::Node* node);

    // What one bite deals, from the frog guard's upgrade level.
    static float bitePower();

    // The flyer being bitten; held so that it cannot be freed while the tongue is out.
    engine::Ptr<Monster> prey;
    engine::Ptr<engine::Sprite> tongue;

private:
    Battlefield* battle() const;
};

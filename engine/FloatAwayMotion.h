// FloatAwayMotion is the arithmetic of a node that rises, fades and goes, the same as
// Sequence({MoveBy(moveTime, delta), FadeOut(fadeTime), RemoveSelf()}) step for step: the FloatAway
// action runs one, and a FloatAwayGroup keeps one inside each member, so a frame reads the
// members' motions in one row instead of visiting an action object per number.
#pragma once

#include <cstdint>

#include "ActionMath.h"
#include "Geometry.h"

namespace engine {

class FloatAwayMotion {
public:
    FloatAwayMotion(float moveTime, Vec2 delta, float fadeTime) : move_(moveTime), delta_(delta), fade_(fadeTime) {}

    float moveTime() const { return move_; }
    Vec2 delta() const { return delta_; }
    float fadeTime() const { return fade_; }

    void restart() {
        phase_ = kMoveDue;
        begin_ = 0;
    }
    // Brings `target` to `time` seconds after the start. True once, when the node is due to be
    // removed: the caller removes it (which may end the caller).
    bool seek(Node* target, float time);
    bool done() const { return phase_ == kDone; }
    // The time at which seek first says the node is due to be removed: the rise, then the fade.
    float endTime() const { return (0.0f + move_) + fade_; }

private:
    // Where the sequence's cursor would be: a member due to start, or running.
    enum Phase : uint8_t { kMoveDue, kMoving, kFadeDue, kFading, kRemoveDue, kDone };

    void moveTo(Node* target, float t);

    float move_;
    Vec2 delta_;
    float fade_;
    float begin_ = 0;
    AddedMove path_;
    Phase phase_ = kMoveDue;
    uint8_t from_ = 255;
};

}  // namespace engine

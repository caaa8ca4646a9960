// SpreadAndFadeMotion is the arithmetic of a water ripple, the same as
// Sequence({ScaleTo(scaleTime, sx, sy), Call}) beside Sequence({Wait(fadeDelay), FadeOut(fadeTime)})
// step for step: the SpreadAndFade action runs one, and a SpreadAndFadeGroup keeps one for each
// of its ripples, so a frame reads the ripples in one row instead of an action object each. The
// times and scales (the Shape) are given to every call, so a group keeps them once.
#pragma once

#include <cstdint>

#include "Node.h"

namespace engine {

class SpreadAndFadeMotion {
public:
    struct Shape {
        float scaleTime, sx, sy, fadeDelay, fadeTime;
        // Both sequences' length.
        float duration() const;
    };

    void restart() { *this = SpreadAndFadeMotion(); }
    // The scale at `time` seconds after the start. True once, when the scale has ended and its
    // call is due: the caller makes it (which may end the caller), then seeks the fade.
    bool seekScale(const Shape& shape, Node* target, float time);
    // The fade at the same time.
    void seekFade(const Shape& shape, Node* target, float time);
    bool done() const { return scalePhase_ == kScaleDone && fadePhase_ == kFadeDone; }

private:
    enum ScalePhase : uint8_t { kScaleDue, kScaling, kCallDue, kScaleDone };
    enum FadePhase : uint8_t { kWaiting, kFadeDue, kFading, kFadeDone };

    float scaleBegin_ = 0, fadeBegin_ = 0;
    float x0_ = 1, y0_ = 1;
    ScalePhase scalePhase_ = kScaleDue;
    FadePhase fadePhase_ = kWaiting;
    uint8_t from_ = 255;
};

}  // namespace engine

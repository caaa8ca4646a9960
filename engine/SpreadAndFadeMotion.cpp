/*
 * Two small state machines, one for the scale and one for the fade, are driven by the total time
 * since the start, not by a step. Phases fall through within a call, so one long frame can pass
 * several of them. Callers seek the scale first, then the fade, with the same time.
 */
#include "SpreadAndFadeMotion.h"

#include <algorithm>

#include "ActionMath.h"

namespace engine {

float SpreadAndFadeMotion::Shape::duration() const {
    return std::max((scaleTime + 0.0f), ((0.0f + fadeDelay) + fadeTime));
}

bool SpreadAndFadeMotion::seekScale(const Shape& shape, Node* target, float time) {
    // The starting scale is read at the first seek, not at construction, so later changes to it by
    // others are overwritten.
    if (scalePhase_ == kScaleDue) {
        x0_ = target->scaleX();
        y0_ = target->scaleY();
        scalePhase_ = kScaling;
    }
    if (scalePhase_ == kScaling) {
        const float end = scaleBegin_ + shape.scaleTime;
        if (time < end) {
            const float t = shape.scaleTime > 0 ? (time - scaleBegin_) / shape.scaleTime : 1;
            target->setScale(lerp(x0_, shape.sx, t), lerp(y0_, shape.sy, t));
            return false;
        }
        target->setScale(lerp(x0_, shape.sx, 1), lerp(y0_, shape.sy, 1));
        scaleBegin_ = end;
        scalePhase_ = kCallDue;
    }
    if (scalePhase_ != kCallDue) return false;
    // Moves on before returning true, so the call is reported once only.
    scalePhase_ = kScaleDone;
    return true;
}

void SpreadAndFadeMotion::seekFade(const Shape& shape, Node* target, float time) {
    if (fadePhase_ == kWaiting) {
        const float end = fadeBegin_ + shape.fadeDelay;
        if (time < end) return;
        fadeBegin_ = end;
        fadePhase_ = kFadeDue;
    }
    if (fadePhase_ == kFadeDue) {
        from_ = target->opacity();
        fadePhase_ = kFading;
    }
    if (fadePhase_ == kFading) {
        const float end = fadeBegin_ + shape.fadeTime;
        // With a delay of 0.5 and a fade time of 1, time 0.75 gives t = 0.25; a fade time of zero
        // goes straight to 1.
        const float t = time < end ? (shape.fadeTime > 0 ? (time - fadeBegin_) / shape.fadeTime : 1) : 1;
        target->setOpacity(fadedOpacity(from_, 0, t));
        if (time >= end) fadePhase_ = kFadeDone;
    }
}

}  // namespace engine

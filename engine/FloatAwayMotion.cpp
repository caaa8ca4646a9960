/*
 * Works out rise, fade and removal from the total elapsed time. Each phase falls through to the
 * next, so a single late seek() can pass through all of them and still leave the end position and
 * opacity.
 */
#include "FloatAwayMotion.h"

#include "ActionMath.h"
#include "Node.h"

namespace engine {

bool FloatAwayMotion::seek(Node* target, float time) {
    if (phase_ == kMoveDue) {
        path_.begin(target);
        phase_ = kMoving;
    }
    if (phase_ == kMoving) {
        const float end = begin_ + move_;
        if (time < end) {
            moveTo(target, move_ > 0 ? (time - begin_) / move_ : 1);
            return false;
        }
        moveTo(target, 1);
        // Set to the planned end, not to time, so the overshoot counts toward the fade: with a
        // rise of 0.5 and a fade of 0.4, time 0.6 is already a quarter faded.
        begin_ = end;
        phase_ = kFadeDue;
    }
    if (phase_ == kFadeDue) {
        from_ = target->opacity();
        phase_ = kFading;
    }
    if (phase_ == kFading) {
        const float end = begin_ + fade_;
        if (time < end) {
            // FadeOut: from the opacity found when the fade began down to 0.
            target->setOpacity(fadedOpacity(from_, 0, fade_ > 0 ? (time - begin_) / fade_ : 1));
            return false;
        }
        target->setOpacity(fadedOpacity(from_, 0, 1));
        begin_ = end;
        phase_ = kRemoveDue;
    }
    if (phase_ == kRemoveDue) {
        // Set before returning, so a further seek gives false.
        phase_ = kDone;
        return true;
    }
    return false;
}

void FloatAwayMotion::moveTo(Node* target, float t) { path_.place(target, delta_ * t); }

}  // namespace engine

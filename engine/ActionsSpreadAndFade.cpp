// SpreadAndFade: the pair of actions a water ripple runs, Sequence({ScaleTo, Call}) beside
// Sequence({Wait, FadeOut}), as one action. A heavy battle leaves well over a hundred ripples
// behind its walkers; as one object each they cost one visit a frame instead of two sequences
// and their members. The arithmetic is that of the pair, step for step and in the same order
// (the scale, and its call, before the fade in every frame), so scales, opacities and the frame
// of the call are identical.
#include <algorithm>
#include <cmath>

#include "ActionMath.h"
#include "Actions.h"
#include "Node.h"
#include "PhasedAction.h"

namespace engine {

namespace {

class SpreadAndFadeAction : public FiniteAction {
public:
    SpreadAndFadeAction(float scaleTime, float sx, float sy, float fadeDelay, float fadeTime, CallFn fn)
        : FiniteAction(std::max((scaleTime + 0.0f), ((0.0f + fadeDelay) + fadeTime))),
          scaleTime_(scaleTime), sx_(sx), sy_(sy), delay_(fadeDelay), fade_(fadeTime), fn_(std::move(fn)) {}
    ActionPtr clone() const override { return make<SpreadAndFadeAction>(scaleTime_, sx_, sy_, delay_, fade_, fn_); }
    void start(Node* t) override {
        FiniteAction::start(t);
        scalePhase_ = kScaleDue;
        fadePhase_ = kWaiting;
        scaleBegin_ = fadeBegin_ = 0;
    }
    bool advance(float dt) override {
        if (!running_) return true;
        elapsed_ += dt;
        const uint32_t gen = generation_;
        seekScale(elapsed_);
        if (gen != generation_ || !running_) return true;  // the call ended it
        seekFade(elapsed_);
        if (scalePhase_ == kScaleDone && fadePhase_ == kFadeDone) {
            done_ = true;
            running_ = false;
        }
        return done_;
    }
    void update(float t) override {
        seekScale(t * duration_);
        if (running_) seekFade(t * duration_);
    }

private:
    enum ScalePhase { kScaleDue, kScaling, kCallDue, kScaleDone };
    enum FadePhase { kWaiting, kFadeDue, kFading, kFadeDone };

    // Sequence({ScaleTo(scaleTime, sx, sy), Call(fn)}) at its own elapsed time.
    void seekScale(float time) {
        if (scalePhase_ == kScaleDue) {
            x0_ = target_->scaleX();
            y0_ = target_->scaleY();
            scalePhase_ = kScaling;
        }
        if (scalePhase_ == kScaling) {
            const float end = scaleBegin_ + scaleTime_;
            if (time < end) {
                const float t = scaleTime_ > 0 ? (time - scaleBegin_) / scaleTime_ : 1;
                target_->setScale(lerp(x0_, sx_, t), lerp(y0_, sy_, t));
                return;
            }
            target_->setScale(lerp(x0_, sx_, 1), lerp(y0_, sy_, 1));
            scaleBegin_ = end;
            scalePhase_ = kCallDue;
        }
        if (scalePhase_ == kCallDue) {
            scalePhase_ = kScaleDone;
            callBack(fn_, target_);
        }
    }
    // Sequence({Wait(fadeDelay), FadeOut(fadeTime)}) at the same elapsed time.
    void seekFade(float time) {
        if (fadePhase_ == kWaiting) {
            const float end = fadeBegin_ + delay_;
            if (time < end) return;
            fadeBegin_ = end;
            fadePhase_ = kFadeDue;
        }
        if (fadePhase_ == kFadeDue) {
            from_ = target_->opacity();
            fadePhase_ = kFading;
        }
        if (fadePhase_ == kFading) {
            const float end = fadeBegin_ + fade_;
            const float t = time < end ? (fade_ > 0 ? (time - fadeBegin_) / fade_ : 1) : 1;
            target_->setOpacity(fadedOpacity(from_, 0, t));
            if (time >= end) fadePhase_ = kFadeDone;
        }
    }

    float scaleTime_, sx_, sy_, delay_, fade_;
    CallFn fn_;
    ScalePhase scalePhase_ = kScaleDue;
    FadePhase fadePhase_ = kWaiting;
    float scaleBegin_ = 0, fadeBegin_ = 0;
    float x0_ = 1, y0_ = 1;
    uint8_t from_ = 255;
};

}  // namespace

ActionPtr SpreadAndFade(float scaleTime, float sx, float sy, float fadeDelay, float fadeTime, CallFn atScaleEnd) {
    return make<SpreadAndFadeAction>(scaleTime, sx, sy, fadeDelay, fadeTime, std::move(atScaleEnd));
}

}  // namespace engine

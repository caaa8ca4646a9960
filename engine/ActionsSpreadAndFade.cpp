// SpreadAndFade: the pair of actions a water ripple runs, Sequence({ScaleTo, Call}) beside
// Sequence({Wait, FadeOut}), as one action. A heavy battle leaves well over a hundred ripples
// behind its walkers; as one object each they cost one visit a frame instead of two sequences
// and their members. The arithmetic is that of the pair, step for step and in the same order
// (the scale, and its call, before the fade in every frame), so scales, opacities and the frame
// of the call are identical.
#include "Actions.h"
#include "Node.h"
#include "PhasedAction.h"
#include "SpreadAndFadeMotion.h"

namespace engine {

namespace {

class SpreadAndFadeAction : public FiniteAction {
public:
    SpreadAndFadeAction(const SpreadAndFadeMotion::Shape& shape, CallFn fn)
        : FiniteAction(shape.duration()), shape_(shape), fn_(std::move(fn)) {}
    ActionPtr clone() const override { return make<SpreadAndFadeAction>(shape_, fn_); }
    void start(Node* t) override {
        FiniteAction::start(t);
        motion_.restart();
    }
    bool advance(float dt) override {
        if (!running_) return true;
        elapsed_ += dt;
        if (!seek(elapsed_)) return true;  // the call ended it
        if (motion_.done()) {
            done_ = true;
            running_ = false;
        }
        return done_;
    }
    void update(float t) override { seek(t * duration_); }

private:
    // The scale, its call when due, then the fade; false when the call ended the action.
    bool seek(float time) {
        const uint32_t gen = generation_;
        if (motion_.seekScale(shape_, target_, time)) {
            callBack(fn_, target_);
            if (gen != generation_ || !running_) return false;
        }
        motion_.seekFade(shape_, target_, time);
        return true;
    }

    SpreadAndFadeMotion::Shape shape_;
    SpreadAndFadeMotion motion_;
    CallFn fn_;  // last: read once, at the end, and the rest then fits two cache lines
};

}  // namespace

ActionPtr SpreadAndFade(float scaleTime, float sx, float sy, float fadeDelay, float fadeTime, CallFn atScaleEnd) {
    return make<SpreadAndFadeAction>(SpreadAndFadeMotion::Shape{scaleTime, sx, sy, fadeDelay, fadeTime}, std::move(atScaleEnd));
}

}  // namespace engine

// Eases: wrappers that bend the time of an action with a duration.
#include <cmath>

#include "Actions.h"

namespace engine {

namespace ease {
float in(float t, float rate) { return std::pow(t, rate); }
float out(float t, float rate) { return std::pow(t, 1 / rate); }
// Each half runs on its own doubled time and covers half the range, so the two meet at 0.5. With
// rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float inOut(float t, float rate) {
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, rate);
    return 1 - 0.5f * std::pow(2 - t, rate);
}
float sineIn(float t) { return 1 - std::cos(t * kPi / 2); }
float sineOut(float t) { return std::sin(t * kPi / 2); }
float sineInOut(float t) { return -0.5f * (std::cos(kPi * t) - 1); }
// Below zero until t passes s / (s + 1), about 0.63: t = 0.5 gives about -0.088.
float backIn(float t) {
    const float s = 1.70158f;
    return t * t * ((s + 1) * t - s);
}
// backIn turned about the midpoint, with t shifted to -1..0: t = 0.5 gives about 1.088.
float backOut(float t) {
    const float s = 1.70158f;
    t -= 1;
    return t * t * ((s + 1) * t + s) + 1;
}
float backInOut(float t) {
    // Each half is scaled by 1/2, so a larger s keeps the swing near a tenth of the range.
    const float s = 1.70158f * 1.525f;
    t *= 2;
    if (t < 1) return t * t * ((s + 1) * t - s) / 2;
    t -= 2;
    return (t * t * ((s + 1) * t + s) + 2) / 2;
}
}  // namespace ease

namespace {

enum class Curve { In, Out, InOut, SineIn, SineOut, SineInOut, BackIn, BackOut, BackInOut };

float apply(Curve c, float t, float rate) {
    switch (c) {
        case Curve::In: return ease::in(t, rate);
        case Curve::Out: return ease::out(t, rate);
        case Curve::InOut: return ease::inOut(t, rate);
        case Curve::SineIn: return ease::sineIn(t);
        case Curve::SineOut: return ease::sineOut(t);
        case Curve::SineInOut: return ease::sineInOut(t);
        case Curve::BackIn: return ease::backIn(t);
        case Curve::BackOut: return ease::backOut(t);
        case Curve::BackInOut: return ease::backInOut(t);
    }
    return t;
}

// The wrapped action is started and stopped here but never advanced: its own elapsed time stays at
// 0, and it moves only through update. It must therefore be a FiniteAction.
class EaseAction : public FiniteAction {
public:
    // `mirrored` runs the curve backwards in time: the reverse of an eased action.
    EaseAction(ActionPtr inner, Curve curve, float rate, bool mirrored)
        : FiniteAction(inner->duration()), inner_(std::move(inner)), curve_(curve), rate_(rate), mirrored_(mirrored) {}
    ActionPtr clone() const override { return make<EaseAction>(inner_->clone(), curve_, rate_, mirrored_); }
    ActionPtr reverse() const override { return make<EaseAction>(inner_->reverse(), curve_, rate_, !mirrored_); }
    void start(Node* t) override {
        FiniteAction::start(t);
        inner_->start(t);
    }
    void stop() override {
        if (inner_->isRunning()) inner_->stop();
        FiniteAction::stop();
    }
    void update(float t) override {
        // Mirroring lets a reversed action retrace its path. For t^2 at t = 0.25 it gives 1 -
        // 0.75^2 = 0.4375, where the forward run at 0.75 gave 0.5625.
        float e = mirrored_ ? 1 - apply(curve_, 1 - t, rate_) : apply(curve_, t, rate_);
        // The end is passed as exactly 1, whatever the curve rounds to, because instant members
        // fire only once t reaches 1.
        static_cast<FiniteAction&>(*inner_).update(t >= 1 ? 1 : e);
    }

private:
    ActionPtr inner_;
    Curve curve_;
    float rate_;
    bool mirrored_;
};

// Null stays null. A Forever is no FiniteAction, so turning endless actions away also keeps the
// cast in EaseAction::update valid.
ActionPtr eased(const ActionPtr& a, Curve c, float rate) {
    // An endless action has no time to bend.
    if (!a || std::isinf(a->duration())) return a ? a->clone() : a;
    return make<EaseAction>(a->clone(), c, rate, false);
}

}  // namespace

ActionPtr EaseIn(const ActionPtr& a, float rate) { return eased(a, Curve::In, rate); }
ActionPtr EaseOut(const ActionPtr& a, float rate) { return eased(a, Curve::Out, rate); }
ActionPtr EaseInOut(const ActionPtr& a, float rate) { return eased(a, Curve::InOut, rate); }
// The sine and back curves ignore the rate; 1 only fills the parameter.
ActionPtr EaseSineIn(const ActionPtr& a) { return eased(a, Curve::SineIn, 1); }
ActionPtr EaseSineOut(const ActionPtr& a) { return eased(a, Curve::SineOut, 1); }
ActionPtr EaseSineInOut(const ActionPtr& a) { return eased(a, Curve::SineInOut, 1); }
ActionPtr EaseBackIn(const ActionPtr& a) { return eased(a, Curve::BackIn, 1); }
ActionPtr EaseBackOut(const ActionPtr& a) { return eased(a, Curve::BackOut, 1); }
ActionPtr EaseBackInOut(const ActionPtr& a) { return eased(a, Curve::BackInOut, 1); }

}  // namespace engine

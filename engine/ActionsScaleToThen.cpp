// ScaleToThen: two scales one after the other, Sequence({ScaleTo, ScaleTo}), as one action. A
// walker's ripple pulses for ever by it; inside its Forever that is one object a frame instead of
// a sequence and its current member. The arithmetic is the sequence's, step for step: each scale
// takes its start when the sequence reaches it, and the second ends at the sum of both times.
#include "ActionMath.h"
#include "Actions.h"
#include "Node.h"
#include "PhasedAction.h"

namespace engine {

namespace {

class ScaleToThenAction : public PhasedAction {
public:
    ScaleToThenAction(float firstTime, float first, float secondTime, float second)
        : PhasedAction((0.0f + firstTime) + secondTime), times_{firstTime, secondTime}, scales_{first, second} {}
    ActionPtr clone() const override { return make<ScaleToThenAction>(times_[0], scales_[0], times_[1], scales_[1]); }
    void start(Node* t) override {
        PhasedAction::start(t);
        part_ = 0;
        partStarted_ = false;
        begin_ = 0;
    }

private:
    bool chainDone() const override { return part_ >= 2; }
    void seek(float time) override {
        while (part_ < 2) {
            if (!partStarted_) {
                x0_ = target_->scaleX();
                y0_ = target_->scaleY();
                partStarted_ = true;
            }
            const float length = times_[part_], to = scales_[part_];
            const float end = begin_ + length;
            if (time < end) {
                const float t = length > 0 ? (time - begin_) / length : 1;
                target_->setScale(lerp(x0_, to, t), lerp(y0_, to, t));
                return;
            }
            target_->setScale(lerp(x0_, to, 1), lerp(y0_, to, 1));
            begin_ = end;
            ++part_;
            partStarted_ = false;
        }
    }

    float times_[2], scales_[2];
    float begin_ = 0;
    float x0_ = 1, y0_ = 1;
    int part_ = 0;
    bool partStarted_ = false;
};

}  // namespace

ActionPtr ScaleToThen(float firstTime, float first, float secondTime, float second) {
    return make<ScaleToThenAction>(firstTime, first, secondTime, second);
}

}  // namespace engine

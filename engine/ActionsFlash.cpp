// Flash: a health bar's show after a hit, Sequence({FadeIn, Wait, FadeOut, Hide}), as one action.
// Every creature hit in the last second runs one, so a heavy battle has dozens; the composition
// cost a sequence and its current member a frame. The arithmetic is the sequence's, step for
// step: each fade takes its start opacity when the sequence reaches it, and each part ends at
// the sum of the parts before it.
#include "ActionMath.h"
#include "Actions.h"
#include "Node.h"
#include "PhasedAction.h"

namespace engine {

namespace {

class FlashAction : public PhasedAction {
public:
    FlashAction(float in, float hold, float out)
        : PhasedAction((((0.0f + in) + hold) + out) + 0.0f), in_(in), hold_(hold), out_(out) {}
    ActionPtr clone() const override { return make<FlashAction>(in_, hold_, out_); }
    void start(Node* t) override {
        PhasedAction::start(t);
        phase_ = kInDue;
        begin_ = 0;
    }

private:
    enum Phase { kInDue, kIn, kHold, kOutDue, kOut, kHideDue, kDone };

    bool chainDone() const override { return phase_ == kDone; }
    void seek(float time) override {
        if (phase_ == kInDue) {
            from_ = target_->opacity();
            phase_ = kIn;
        }
        if (phase_ == kIn && !fade(time, in_, 255)) return;
        if (phase_ == kIn) phase_ = kHold;
        if (phase_ == kHold) {
            const float end = begin_ + hold_;
            if (time < end) return;
            begin_ = end;
            phase_ = kOutDue;
        }
        if (phase_ == kOutDue) {
            from_ = target_->opacity();
            phase_ = kOut;
        }
        if (phase_ == kOut && !fade(time, out_, 0)) return;
        if (phase_ == kOut) phase_ = kHideDue;
        if (phase_ == kHideDue) {
            phase_ = kDone;
            target_->setVisible(false);
        }
    }
    // The current fade at `time`; true once it has ended (and its end shown).
    bool fade(float time, float length, uint8_t to) {
        const float end = begin_ + length;
        if (time < end) {
            target_->setOpacity(fadedOpacity(from_, to, length > 0 ? (time - begin_) / length : 1));
            return false;
        }
        target_->setOpacity(fadedOpacity(from_, to, 1));
        begin_ = end;
        return true;
    }

    float in_, hold_, out_;
    float begin_ = 0;
    Phase phase_ = kInDue;
    uint8_t from_ = 255;
};

}  // namespace

ActionPtr Flash(float fadeIn, float hold, float fadeOut) { return make<FlashAction>(fadeIn, hold, fadeOut); }

}  // namespace engine

// FloatAway: the move, fade and removal that floating numbers and marks do, in one action.
// Hundreds of them run at once in a heavy battle; as one object per node they cost one visit
// per frame instead of a walk through a sequence and its three members. Every step below does
// the same arithmetic in the same order as Sequence({MoveBy, FadeOut, RemoveSelf}), so the
// positions, opacities and the frame of removal are identical.
#include <algorithm>
#include <cmath>

#include "ActionMath.h"
#include "Actions.h"
#include "Node.h"

namespace engine {

namespace {

class FloatAwayAction : public FiniteAction {
public:
    FloatAwayAction(float moveTime, Vec2 delta, float fadeTime)
        : FiniteAction(((0.0f + moveTime) + fadeTime) + 0.0f), move_(moveTime), delta_(delta), fade_(fadeTime) {}
    ActionPtr clone() const override { return make<FloatAwayAction>(move_, delta_, fade_); }
    ActionPtr reverse() const override { return Sequence({RemoveSelf(), FadeIn(fade_), MoveBy(move_, Vec2(-delta_.x, -delta_.y))}); }
    void start(Node* t) override {
        FiniteAction::start(t);
        phase_ = kMoveDue;
        begin_ = 0;
    }
    bool advance(float dt) override {
        if (!running_) return true;
        elapsed_ += dt;
        seek(elapsed_);
        if (running_ && phase_ == kDone) {
            leftover_ = elapsed_ - duration_;
            done_ = true;
            running_ = false;
        }
        return done_;
    }
    void update(float t) override { seek(t * duration_); }

private:
    // Where the sequence's cursor would be: a member due to start, or running.
    enum Phase { kMoveDue, kMoving, kFadeDue, kFading, kRemoveDue, kDone };

    void seek(float time) {
        if (phase_ == kMoveDue) {
            start_ = previous_ = target_->position();
            phase_ = kMoving;
        }
        if (phase_ == kMoving) {
            float end = begin_ + move_;
            if (time < end) {
                moveTo(move_ > 0 ? (time - begin_) / move_ : 1);
                return;
            }
            moveTo(1);
            begin_ = end;
            phase_ = kFadeDue;
        }
        if (phase_ == kFadeDue) {
            from_ = target_->opacity();
            phase_ = kFading;
        }
        if (phase_ == kFading) {
            float end = begin_ + fade_;
            if (time < end) {
                fadeTo(fade_ > 0 ? (time - begin_) / fade_ : 1);
                return;
            }
            fadeTo(1);
            begin_ = end;
            phase_ = kRemoveDue;
        }
        if (phase_ == kRemoveDue) {
            // Removing with cleanup stops this action; then it must not touch the node again.
            phase_ = kDone;
            uint32_t gen = generation_;
            Ptr<Node> keep(target_);
            target_->removeFromParent(true);
            if (gen != generation_ || !running_) return;
        }
    }
    // MoveBy: adds on top of moves made by others meanwhile.
    void moveTo(float t) {
        Vec2 current = target_->position();
        start_ += current - previous_;
        Vec2 p = start_ + delta_ * t;
        target_->setPosition(p);
        previous_ = p;
    }
    // FadeOut: from the opacity found when the fade began down to 0.
    void fadeTo(float t) { target_->setOpacity(fadedOpacity(from_, 0, t)); }

    float move_;
    Vec2 delta_;
    float fade_;
    Phase phase_ = kMoveDue;
    float begin_ = 0;
    Vec2 start_, previous_;
    uint8_t from_ = 255;
};

}  // namespace

ActionPtr FloatAway(float moveTime, Vec2 delta, float fadeTime) { return make<FloatAwayAction>(moveTime, delta, fadeTime); }

}  // namespace engine

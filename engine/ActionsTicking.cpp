// TickingFrames: a burning creature's flame, Sequence({Repeat(Sequence({PlayFrames(frames),
// Call(perTick...)}), times), Call(atEnd)}), as one action. Dozens burn at once in a heavy
// battle; the composition is four levels deep, so each flame cost a walk through four objects a
// frame. The arithmetic is the composition's, step for step: the outer time handed to the repeat
// as a fraction, the repeat's count and the pass's own fraction, the frame index from that, the
// calls of a pass in order, each pass starting its frames afresh (its first frame shown again).
// FramesThen is the same without the per-tick calls and without the inner sequence: a walker's
// step, Sequence({Repeat(PlayFrames(frames), times), Call(atEnd)}), which a Forever repeats.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Actions.h"
#include "Node.h"
#include "PhasedAction.h"
#include "Sprite.h"

namespace engine {

namespace {

class TickingFramesAction : public PhasedAction {
public:
    // `bare`: the repeat holds the frames themselves, not a sequence of the frames and calls.
    TickingFramesAction(Ptr<FrameList> frames, unsigned times, std::vector<CallFn> perTick, CallFn atEnd, bool bare)
        : PhasedAction(passTime(frames) * static_cast<float>(times)), frames_(std::move(frames)), times_(times),
          pass_(passTime(frames_)), frameCount_(frames_ ? static_cast<int>(frames_->frames().size()) : 0),
          bare_(bare), perTick_(std::move(perTick)), atEnd_(std::move(atEnd)) {}
    ActionPtr clone() const override { return make<TickingFramesAction>(frames_, times_, perTick_, atEnd_, bare_); }
    void start(Node* t) override {
        PhasedAction::start(t);
        sprite_ = dynamic_cast<Sprite*>(t);
        phase_ = kRepeating;
        repeatStarted_ = false;
        count_ = 0;
    }

private:
    enum Phase { kRepeating, kEndDue, kDone };
    // A pass's place: its frames due to start, showing, or its n-th call due.
    static constexpr unsigned kFramesDue = 0, kShowing = 1;

    // The inner sequence lasts its frames' time plus its calls' (none): ((0 + d) + 0) + ...
    static float passTime(const Ptr<FrameList>& frames) { return frames ? frames->duration() : 0; }

    bool chainDone() const override { return phase_ == kDone; }
    void seek(float time) override {
        const uint32_t gen = generation_;
        if (phase_ == kRepeating) {
            if (!repeatStarted_) {
                repeatStarted_ = true;
                if (times_ > 0) restartPass();
            }
            if (time < duration_) {
                repeatTo(duration_ > 0 ? time / duration_ : 1);
                return;
            }
            repeatTo(1);
            if (gen != generation_ || !running_) return;
            phase_ = kEndDue;
        }
        if (phase_ == kEndDue) {
            phase_ = kDone;
            callBack(atEnd_, target_);
        }
    }
    // The repeat at fraction t of its time.
    void repeatTo(float t) {
        if (times_ == 0) return;
        const uint32_t gen = generation_;
        const float d = pass_;
        const float time = t * duration_;
        unsigned reached = d > 0 ? static_cast<unsigned>(std::min<float>(static_cast<float>(times_), std::floor(time / d + 1e-6f)))
                                 : (t >= 1 ? times_ : 0);
        if (t >= 1) reached = times_;
        while (count_ < reached) {
            passTo(1);
            if (gen != generation_ || !running_) return;
            ++count_;
            if (count_ < times_) restartPass();
        }
        if (count_ < times_ && d > 0) passTo((time - static_cast<float>(count_) * d) / d);
    }
    void restartPass() { step_ = kFramesDue; }
    // One pass (the inner sequence) at fraction t of its time: the frames, then the calls.
    void passTo(float t) {
        const uint32_t gen = generation_;
        const float time = t * pass_;
        if (step_ == kFramesDue) {
            shown_ = -1;
            showAt(0);
            step_ = kShowing;
        }
        if (bare_) {
            showAt(t);  // the frames are the pass: its fraction is theirs, with no calls after
            return;
        }
        if (step_ == kShowing) {
            if (time < pass_) {
                showAt(pass_ > 0 ? time / pass_ : 1);
                return;
            }
            showAt(1);
            step_ = kShowing + 1;
        }
        while (step_ - 2 < perTick_.size()) {
            const CallFn& fn = perTick_[step_ - 2];
            ++step_;
            callBack(fn, target_);
            if (gen != generation_ || !running_) return;
        }
    }
    // The frames at fraction t, as a frame animation shows them.
    void showAt(float t) {
        // The count as made, like the time: the list itself is read only when the frame changes.
        if (!sprite_ || frameCount_ == 0) return;
        const int n = frameCount_;
        const int i = std::clamp(static_cast<int>(std::floor(t * n)), 0, n - 1);
        if (i == shown_) return;
        shown_ = i;
        sprite_->setFrame(frames_->frames()[static_cast<size_t>(i)]);
    }

    // What every frame reads comes first, within two cache lines; the calls, read as a pass
    // ends, come last.
    Ptr<FrameList> frames_;
    unsigned times_;
    float pass_;
    int frameCount_;
    bool bare_;
    Sprite* sprite_ = nullptr;
    Phase phase_ = kRepeating;
    bool repeatStarted_ = false;
    unsigned count_ = 0;
    unsigned step_ = kFramesDue;
    int shown_ = -1;
    std::vector<CallFn> perTick_;
    CallFn atEnd_;
};

}  // namespace

ActionPtr TickingFrames(const Ptr<FrameList>& frames, unsigned times, std::vector<CallFn> perTick, CallFn atEnd) {
    return make<TickingFramesAction>(frames, times, std::move(perTick), std::move(atEnd), false);
}

ActionPtr FramesThen(const Ptr<FrameList>& frames, unsigned times, CallFn atEnd) {
    return make<TickingFramesAction>(frames, times, std::vector<CallFn>{}, std::move(atEnd), true);
}

}  // namespace engine

// MoveToThen / MoveByThen: a walk or a flight leg and what follows it, Sequence({MoveTo (or
// MoveBy), Call, Call, ...}), as one action. Every creature on its way to the house runs one; the
// composition cost a sequence and its move a frame. The arithmetic is the sequence's, step for
// step: the move takes its start when the sequence reaches it and adds on top of moves made by
// others meanwhile; the calls follow in order in the frame the move ends, and a call that stops
// or restarts the action ends the frame's work, as it ends the sequence's.
#include <utility>
#include <vector>

#include "ActionMath.h"
#include "Actions.h"
#include "Node.h"
#include "PhasedAction.h"

namespace engine {

namespace {

class MoveThenAction : public PhasedAction {
public:
    MoveThenAction(float time, Vec2 point, bool absolute, std::vector<CallFn> calls)
        : PhasedAction(0.0f + time), time_(time), point_(point),  // the calls take no time
          absolute_(absolute), calls_(std::move(calls)) {}
    ActionPtr clone() const override { return make<MoveThenAction>(time_, point_, absolute_, calls_); }
    void start(Node* t) override {
        PhasedAction::start(t);
        step_ = kMoveDue;
    }

private:
    // Where the sequence's cursor would be: the move due or running, then call n (from 0).
    static constexpr unsigned kMoveDue = 0, kMoving = 1, kFirstCall = 2;

    bool chainDone() const override { return step_ >= kFirstCall && step_ - kFirstCall >= calls_.size(); }
    void seek(float time) override {
        const uint32_t gen = generation_;
        if (step_ == kMoveDue) {
            path_.begin(target_);
            delta_ = absolute_ ? point_ - path_.start : point_;
            step_ = kMoving;
        }
        if (step_ == kMoving) {
            if (time < time_) {
                moveTo(time_ > 0 ? time / time_ : 1);
                return;
            }
            moveTo(1);
            step_ = kFirstCall;
        }
        while (step_ >= kFirstCall && step_ - kFirstCall < calls_.size()) {
            const CallFn& fn = calls_[step_ - kFirstCall];
            ++step_;
            callBack(fn, target_);
            if (gen != generation_ || !running_) return;
        }
    }
    void moveTo(float t) { path_.place(target_, delta_ * t); }

    float time_;
    Vec2 point_;
    bool absolute_;
    std::vector<CallFn> calls_;
    unsigned step_ = kMoveDue;
    AddedMove path_;
    Vec2 delta_;
};

}  // namespace

ActionPtr MoveToThen(float time, Vec2 to, std::vector<CallFn> calls) {
    return make<MoveThenAction>(time, to, true, std::move(calls));
}
ActionPtr MoveByThen(float time, Vec2 delta, std::vector<CallFn> calls) {
    return make<MoveThenAction>(time, delta, false, std::move(calls));
}

}  // namespace engine

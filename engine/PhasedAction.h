// PhasedAction is the frame of two fused actions (FloatAway, Flight): a fixed chain of steps
// that seek(time) brings up to the action's elapsed time, done once the chain has run out. It
// advances the way a sequence does, so the fused actions and the compositions they stand for
// count time alike.
#pragma once

#include <utility>

#include "Action.h"
#include "Actions.h"
#include "Node.h"

namespace engine {

// Calls `fn` as a call action does: on a copy (the callback may stop and free the action that
// holds it), with the target kept alive for the call.
inline void callBack(const CallFn& fn, Node* target) {
    if (!fn) return;
    CallFn copy = fn;
    Ptr<Node> keep(target);
    copy(keep.get());
}

class PhasedAction : public FiniteAction {
public:
    using FiniteAction::FiniteAction;
    bool advance(float dt) override {
        if (!running_) return true;
        elapsed_ += dt;
        seek(elapsed_);
        if (running_ && chainDone()) {
            leftover_ = elapsed_ - duration_;
            done_ = true;
            running_ = false;
        }
        return done_;
    }
    void update(float t) override { seek(t * duration_); }

protected:
    // Brings the target to `time` seconds after the start.
    virtual void seek(float time) = 0;
    virtual bool chainDone() const = 0;
};

}  // namespace engine

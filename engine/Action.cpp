/*
 * Carries one run of an action from start through advance to its end or a stop; each start bumps
 * generation_, which lets advance notice a restart made inside update and lets forRun tell an
 * action that never ran.
 */
#include "Action.h"

#include <algorithm>

namespace engine {

void Action::start(Node* target) {
    target_ = target;
    done_ = false;
    running_ = true;
    leftover_ = 0;
    ++generation_;
}

Ptr<Action> Action::forRun(const Ptr<Action>& action) {
    Action& a = *action;
    if (a.refCount() != 1 || a.generation_ != 0 || a.running_) return a.clone();
    a.claimMembers();
    return action;
}

void Action::stop() {
    running_ = false;
    done_ = true;
}

void FiniteAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
}

bool FiniteAction::advance(float dt) {
    if (!running_) return true;
    elapsed_ += dt;
    uint32_t gen = generation_;
    if (duration_ <= 0 || elapsed_ >= duration_) {
        // Set before update(1), so a restart from a callback keeps its own zero; a 0.5 s action
        // reaching 0.53 leaves 0.03.
        leftover_ = duration_ <= 0 ? elapsed_ : elapsed_ - duration_;
        update(1);
        // A callback may have stopped or restarted us; then the new run owns our state.
        if (gen != generation_) return done_;
        done_ = true;
        running_ = false;
        return true;
    }
    update(std::max(0.0f, elapsed_ / duration_));
    return gen == generation_ ? false : done_;
}

}  // namespace engine

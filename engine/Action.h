// Action is something a node does over time: a move, a fade, a frame animation, a callback,
// or a composition of those. Nodes run copies of actions (Node::run clones), so one prepared
// action can be run on many nodes at once and again after it ended; each run starts from the
// beginning and takes its start values from the node at that moment.
//
// Timing: a running action is advanced once per frame, starting with the frame after the one
// in which it was started. An action whose duration is zero or negative completes on its first
// advance at its end value. Time left over when an action of a sequence ends carries into the
// next one in the same frame.
//
// Running without a copy: an action that never ran and is held by nothing but the handle given
// to Node::run is run itself. Nothing else can tell it from a fresh copy, and a hit that shows
// a number and a fading health bar then builds its actions once instead of twice.
//
// Stopping: stopping a node's actions from inside one of their callbacks is safe; the action
// that called back ends at once and does not touch the node again.
#pragma once

#include <cstdint>

#include "Object.h"
#include "SlabHeap.h"

namespace engine {

class Node;

class Action : public Object {
public:
    ENGINE_SLAB_ALLOCATED
    ~Action() override = default;

    // A fresh copy with the same settings, not running.
    virtual Ptr<Action> clone() const = 0;
    // The action that undoes this one. Relative actions, frame animations and compositions
    // reverse; absolute actions (move-to, fade-to, ...) have no natural reverse and give a copy.
    virtual Ptr<Action> reverse() const { return clone(); }

    // Binds the action to its target and takes the start values.
    virtual void start(Node* target);
    // Moves time on by dt. Returns true when the action has completed.
    virtual bool advance(float dt) = 0;
    // Ends the action early; it will not touch the target again.
    virtual void stop();

    virtual float duration() const { return 0; }
    bool isDone() const { return done_; }
    bool isRunning() const { return running_; }
    Node* target() const { return target_; }
    // Time that went past the end of the action in the advance that completed it.
    float leftover() const { return leftover_; }

    uint64_t startFrame = 0;  // set by Node::run

    // What Node::run starts for `action`: the action itself when the handle is its only holder
    // and it never ran (its kept members made its own the same way), else a clone.
    static Ptr<Action> forRun(const Ptr<Action>& action);

protected:
    // Compositions that take their members as given (a sequence, a together) replace every
    // member that is held elsewhere or ran already by forRun's choice for it.
    virtual void claimMembers() {}

    Node* target_ = nullptr;  // not owned: the target owns its running actions
    bool done_ = false;
    bool running_ = false;
    float leftover_ = 0;
    uint32_t generation_ = 0;  // bumped by every start, so a restarted action can tell
};

// An action with a duration whose state is a function of normalised time t (0 at the start,
// 1 at the end). Eases feed a curved t; back eases pass values slightly outside 0..1.
class FiniteAction : public Action {
public:
    explicit FiniteAction(float duration) : duration_(duration) {}
    float duration() const override { return duration_; }
    void start(Node* target) override;
    bool advance(float dt) override;
    virtual void update(float t) = 0;
    float elapsed() const { return elapsed_; }

protected:
    float duration_;
    float elapsed_ = 0;
};

}  // namespace engine

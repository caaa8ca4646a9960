// Flight: the sequence a shot flies by, Sequence({Together({MoveTo, ScaleTo}), Call}), as one
// action. A held flamethrower keeps some eighty fireballs in the air; as one object each they
// cost one visit a frame instead of a sequence, a together and two members. The arithmetic is
// the composition's, step for step and in the same order (the sequence's time handed to the
// together as a fraction, the together's time to each member as its own fraction), so positions,
// scales and the frame of the call are identical.
#include <algorithm>

#include "ActionMath.h"
#include "Actions.h"
#include "Node.h"
#include "PhasedAction.h"

namespace engine {

namespace {

class FlightAction : public PhasedAction {
public:
    FlightAction(float moveTime, Vec2 to, float scaleTime, float sx, float sy, CallFn fn)
        : PhasedAction((0.0f + std::max(std::max(0.0f, moveTime), scaleTime)) + 0.0f), move_(moveTime), scale_(scaleTime),
          flight_(std::max(std::max(0.0f, moveTime), scaleTime)), sx_(sx), sy_(sy), to_(to), fn_(std::move(fn)) {}
    ActionPtr clone() const override { return make<FlightAction>(move_, to_, scale_, sx_, sy_, fn_); }
    void start(Node* t) override {
        FiniteAction::start(t);
        phase_ = kFlightDue;
        moving_ = scaling_ = true;
    }

private:
    enum Phase { kFlightDue, kFlying, kCallDue, kDone };

    bool chainDone() const override { return phase_ == kDone; }
    void seek(float time) override {
        if (phase_ == kFlightDue) {
            // The together starts its members: the move and the scale take their start values.
            path_.begin(target_);
            delta_ = to_ - path_.start;
            x0_ = target_->scaleX();
            y0_ = target_->scaleY();
            phase_ = kFlying;
        }
        if (phase_ == kFlying) {
            if (time < flight_) {
                flyTo(flight_ > 0 ? time / flight_ : 1);
                return;
            }
            flyTo(1);
            phase_ = kCallDue;
        }
        if (phase_ == kCallDue) {
            phase_ = kDone;
            callBack(fn_, target_);
        }
    }
    // The together at fraction t of its time: each member at its own fraction, a member shorter
    // than the whole stopping once it reaches its end.
    void flyTo(float t) {
        const float time = t * flight_;
        if (moving_) {
            float local = move_ > 0 ? time / move_ : 1;
            if (move_ < flight_) local = std::min(local, 1.0f);
            path_.place(target_, delta_ * local);
            if (local >= 1 && move_ < flight_) moving_ = false;
        }
        if (scaling_) {
            float local = scale_ > 0 ? time / scale_ : 1;
            if (scale_ < flight_) local = std::min(local, 1.0f);
            target_->setScale(lerp(x0_, sx_, local), lerp(y0_, sy_, local));
            if (local >= 1 && scale_ < flight_) scaling_ = false;
        }
    }

    // What every frame of the flight reads comes first, so it fills two cache lines; the end
    // point and the call, read at the start and the end, come last.
    float move_, scale_, flight_;
    Phase phase_ = kFlightDue;
    bool moving_ = true, scaling_ = true;
    AddedMove path_;
    Vec2 delta_;
    float x0_ = 1, y0_ = 1;
    float sx_, sy_;
    Vec2 to_;
    CallFn fn_;
};

}  // namespace

ActionPtr Flight(float moveTime, Vec2 to, float scaleTime, float sx, float sy, CallFn atEnd) {
    return make<FlightAction>(moveTime, to, scaleTime, sx, sy, std::move(atEnd));
}

}  // namespace engine

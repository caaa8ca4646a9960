// Flight: the sequence a shot flies by, Sequence({Together({MoveTo, ScaleTo}), Call}), as one
// action. As one object a shot costs one visit a frame instead of a sequence, a together and
// two members. The arithmetic (FlightMotion) is the composition's, step for step and in the
// same order (the sequence's time handed to the together as a fraction, the together's time to
// each member as its own fraction), so positions, scales and the frame of the call are identical.
#include "Actions.h"
#include "FlightMotion.h"
#include "Node.h"
#include "PhasedAction.h"

namespace engine {

namespace {

class FlightAction : public PhasedAction {
public:
    FlightAction(const FlightMotion::Course& course, CallFn fn)
        : PhasedAction(course.duration()), course_(course), fn_(std::move(fn)) {}
    ActionPtr clone() const override { return make<FlightAction>(course_, fn_); }
    void start(Node* t) override {
        FiniteAction::start(t);
        motion_ = FlightMotion();
    }

private:
    bool chainDone() const override { return motion_.done(); }
    void seek(float time) override {
        if (motion_.seek(course_, target_, time)) callBack(fn_, target_);
    }

    // What every frame of the flight reads comes first; the call, made at the end, last.
    FlightMotion motion_;
    FlightMotion::Course course_;
    CallFn fn_;
};

}  // namespace

ActionPtr Flight(float moveTime, Vec2 to, float scaleTime, float sx, float sy, CallFn atEnd) {
    return make<FlightAction>(FlightMotion::Course{moveTime, to, scaleTime, sx, sy}, std::move(atEnd));
}

}  // namespace engine

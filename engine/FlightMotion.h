// FlightMotion is the arithmetic of a shot's flight, the same as
// Sequence({Together({MoveTo(moveTime, to), ScaleTo(scaleTime, sx, sy)}), Call}) step for step:
// the Flight action runs one, and a FlightGroup keeps one for each of its shots, so a frame
// reads the shots in one row instead of an action object each.
#pragma once

#include <cstdint>

#include "ActionMath.h"
#include "Geometry.h"

namespace engine {

class Node;

class FlightMotion {
public:
    // Where a shot flies and how it grows on the way.
    struct Course {
        float moveTime;
        Vec2 to;
        float scaleTime, sx, sy;
        // The flight's length: the longer of the move and the scale.
        float flightTime() const;
        // The sequence's length, counted as the sequence counts it.
        float duration() const;
    };

    // Brings `target` to `time` seconds after the start. True once, when the flight has ended
    // and its call is due: the caller makes it (which may end the caller).
    bool seek(const Course& course, Node* target, float time);
    bool done() const { return phase_ == kDone; }

private:
    enum Phase : uint8_t { kFlightDue, kFlying, kCallDue, kDone };

    // The together at fraction t of its time: each member at its own fraction, a member
    // shorter than the whole stopping once it reaches its end.
    void flyTo(const Course& course, Node* target, float t);

    AddedMove path_;
    Vec2 delta_;
    float x0_ = 1, y0_ = 1;
    Phase phase_ = kFlightDue;
    bool moving_ = true, scaling_ = true;
};

}  // namespace engine

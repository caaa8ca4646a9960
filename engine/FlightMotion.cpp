/*
 * Places a target for a given total elapsed time, not a frame's step. The phases are tested in
 * sequence without else, so one late seek() can start the flight, finish it and report the call
 * due. The start values are kept in the object, so each target needs its own.
 */
#include "FlightMotion.h"

#include <algorithm>

#include "Node.h"

namespace engine {

float FlightMotion::Course::flightTime() const { return std::max(std::max(0.0f, moveTime), scaleTime); }

float FlightMotion::Course::duration() const { return (0.0f + flightTime()) + 0.0f; }

bool FlightMotion::seek(const Course& course, Node* target, float time) {
    if (phase_ == kFlightDue) {
        // The together starts its members: the move and the scale take their start values.
        path_.begin(target);
        // Measured at the first seek, so the flight starts from wherever the target stands then.
        delta_ = course.to - path_.start;
        x0_ = target->scaleX();
        y0_ = target->scaleY();
        phase_ = kFlying;
    }
    if (phase_ == kFlying) {
        const float flight = course.flightTime();
        if (time < flight) {
            flyTo(course, target, flight > 0 ? time / flight : 1);
            return false;
        }
        // However far time has overshot, the last placement is at exactly the full fraction.
        flyTo(course, target, 1);
        phase_ = kCallDue;
    }
    if (phase_ != kCallDue) return false;
    phase_ = kDone;
    return true;
}

void FlightMotion::flyTo(const Course& course, Node* target, float t) {
    const float flight = course.flightTime();
    const float time = t * flight;
    if (moving_) {
        float local = course.moveTime > 0 ? time / course.moveTime : 1;
        // The shorter member reaches its end early: with a move of 0.5 s in a flight of 1 s, time
        // 0.6 gives 1.2, held to 1. moving_ then goes false and later frames leave the position
        // alone.
        if (course.moveTime < flight) local = std::min(local, 1.0f);
        path_.place(target, delta_ * local);
        if (local >= 1 && course.moveTime < flight) moving_ = false;
    }
    if (scaling_) {
        float local = course.scaleTime > 0 ? time / course.scaleTime : 1;
        if (course.scaleTime < flight) local = std::min(local, 1.0f);
        target->setScale(lerp(x0_, course.sx, local), lerp(y0_, course.sy, local));
        if (local >= 1 && course.scaleTime < flight) scaling_ = false;
    }
}

}  // namespace engine

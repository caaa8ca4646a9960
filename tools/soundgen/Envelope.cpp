/*
 * Builds a curve by appending segments end to end, each starting at the time and level where the
 * previous one stopped, then reads it at any time.
 */
#include "Envelope.h"

#include <algorithm>
#include <cmath>

namespace snd {

Envelope& Envelope::line(double seconds, double level) {
    const double t0 = length();
    segments_.push_back({t0, t0 + seconds, endLevel(), level, false});
    return *this;
}

Envelope& Envelope::curve(double seconds, double level) {
    const double t0 = length();
    // Both levels are raised to at least 1e-4, because at() divides by v0 and no exponential path
    // reaches zero.
    segments_.push_back({t0, t0 + seconds, std::max(endLevel(), 1e-4), std::max(level, 1e-4), true});
    return *this;
}

Envelope& Envelope::hold(double seconds) { return line(seconds, endLevel()); }

Envelope Envelope::hit(double attack, double decay) {
    Envelope e(0.0);
    e.line(attack, 1.0).curve(decay, 0.001).line(0.005, 0.0);
    return e;
}

Envelope Envelope::adsr(double attack, double decay, double sustain, double length, double release) {
    Envelope e(0.0);
    e.line(attack, 1.0).line(decay, sustain);
    // When attack plus decay outlast length there is no hold, and the release starts after the
    // full decay instead of at length.
    e.hold(std::max(0.0, length - attack - decay));
    e.line(release, 0.0);
    return e;
}

double Envelope::at(double t) const {
    if (t <= 0.0) return start_;
    // Segments are few (under ten), so a linear scan is the simplest correct lookup.
    for (const Segment& s : segments_) {
        if (t < s.t1) {
            const double u = s.t1 > s.t0 ? (t - s.t0) / (s.t1 - s.t0) : 1.0;
            // Equal times give equal ratios: halfway from 160 to 48 is about 88, not 104.
            if (s.exponential) return s.v0 * std::pow(s.v1 / s.v0, u);
            return s.v0 + (s.v1 - s.v0) * u;
        }
    }
    // Past the end the last level holds. With no segments that is start_, which is how Kit::flat
    // gives a constant.
    return endLevel();
}

double Envelope::length() const { return segments_.empty() ? 0.0 : segments_.back().t1; }

}  // namespace snd

// Envelope is a loudness (or pitch, or brightness) curve over time made of segments. A segment
// is linear or exponential; exponential segments give the natural decay of struck things.
#pragma once

#include <vector>

namespace snd {

class Envelope {
public:
    // Starts at `level` at time 0.
    explicit Envelope(double level = 0.0) : start_(level) {}

    // Moves to `level` over `seconds`, in a straight line.
    Envelope& line(double seconds, double level);
    // Moves to `level` over `seconds` along an exponential curve (levels must be > 0).
    Envelope& curve(double seconds, double level);
    // Holds the current level for `seconds`.
    Envelope& hold(double seconds);

    // Attack to 1, then an exponential decay to about −60 dB over `decay` seconds.
    static Envelope hit(double attack, double decay);
    // Attack, decay to `sustain`, hold until `length`, then release (total length + release).
    static Envelope adsr(double attack, double decay, double sustain, double length, double release);

    double at(double t) const;
    double length() const;

private:
    struct Segment {
        double t0, t1, v0, v1;
        bool exponential;
    };
    double endLevel() const { return segments_.empty() ? start_ : segments_.back().v1; }
    double start_;
    std::vector<Segment> segments_;
};

}  // namespace snd

#include "Oscillator.h"

#include <cmath>

#include "Signal.h"

namespace snd {
namespace {

// Smooths a unit jump at phase 0 over one sample on either side.
double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

double wrap(double p) { return p - std::floor(p); }

}  // namespace

float Oscillator::next(double freqHz) {
    const double dt = std::fabs(freqHz) / kRate;
    const double t = phase_;
    double v = 0.0;
    switch (wave_) {
        case Wave::Sine: v = std::sin(2.0 * kPi * t); break;
        case Wave::Triangle: v = 1.0 - 4.0 * std::fabs(t - 0.5); break;
        case Wave::Saw: v = 2.0 * t - 1.0 - polyBlep(t, dt); break;
        case Wave::Square:
        case Wave::Pulse: {
            const double w = wave_ == Wave::Square ? 0.5 : width_;
            v = t < w ? 1.0 : -1.0;
            v += polyBlep(t, dt);
            v -= polyBlep(wrap(t - w), dt);
            if (wave_ == Wave::Pulse) v -= 2.0 * w - 1.0;  // remove the mean so the pulse is centred on zero
            break;
        }
    }
    phase_ = wrap(phase_ + dt);
    return float(v);
}

}  // namespace snd

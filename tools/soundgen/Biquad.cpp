/*
 * Filters a signal sample by sample with coefficients that the constructor or a later tune works
 * out. Retuning replaces the coefficients but keeps the remembered inputs and outputs, so a sweep
 * carries on without restarting the filter.
 */
#include "Biquad.h"

#include <algorithm>
#include <cmath>

#include "Signal.h"

namespace snd {

Biquad::Biquad(Type type, double freqHz, double q, double gainDb) : type_(type) { tune(freqHz, q, gainDb); }

void Biquad::tune(double freqHz, double q, double gainDb) {
    // Keep the corner inside the usable band; at Nyquist the design degenerates.
    const double f = std::clamp(freqHz, 10.0, kRate * 0.49);
    const double w = 2.0 * kPi * f / kRate;
    const double cw = std::cos(w), sw = std::sin(w);
    // The floor on `q` keeps the division finite at zero or below.
    const double alpha = sw / (2.0 * std::max(q, 0.05));
    double b0, b1, b2, a0, a1, a2;
    switch (type_) {
        case Type::LowPass:
            b0 = (1 - cw) / 2; b1 = 1 - cw; b2 = (1 - cw) / 2;
            a0 = 1 + alpha; a1 = -2 * cw; a2 = 1 - alpha;
            break;
        case Type::HighPass:
            b0 = (1 + cw) / 2; b1 = -(1 + cw); b2 = (1 + cw) / 2;
            a0 = 1 + alpha; a1 = -2 * cw; a2 = 1 - alpha;
            break;
        case Type::BandPass:
            b0 = alpha; b1 = 0; b2 = -alpha;
            a0 = 1 + alpha; a1 = -2 * cw; a2 = 1 - alpha;
            break;
        case Type::Peak:
        default: {
            // Gain counts only here. Numerator and denominator each bring a factor `a`, hence 40:
            // 12 dB gives about 2, and 4 at the peak.
            const double a = std::pow(10.0, gainDb / 40.0);
            b0 = 1 + alpha * a; b1 = -2 * cw; b2 = 1 - alpha * a;
            a0 = 1 + alpha / a; a1 = -2 * cw; a2 = 1 - alpha / a;
            break;
        }
    }
    // Dividing by `a0` here spares process that division.
    b0_ = b0 / a0; b1_ = b1 / a0; b2_ = b2 / a0; a1_ = a1 / a0; a2_ = a2 / a0;
}

float Biquad::process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_; x1_ = x;
    y2_ = y1_; y1_ = y;
    return float(y);
}

}  // namespace snd

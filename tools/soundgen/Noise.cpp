#include "Noise.h"

namespace snd {

// A sum of first-order filters that approximates a 1/f spectrum.
float Noise::pink() {
    const double w = rng_.bipolar();
    b0_ = 0.99886 * b0_ + w * 0.0555179;
    b1_ = 0.99332 * b1_ + w * 0.0750759;
    b2_ = 0.96900 * b2_ + w * 0.1538520;
    b3_ = 0.86650 * b3_ + w * 0.3104856;
    b4_ = 0.55000 * b4_ + w * 0.5329522;
    b5_ = -0.7616 * b5_ - w * 0.0168980;
    const double v = b0_ + b1_ + b2_ + b3_ + b4_ + b5_ + b6_ + w * 0.5362;
    b6_ = w * 0.115926;
    return float(v * 0.11);
}

// Integrated white noise with a leak, so it never drifts away from zero.
float Noise::brown() {
    brown_ = 0.995 * brown_ + rng_.bipolar() * 0.1;
    return float(brown_ * 3.0);
}

}  // namespace snd

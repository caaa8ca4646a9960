// Noise gives white, pink and brown noise from one seeded generator. Pink and brown are the
// bases of the rumbles, hisses and splashes; white gives clicks and cracks.
#pragma once

#include <cstdint>

#include "Rng.h"

namespace snd {

class Noise {
public:
    explicit Noise(uint64_t seed) : rng_(seed) {}

    float white() { return float(rng_.bipolar()); }
    float pink();
    float brown();

private:
    Rng rng_;
    double b0_ = 0, b1_ = 0, b2_ = 0, b3_ = 0, b4_ = 0, b5_ = 0, b6_ = 0;
    double brown_ = 0;
};

}  // namespace snd

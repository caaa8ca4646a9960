// Pluck is a plucked-string model (a noise burst circulating in a tuned, damped delay line).
// It gives the bow string's twang and the music's plucked voices.
#pragma once

#include <cstdint>

#include "Signal.h"

namespace snd {

class Pluck {
public:
    // `brightness` 0..1 sets how much of the burst's treble survives each round trip.
    static Signal render(double freqHz, double seconds, double brightness, uint64_t seed);
};

}  // namespace snd

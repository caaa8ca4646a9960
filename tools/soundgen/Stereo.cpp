/*
 * Pans mono sounds into a left and right pair, and sums, measures and scales both channels
 * together.
 */
#include "Stereo.h"

#include <algorithm>
#include <cmath>

namespace snd {

void Stereo::mixWrapped(const Signal& s, long at, double gain, double pan) {
    // Pan 0 gives pi/4, so each side gets about 0.707 and the squared gains still sum to 1.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
    left.mixWrapped(s, at, gain * std::cos(angle));
    right.mixWrapped(s, at, gain * std::sin(angle));
}

// other must be at least as long as this one.
void Stereo::add(const Stereo& other, double gain) {
    for (size_t i = 0; i < size(); ++i) {
        left[i] += float(other.left[i] * gain);
        right[i] += float(other.right[i] * gain);
    }
}

float Stereo::peak() const { return std::max(left.peak(), right.peak()); }

void Stereo::scale(double gain) {
    left.scale(gain);
    right.scale(gain);
}

}  // namespace snd

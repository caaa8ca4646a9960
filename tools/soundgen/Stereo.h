// Stereo is a pair of equal-length Signals: the music's buses and its final mix.
#pragma once

#include "Signal.h"

namespace snd {

class Stereo {
public:
    explicit Stereo(size_t samples) : left(Signal::ofSamples(samples)), right(Signal::ofSamples(samples)) {}

    size_t size() const { return left.size(); }
    // Adds a mono sound at sample `at`, panned (−1 left … +1 right) with constant power,
    // wrapping past the end so a note ringing over the loop point continues at the start.
    void mixWrapped(const Signal& s, long at, double gain, double pan);
    void add(const Stereo& other, double gain);
    float peak() const;
    void scale(double gain);

    Signal left;
    Signal right;
};

}  // namespace snd

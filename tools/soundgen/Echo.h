// Echo is a feedback delay line with a darkening filter in the loop, so repeats fade and
// soften like a real reflection. Used on effects for space and on the music's lead voices.
#pragma once

#include <cstddef>
#include <vector>

namespace snd {

class Signal;

class Echo {
public:
    Echo(double delaySeconds, double feedback, double wet, double damping = 0.35);

    float process(float x);
    // Runs a whole signal through the echo, adding `tailSeconds` so the repeats can ring out.
    void apply(Signal& s, double tailSeconds);

private:
    std::vector<float> line_;
    std::size_t pos_ = 0;
    double feedback_, wet_, damping_;
    double low_ = 0;
};

}  // namespace snd

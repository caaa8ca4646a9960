// Biquad is a second-order filter (low-pass, high-pass, band-pass, peak). Recipes may retune it
// every sample to sweep a sound's brightness; the coefficients follow the usual bilinear designs.
#pragma once

namespace snd {

class Biquad {
public:
    enum class Type { LowPass, HighPass, BandPass, Peak };

    Biquad(Type type, double freqHz, double q = 0.707, double gainDb = 0.0);

    void tune(double freqHz, double q = 0.707, double gainDb = 0.0);
    float process(float x);

private:
    Type type_;
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

}  // namespace snd

// Signal is a mono buffer of float samples at 44.1 kHz with the mixing and finishing helpers
// the recipes share. Mixing past the end grows the buffer, so recipes can layer parts freely.
#pragma once

#include <cstddef>
#include <vector>

namespace snd {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

class Signal {
public:
    Signal() = default;
    explicit Signal(double seconds);
    static Signal ofSamples(size_t n);

    size_t size() const { return data_.size(); }
    double seconds() const { return double(data_.size()) / kRate; }
    float& operator[](size_t i) { return data_[i]; }
    float operator[](size_t i) const { return data_[i]; }
    const std::vector<float>& samples() const { return data_; }

    // Adds `other` × gain starting at `atSeconds`, growing this buffer when needed.
    void mix(const Signal& other, double atSeconds, double gain = 1.0);
    // Adds `other` × gain at sample `at`, wrapping around the end: used for seamless loops.
    void mixWrapped(const Signal& other, long at, double gain = 1.0);
    void scale(double gain);
    void resize(size_t n) { data_.resize(n, 0.0f); }

    float peak() const;
    // Scales so the highest absolute sample is `peakDb` decibels below full scale.
    void normalize(double peakDb);
    // Linear fade-in and fade-out, so an effect never starts or stops with a click.
    void fade(double inSeconds, double outSeconds);
    // Removes a constant offset, which would otherwise click when playback starts.
    void removeDc();

private:
    std::vector<float> data_;
};

}  // namespace snd

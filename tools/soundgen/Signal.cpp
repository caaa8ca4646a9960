/*
 * Implements the sample buffer's mixing, level and clean-up operations, all working in place on
 * one vector. Times in seconds are converted to sample counts at kRate; mix() may lengthen the
 * buffer, while mixWrapped() keeps its length and folds the excess back to the start.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>

namespace snd {

// Adding 0.5 rounds to the nearest sample; a negative duration gives an empty buffer.
Signal::Signal(double seconds) : data_(size_t(std::max(0.0, seconds) * kRate + 0.5), 0.0f) {}

Signal Signal::ofSamples(size_t n) {
    Signal s;
    s.data_.assign(n, 0.0f);
    return s;
}

void Signal::mix(const Signal& other, double atSeconds, double gain) {
    size_t at = size_t(std::max(0.0, atSeconds) * kRate + 0.5);
    if (at + other.size() > data_.size()) data_.resize(at + other.size(), 0.0f);
    for (size_t i = 0; i < other.size(); ++i) data_[at + i] += float(other.data_[i] * gain);
}

void Signal::mixWrapped(const Signal& other, long at, double gain) {
    const long n = long(data_.size());
    if (n == 0) return;
    // The % operator keeps the sign of a negative position, hence the second step: with n = 1000,
    // -1 becomes 999.
    long pos = ((at % n) + n) % n;
    for (size_t i = 0; i < other.size(); ++i) {
        data_[size_t(pos)] += float(other.data_[i] * gain);
        if (++pos == n) pos = 0;
    }
}

void Signal::scale(double gain) {
    for (float& v : data_) v = float(v * gain);
}

float Signal::peak() const {
    float p = 0.0f;
    for (float v : data_) p = std::max(p, std::fabs(v));
    return p;
}

void Signal::normalize(double peakDb) {
    float p = peak();
    // Silence has no peak to scale from and stays as it is.
    if (p <= 0.0f) return;
    scale(std::pow(10.0, peakDb / 20.0) / p);
}

void Signal::fade(double inSeconds, double outSeconds) {
    const size_t n = data_.size();
    // Both fades are clamped to the buffer, and where they overlap their gains multiply.
    const size_t fin = std::min(n, size_t(inSeconds * kRate));
    const size_t fout = std::min(n, size_t(outSeconds * kRate));
    for (size_t i = 0; i < fin; ++i) data_[i] *= float(i) / float(fin);
    // Counts back from the end, so the very last sample becomes exactly zero.
    for (size_t i = 0; i < fout; ++i) data_[n - 1 - i] *= float(i) / float(fout);
}

void Signal::removeDc() {
    if (data_.empty()) return;
    // Summing in double keeps precision over long buffers.
    double sum = 0;
    for (float v : data_) sum += v;
    const float mean = float(sum / double(data_.size()));
    for (float& v : data_) v -= mean;
}

}  // namespace snd

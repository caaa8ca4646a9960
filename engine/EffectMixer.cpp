/*
 * Mixes mono effects from a fixed table of voices, where a voice is free exactly when its sample
 * pointer is null. play() claims the first free voice, mix() reads on from its position and frees
 * it at the end, and stop() or stopAll() frees it early. Whatever touches the table holds the
 * lock; downmix() uses no shared state.
 */
#include "EffectMixer.h"

#include <algorithm>
#include <cassert>

namespace engine {

bool EffectMixer::play(std::shared_ptr<const Samples> samples, int volume, unsigned handle) {
    if (!samples || samples->empty()) return false;
    std::lock_guard<std::mutex> hold(lock_);
    for (Voice& v : voices_) {
        if (v.samples) continue;
        v.samples = std::move(samples);
        v.next = 0;
        v.volume = std::clamp(volume, 0, kFullVolume);
        v.handle = handle;
        return true;
    }
    return false;
}

void EffectMixer::stop(unsigned handle) {
    std::lock_guard<std::mutex> hold(lock_);
    // Handles are not checked for uniqueness in play(), so the loop goes on past the first match
    // and stops every voice under this one.
    for (Voice& v : voices_)
        if (v.samples && v.handle == handle) v.samples.reset();
}

void EffectMixer::stopAll() {
    std::lock_guard<std::mutex> hold(lock_);
    for (Voice& v : voices_) v.samples.reset();
}

void EffectMixer::setVolume(int volume) {
    std::lock_guard<std::mutex> hold(lock_);
    for (Voice& v : voices_) v.volume = std::clamp(volume, 0, kFullVolume);
}

int EffectMixer::playing() {
    std::lock_guard<std::mutex> hold(lock_);
    return static_cast<int>(std::count_if(std::begin(voices_), std::end(voices_), [](const Voice& v) { return v.samples != nullptr; }));
}

void EffectMixer::mix(int16_t* out, int frames, int channels) {
    assert(out && frames >= 0 && channels >= 1);
    std::lock_guard<std::mutex> hold(lock_);
    for (Voice& v : voices_) {
        if (!v.samples) continue;
        const Samples& s = *v.samples;
        // A held voice has next below its size, so the subtraction cannot wrap. With 1000 samples,
        // next at 900 and 256 frames, n is 100, and the later frames keep what the output already
        // had.
        const size_t n = std::min(s.size() - v.next, static_cast<size_t>(frames));
        int16_t* o = out;
        for (size_t i = 0; i < n; ++i) {
            // The mixer's own scaling: a sample times the volume over the full volume.
            const int add = s[v.next + i] * v.volume / kFullVolume;
            // The sum is an int, so 30000 + 10000 is clamped to 32767 instead of wrapping to a
            // negative sample.
            for (int c = 0; c < channels; ++c, ++o) *o = static_cast<int16_t>(std::clamp(*o + add, -32768, 32767));
        }
        v.next += n;
        // This may free the vector that s refers to, so s must not be used after it.
        if (v.next >= s.size()) v.samples.reset();
    }
}

EffectMixer::Samples EffectMixer::downmix(const int16_t* in, int frames, int channels) {
    assert(frames >= 0 && channels >= 1);
    Samples mono(static_cast<size_t>(frames));
    for (int f = 0; f < frames; ++f) {
        int sum = 0;
        for (int c = 0; c < channels; ++c) sum += in[f * channels + c];
        // The division truncates toward zero: 5 and -8 give -3 / 2 = -1. A mean of 16-bit values
        // fits 16 bits again.
        mono[static_cast<size_t>(f)] = static_cast<int16_t>(sum / channels);
    }
    return mono;
}

}  // namespace engine

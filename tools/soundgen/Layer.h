// Layer builds the common ingredients of the sound recipes: a swept tone, filtered noise, an
// FM tone, and the few treatments (filtering, drive, tremolo) applied to whole layers.
// Pitch, brightness and loudness are Envelopes, so every recipe reads as a short list of
// curves rather than a sample loop.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "Biquad.h"
#include "Envelope.h"
#include "Oscillator.h"
#include "Signal.h"

namespace snd {

enum class Color { White, Pink, Brown };

class Layer {
public:
    // A tone of `wave` following `pitch` (Hz) and `amp`, with optional vibrato.
    static Signal tone(Wave wave, const Envelope& pitch, const Envelope& amp, double seconds,
                       double vibratoHz = 0.0, double vibratoCents = 0.0);
    // Noise through a filter whose corner follows `cutoff` (Hz).
    static Signal noise(Color color, const Envelope& amp, double seconds, Biquad::Type type,
                        const Envelope& cutoff, double q, uint64_t seed);
    // Two-operator FM: a sine carrier at `pitch`, modulated at pitch × ratio with depth `index`.
    static Signal fm(const Envelope& pitch, double ratio, const Envelope& index, const Envelope& amp,
                     double seconds);

    // Filters a whole layer, the corner following `cutoff`.
    static void filter(Signal& s, Biquad::Type type, const Envelope& cutoff, double q = 0.707);
    // Soft saturation: gives grit to growls and weight to explosions.
    static void drive(Signal& s, double amount);
    // Parallel band-passes at vowel-like formants: turns a buzz into a growl or a roar.
    static Signal formant(const Signal& src, std::initializer_list<double> freqsHz, double q);
    // Loudness wobble at `rateHz` (wing beats, engine flutter).
    static void tremolo(Signal& s, double rateHz, double depth, double phase = 0.0);
};

}  // namespace snd

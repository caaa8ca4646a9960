// Kit holds the struck and burst sounds that many recipes share: a pitched thump, a noise
// burst, an FM knock or bell. Each is one Layer call with the usual envelopes filled in.
#pragma once

#include <cstdint>

#include "Layer.h"

namespace snd {

class Kit {
public:
    // A steady value for an Envelope parameter.
    static Envelope flat(double v) { return Envelope(v); }
    // A value gliding exponentially from `from` to `to` over `seconds`.
    static Envelope glide(double from, double to, double seconds) { return Envelope(from).curve(seconds, to); }

    // Low sine whose pitch drops: the body of steps, hits and blasts.
    static Signal thump(double fromHz, double toHz, double decay) {
        return Layer::tone(Wave::Sine, glide(fromHz, toHz, decay * 0.6), Envelope::hit(0.002, decay),
                           decay + 0.01);
    }
    // A filtered noise hit with a fixed corner.
    static Signal burst(Color c, double decay, Biquad::Type type, double cutoffHz, double q, uint64_t seed,
                        double attack = 0.001) {
        return Layer::noise(c, Envelope::hit(attack, decay), attack + decay + 0.01, type, flat(cutoffHz), q, seed);
    }
    // A filtered noise hit whose corner sweeps from `fromHz` to `toHz`.
    static Signal sweep(Color c, double decay, Biquad::Type type, double fromHz, double toHz, double q,
                        uint64_t seed, double attack = 0.001) {
        return Layer::noise(c, Envelope::hit(attack, decay), attack + decay + 0.01, type,
                            glide(fromHz, toHz, decay), q, seed);
    }
    // An FM knock: wood with ratio near 2–3, metal with an inharmonic ratio such as 1.41.
    static Signal knock(double hz, double ratio, double index, double decay) {
        return Layer::fm(flat(hz), ratio, Envelope(index).curve(decay, index * 0.05), Envelope::hit(0.0008, decay),
                         decay + 0.01);
    }
    // A bell or coin ping: bright FM whose brightness fades faster than its loudness.
    static Signal bell(double hz, double decay, double ratio = 3.5, double index = 2.5) {
        return Layer::fm(flat(hz), ratio, Envelope(index).curve(decay * 0.5, 0.1), Envelope::hit(0.001, decay),
                         decay + 0.01);
    }
};

}  // namespace snd

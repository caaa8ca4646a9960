/*
 * Picks a synthesis routine for the requested voice, renders the note at full strength and then
 * scales it by velocity. Pitched voices layer one or two tones under a shared loudness curve,
 * mostly followed by a low-pass; the drums are built from short noise bursts and falling tones.
 * Buffers of sustained voices run slightly longer than the note so the release has room to finish.
 */
#include "Instrument.h"

#include <algorithm>

#include "Kit.h"

namespace snd {

using BT = Biquad::Type;

namespace {

// The buffer is len + 0.1 because the 0.09 s release begins at len; a shorter one would cut the
// fade and click.
Signal lead(double hz, double len) {
    Envelope amp = Envelope::adsr(0.006, 0.12, 0.7, len, 0.09);
    // Vibrato only on long notes, and late, as a player would.
    const double vib = len > 0.3 ? 5.5 : 0.0;
    Signal s = Layer::tone(Wave::Saw, Kit::flat(hz), amp, len + 0.1, vib, 12.0);
    // A factor of 1.003 is about 5 cents sharp, so at 440 Hz the two layers beat roughly 1.3 times
    // a second, which thickens the sound without seeming out of tune.
    s.mix(Layer::tone(Wave::Square, Kit::flat(hz * 1.003), amp, len + 0.1), 0.0, 0.5);
    Layer::filter(s, BT::LowPass, Envelope(4500).curve(0.25, 1900), 1.1);
    return s;
}

// The low sustain of 0.35 and the filter closing from 3200 to 900 Hz put the weight on the start
// of the chord.
Signal stab(double hz, double len) {
    Envelope amp = Envelope::adsr(0.004, 0.07, 0.35, len, 0.06);
    Signal s = Layer::tone(Wave::Saw, Kit::flat(hz), amp, len + 0.07);
    s.mix(Layer::tone(Wave::Saw, Kit::flat(hz * 0.996), amp, len + 0.07), 0.0, 0.8);
    Layer::filter(s, BT::LowPass, Envelope(3200).curve(0.15, 900), 1.4);
    return s;
}

Signal bass(double hz, double len) {
    Envelope amp = Envelope::adsr(0.004, 0.08, 0.8, len, 0.04);
    Signal s = Layer::tone(Wave::Saw, Kit::flat(hz), amp, len + 0.05);
    Layer::filter(s, BT::LowPass, Envelope(1400).curve(0.12, 350), 2.0);
    // Mixed in after the filter on purpose: the sine keeps the fundamental steady while the saw
    // above it is darkened towards 350 Hz.
    s.mix(Layer::tone(Wave::Sine, Kit::flat(hz), amp, len + 0.05), 0.0, 0.7);
    return s;
}

Signal pad(double hz, double len) {
    Envelope amp = Envelope::adsr(0.08, 0.2, 0.8, len, 0.25);
    Signal s = Layer::tone(Wave::Triangle, Kit::flat(hz), amp, len + 0.26, 4.5, 6.0);
    s.mix(Layer::tone(Wave::Saw, Kit::flat(hz * 1.005), amp, len + 0.26), 0.0, 0.25);
    Layer::filter(s, BT::LowPass, Kit::flat(1600));
    return s;
}

Signal marimba(double hz) {
    // The modulation depth collapses within 50 ms, leaving a bright strike followed by a nearly
    // pure tone. The lengths are fixed, so a marimba note rings the same however long it is
    // written.
    Signal s = Layer::fm(Kit::flat(hz), 4.0, Envelope(1.6).curve(0.05, 0.05), Envelope::hit(0.002, 0.55), 0.56);
    s.mix(Layer::tone(Wave::Sine, Kit::flat(hz), Envelope::hit(0.002, 0.7), 0.71), 0.0, 0.6);
    return s;
}

Signal pluckBass(double hz, double len) {
    // Short notes stay short and long ones stop growing at half a second: len 0.2 gives 0.35,
    // while len 1.0 gives 0.5.
    const double decay = std::min(0.5, len + 0.15);
    Signal s = Layer::tone(Wave::Triangle, Kit::flat(hz), Envelope::hit(0.003, decay), decay + 0.01);
    s.mix(Layer::fm(Kit::flat(hz), 1.0, Envelope(1.2).curve(0.1, 0.1), Envelope::hit(0.003, decay * 0.8), decay),
          0.0, 0.5);
    return s;
}

Signal kick() {
    // The fast drop from 160 to 48 Hz makes the punch, and the burst below adds the click of the
    // beater. Its seed is fixed, so kicks differ only in velocity.
    Signal s = Layer::tone(Wave::Sine, Envelope(160).curve(0.07, 48), Envelope::hit(0.001, 0.32), 0.33);
    s.mix(Kit::burst(Color::White, 0.006, BT::BandPass, 3000, 1.0, 7), 0.0, 0.25);
    Layer::drive(s, 1.5);
    return s;
}

Signal snare(uint64_t seed) {
    Signal s = Kit::burst(Color::White, 0.17, BT::BandPass, 2200, 0.6, seed);
    s.mix(Layer::tone(Wave::Triangle, Envelope(230).curve(0.05, 170), Envelope::hit(0.001, 0.08), 0.09), 0.0, 0.7);
    return s;
}

Signal clap(uint64_t seed) {
    Signal s(0.25);
    // Bursts start at 0, 11 and 22 ms, like several hands not quite together. The first two are
    // brief and the last carries the tail; separate seeds keep them from being copies of one
    // another.
    for (int i = 0; i < 3; ++i) s.mix(Kit::burst(Color::White, i < 2 ? 0.012 : 0.14, BT::BandPass, 1400, 1.2, seed + uint64_t(i)), 0.011 * i, 0.8);
    return s;
}

}  // namespace

Signal Instrument::note(Kind kind, double hz, double seconds, double velocity, uint64_t seed) {
    Signal s;
    // There is no default case, so a new Kind needs its own line here or it returns the untouched
    // Signal.
    switch (kind) {
        case Kind::Lead: s = lead(hz, seconds); break;
        case Kind::Stab: s = stab(hz, seconds); break;
        case Kind::Bass: s = bass(hz, seconds); break;
        case Kind::Pad: s = pad(hz, seconds); break;
        case Kind::Marimba: s = marimba(hz); break;
        case Kind::Bell: s = Kit::bell(hz, 0.9, 3.5, 1.8); break;
        case Kind::PluckBass: s = pluckBass(hz, seconds); break;
        case Kind::Kick: s = kick(); break;
        case Kind::Snare: s = snare(seed); break;
        case Kind::Clap: s = clap(seed); break;
        case Kind::Hat: s = Kit::burst(Color::White, 0.035, BT::HighPass, 7500, 0.7, seed); break;
        case Kind::OpenHat: s = Kit::burst(Color::White, 0.22, BT::HighPass, 6500, 0.7, seed); break;
        case Kind::Shaker: s = Kit::burst(Color::White, 0.05, BT::HighPass, 5500, 0.7, seed, 0.012); break;
        case Kind::Crash: s = Kit::burst(Color::White, 1.6, BT::HighPass, 4000, 0.5, seed); break;
    }
    // Scaling comes after filtering and drive, so velocity changes loudness but not tone colour.
    s.scale(velocity);
    return s;
}

}  // namespace snd

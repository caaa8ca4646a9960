// Things from above and across the field: drops and whistles, ice, lightning, thunder, gas,
// the raft's horn and the beast's lightning ball.
#include "Effects.h"
#include "Kit.h"
#include "Notes.h"
#include "Rng.h"

namespace snd::recipe {

using BT = Biquad::Type;

namespace {

// A whoosh through the air, its pitch falling as the thing comes down.
Signal whoosh(double fromHz, double toHz, double len, uint64_t seed) {
    Envelope swell = Envelope(0).line(len * 0.6, 1).line(len * 0.4, 0);
    return Layer::noise(Color::Pink, swell, len, BT::BandPass, Kit::glide(fromHz, toHz, len), 2.5, seed);
}

}  // namespace

// Something dropped from high up: a falling whoosh with a faint whistle.
Signal dropFromSky() {
    Signal s = whoosh(1800, 400, 0.5, 2301);
    s.mix(Layer::tone(Wave::Sine, Kit::glide(1400, 700, 0.5), Envelope(0).line(0.25, 1).line(0.25, 0), 0.5), 0.0, 0.15);
    return s;
}

// A heavy thump and a shimmer of ice crystals.
Signal freezerLands() {
    Signal s(0.85);
    s.mix(Kit::thump(85, 45, 0.3), 0.0, 0.9);
    s.mix(Kit::burst(Color::White, 0.06, BT::BandPass, 3000, 1.0, 2401), 0.0, 0.5);
    Rng rng(2402);
    for (int i = 0; i < 14; ++i)
        s.mix(Kit::bell(rng.range(2500, 6500), rng.range(0.1, 0.3), 1.5, 1.2), 0.02 + rng.range(0.0, 0.45), 0.15);
    return s;
}

// An electric zap: a jittering buzz and crackles.
Signal lightningHit() {
    Signal s(0.5);
    Rng rng(2501);
    Envelope jitter(60);
    for (int i = 0; i < 40; ++i) jitter.line(0.01, rng.range(40, 140));
    s.mix(Layer::tone(Wave::Saw, jitter, Envelope::hit(0.002, 0.4), 0.45), 0.0, 0.5);
    for (double t = 0; t < 0.35; t += rng.range(0.01, 0.04))
        s.mix(Kit::burst(Color::White, 0.01, BT::HighPass, 2500, 0.7, 2502 + uint64_t(t * 1e4)), t, rng.range(0.3, 0.8) * (1 - t * 2));
    Layer::drive(s, 2.0);
    return s;
}

// A thunder crack with a rolling rumble.
Signal thunderFlash() {
    Signal s(1.25);
    s.mix(Kit::burst(Color::White, 0.08, BT::HighPass, 1200, 0.7, 2601), 0.0, 0.8);
    Signal roll = Layer::noise(Color::Brown, Envelope(0).line(0.05, 1).curve(1.1, 0.01), 1.2, BT::LowPass,
                               Kit::glide(900, 150, 1.0), 0.8, 2602);
    Layer::tremolo(roll, 7.0, 0.5);
    s.mix(roll, 0.02, 1.0);
    return s;
}

// Gas escaping from a canister: a hiss that swells and settles.
Signal gasCloud() {
    Signal s(0.85);
    Envelope hiss = Envelope(0).line(0.08, 1).curve(0.7, 0.01);
    s.mix(Layer::noise(Color::White, hiss, 0.8, BT::HighPass, Kit::flat(3500), 0.7, 2701), 0.0, 0.6);
    s.mix(Layer::noise(Color::White, hiss, 0.8, BT::BandPass, Kit::glide(6000, 4000, 0.7), 1.5, 2702), 0.0, 0.5);
    s.mix(Kit::burst(Color::Pink, 0.12, BT::LowPass, 600, 0.8, 2703), 0.0, 0.5);
    return s;
}

// A short falling whistle (a UFO bomb on its way, the frog's box dropping in).
Signal fallingWhistle() {
    Signal s = Layer::tone(Wave::Sine, Kit::glide(1500, 450, 0.28), Envelope(0).line(0.03, 1).line(0.25, 0), 0.29, 9.0, 25.0);
    s.mix(whoosh(2500, 900, 0.28, 2801), 0.0, 0.3);
    return s;
}

// A push off into the water and a two-note warning horn.
Signal raftLaunch() {
    Signal s(1.3);
    s.mix(Layer::noise(Color::Pink, Envelope(0).line(0.05, 1).curve(0.6, 0.01), 0.7, BT::LowPass,
                       Kit::glide(2500, 500, 0.6), 1.0, 5201), 0.0, 0.5);
    for (int i = 0; i < 2; ++i) {
        Signal horn = Layer::tone(Wave::Saw, Kit::flat(Notes::hz("A2")), Envelope::adsr(0.05, 0.05, 0.9, 0.35, 0.1), 0.52);
        horn.mix(Layer::tone(Wave::Saw, Kit::flat(Notes::hz("C#3")), Envelope::adsr(0.05, 0.05, 0.9, 0.35, 0.1), 0.52), 0.0, 0.8);
        Layer::filter(horn, BT::LowPass, Kit::flat(900), 1.2);
        s.mix(horn, 0.15 + 0.55 * i, 0.5);
    }
    return s;
}

// The beast's lightning ball: a charging whine with sparks, then the throw.
Signal lightningBallThrow() {
    Signal s(0.85);
    Envelope charge = Envelope(0).line(0.5, 1).line(0.25, 0);
    s.mix(Layer::fm(Kit::glide(150, 900, 0.55), 1.5, Kit::glide(1.0, 4.0, 0.6), charge, 0.8), 0.0, 0.45);
    Rng rng(5301);
    for (double t = 0.05; t < 0.6; t += rng.range(0.02, 0.05))
        s.mix(Kit::burst(Color::White, 0.008, BT::HighPass, 3000, 0.7, 5302 + uint64_t(t * 1e4)), t, rng.range(0.2, 0.5));
    s.mix(whoosh(600, 3000, 0.3, 5303), 0.5, 0.6);
    return s;
}

}  // namespace snd::recipe

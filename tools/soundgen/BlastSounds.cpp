// Blasts, fire and impacts: grenades, mines, the big bomb, UFO bombs, fire bombs and the house
// taking a hit.
#include "Echo.h"
#include "Effects.h"
#include "Kit.h"
#include "Rng.h"

namespace snd::recipe {

using BT = Biquad::Type;

namespace {

// A blast: crack, a noise cloud that darkens as it spreads, a sub drop and a rumble tail.
Signal blast(double size, uint64_t seed) {
    const double len = 0.5 + 0.6 * size;
    Signal s(len);
    s.mix(Kit::burst(Color::White, 0.03, BT::HighPass, 1500, 0.7, seed), 0.0, 0.7);
    s.mix(Layer::noise(Color::White, Envelope::hit(0.003, len * 0.8), len, BT::LowPass,
                       Kit::glide(6000, 180, len * 0.6), 0.9, seed + 1), 0.0, 0.8);
    s.mix(Layer::noise(Color::Brown, Envelope::hit(0.01, len * 0.95), len, BT::LowPass, Kit::flat(400), 0.7,
                       seed + 2), 0.0, 0.9);
    s.mix(Kit::thump(80 - 20 * size, 28, len * 0.7), 0.0, 1.0);
    Layer::drive(s, 2.5);
    Echo(0.11, 0.3, 0.25).apply(s, 0.25);
    return s;
}

}  // namespace

// A rocket lifting off, then the big bomb's far boom.
Signal bigBombLaunch() {
    Signal s(1.8);
    Envelope roar = Envelope(0).line(0.15, 1).line(0.5, 0.4).line(0.2, 0);
    s.mix(Layer::noise(Color::Pink, roar, 0.85, BT::BandPass, Kit::glide(300, 2800, 0.7), 1.2, 1701), 0.0, 0.8);
    s.mix(Layer::tone(Wave::Saw, Kit::glide(90, 600, 0.7), roar, 0.85), 0.0, 0.15);
    s.mix(blast(1.0, 1702), 0.6, 0.9);
    return s;
}

// A heavy wooden crunch.
Signal houseHit() {
    Signal s(0.45);
    s.mix(Kit::thump(95, 50, 0.25), 0.0, 0.9);
    s.mix(Kit::burst(Color::Pink, 0.15, BT::LowPass, 1400, 0.8, 1801), 0.0, 0.7);
    s.mix(Kit::knock(330, 2.7, 3.0, 0.12), 0.0, 0.45);
    s.mix(Kit::knock(250, 2.3, 2.5, 0.1), 0.05, 0.3);
    Layer::drive(s, 1.5);
    return s;
}

Signal explosion() { return blast(1.0, 2101); }

// A bottle shattering, then the flames catching.
Signal fireBombLands() {
    Signal s(0.95);
    Rng rng(2201);
    for (int i = 0; i < 9; ++i)
        s.mix(Kit::bell(rng.range(2800, 7000), rng.range(0.05, 0.15), rng.range(1.3, 2.9), 2.0), rng.range(0.0, 0.12), 0.25);
    s.mix(Kit::burst(Color::White, 0.08, BT::HighPass, 4000, 0.7, 2202), 0.0, 0.5);
    Envelope catchFire = Envelope(0).line(0.12, 1).curve(0.7, 0.01);
    s.mix(Layer::noise(Color::Pink, catchFire, 0.85, BT::LowPass, Kit::glide(400, 2200, 0.3), 0.9, 2203), 0.05, 0.8);
    s.mix(Kit::thump(90, 50, 0.2), 0.0, 0.5);
    return s;
}

Signal ufoBombBlast() { return blast(0.4, 2901); }

// A crackling sizzle of burning fur.
Signal fireTick() {
    Signal s(0.22);
    Rng rng(3001);
    for (double t = 0; t < 0.16; t += rng.range(0.01, 0.03))
        s.mix(Kit::burst(Color::White, 0.006, BT::BandPass, rng.range(2000, 5000), 1.5, 3002 + uint64_t(t * 1e4)), t, rng.range(0.4, 1.0));
    s.mix(Layer::noise(Color::Pink, Envelope::hit(0.01, 0.18), 0.2, BT::HighPass, Kit::flat(1500), 0.7, 3003), 0.0, 0.4);
    return s;
}

// The trigger click and two quick warning beeps.
Signal mineTriggered() {
    Signal s(0.32);
    s.mix(Kit::knock(1100, 1.41, 2.5, 0.03), 0.0, 0.6);
    for (int i = 0; i < 2; ++i)
        s.mix(Layer::tone(Wave::Square, Kit::flat(1760), Envelope::adsr(0.002, 0.01, 0.8, 0.05, 0.01), 0.07), 0.08 + 0.1 * i, 0.35);
    return s;
}

}  // namespace snd::recipe

// Creature movement sounds: steps in the marsh, wings and splashes. They repeat often (a
// walker's every two walk cycles, a flyer's every flight step), so they stay short and soft.
#include "Effects.h"
#include "Kit.h"
#include "Rng.h"

namespace snd::recipe {

using BT = Biquad::Type;

namespace {

// One squelching step in mud: a low thud and a wet slosh.
Signal step(double weight, uint64_t seed) {
    Signal s(0.3);
    s.mix(Kit::thump(90 - 30 * weight, 40, 0.1 + 0.15 * weight), 0.0, 0.6 + 0.4 * weight);
    s.mix(Kit::burst(Color::Brown, 0.1, BT::LowPass, 700, 0.8, seed), 0.0, 0.6);
    s.mix(Kit::sweep(Color::Pink, 0.12, BT::BandPass, 1400, 500, 3.0, seed + 1, 0.01), 0.02, 0.5);
    return s;
}

// A splash of water: a noise burst and a few bubbles.
Signal splash(double size, uint64_t seed) {
    Signal s(0.4);
    s.mix(Kit::sweep(Color::White, 0.15 + 0.1 * size, BT::BandPass, 2500, 900, 1.2, seed, 0.005), 0.0, 0.6);
    Rng rng(seed + 1);
    for (int i = 0; i < 3 + int(size * 3); ++i) {
        const double f = rng.range(400, 900);
        s.mix(Layer::tone(Wave::Sine, Kit::glide(f, f * 2.2, 0.04), Envelope::hit(0.002, 0.04), 0.05),
              rng.range(0.02, 0.2), 0.3);
    }
    return s;
}

// A wing buzz: `hz` is the wing-beat note, `body` the resonance that colours it.
Signal buzz(double hz, double body, double len, uint64_t seed) {
    Envelope amp = Envelope(0).line(0.08, 1).hold(len - 0.2).line(0.1, 0);
    Rng rng(seed);
    Envelope wander(hz);
    for (double t = 0; t < len; t += 0.05) wander.line(0.05, hz * rng.range(0.94, 1.06));
    Signal s = Layer::tone(Wave::Saw, wander, amp, len, 6.0, 20.0);
    Layer::filter(s, BT::BandPass, Kit::flat(body), 1.2);
    Layer::filter(s, BT::HighPass, Kit::flat(hz * 0.7));
    return s;
}

}  // namespace

Signal marshSteps() {
    Signal s(0.52);
    s.mix(step(0.4, 3101), 0.0);
    s.mix(step(0.4, 3111), 0.22, 0.8);
    return s;
}

Signal bearSteps() {
    Signal s(0.62);
    s.mix(step(1.0, 3501), 0.0);
    s.mix(step(1.0, 3511), 0.28, 0.85);
    return s;
}

Signal mosquitoBuzz() {
    Signal s = buzz(560, 1500, 0.8, 3701);
    Layer::tremolo(s, 4.0, 0.3);  // the mosquito weaving past
    return s;
}

Signal otterPaddle() {
    Signal s(0.45);
    for (int i = 0; i < 3; ++i) s.mix(splash(0.0, 3901 + uint64_t(i) * 7), 0.12 * i, 0.6);
    return s;
}

// Tiny quick paws.
Signal mousePatter() {
    Signal s(0.3);
    for (int i = 0; i < 4; ++i) {
        s.mix(Kit::burst(Color::White, 0.012, BT::BandPass, 3500 + 300 * (i % 2), 2.0, 4101 + uint64_t(i)), 0.06 * i, 0.5);
        s.mix(Kit::burst(Color::Brown, 0.03, BT::LowPass, 600, 0.8, 4111 + uint64_t(i)), 0.06 * i, 0.4);
    }
    return s;
}

// Beating wings: a fluttering whirr with a low hum.
Signal insectWings() {
    const double len = 0.5;
    Envelope amp = Envelope(0).line(0.05, 1).hold(len - 0.15).line(0.1, 0);
    Signal s = Layer::noise(Color::Pink, amp, len, BT::BandPass, Kit::flat(450), 1.0, 4201);
    Layer::tremolo(s, 32.0, 0.8);
    s.mix(buzz(180, 600, len, 4202), 0.0, 0.6);
    return s;
}

Signal flyBuzz() {
    Signal s = buzz(240, 900, 0.5, 4301);
    Layer::tremolo(s, 9.0, 0.4);
    return s;
}

// A fish jumping out: splash up.
Signal piranhaLeap() {
    Signal s = splash(1.0, 4401);
    s.mix(Kit::sweep(Color::Pink, 0.08, BT::BandPass, 900, 2600, 2.0, 4402, 0.01), 0.0, 0.5);
    return s;
}

// A fish diving back in: the rising "bloop" of a drop and a splash.
Signal piranhaDive() {
    Signal s(0.42);
    s.mix(Layer::tone(Wave::Sine, Kit::glide(320, 1100, 0.07), Envelope::hit(0.002, 0.09), 0.1), 0.0, 0.7);
    s.mix(splash(0.4, 4501), 0.03, 0.6);
    return s;
}

// A giant's stomp shaking the ground.
Signal bossStomp() {
    Signal s(0.7);
    s.mix(Kit::thump(55, 28, 0.5), 0.0, 1.0);
    s.mix(Kit::burst(Color::Brown, 0.35, BT::LowPass, 300, 0.9, 4701), 0.0, 0.9);
    s.mix(Kit::sweep(Color::Pink, 0.2, BT::BandPass, 1200, 400, 2.0, 4702, 0.01), 0.03, 0.4);
    Layer::drive(s, 2.0);
    return s;
}

}  // namespace snd::recipe

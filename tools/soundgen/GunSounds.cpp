// Gun sounds. Shots are short because they repeat fast (the rifle up to 25 a second); the
// flamethrower and machine-gun sounds are restarted on every shot cycle, so they are about
// half a second to a second long and fade at both ends.
#include "Echo.h"
#include "Effects.h"
#include "Kit.h"
#include "Pluck.h"
#include "Rng.h"

namespace snd::recipe {

using BT = Biquad::Type;

namespace {

// One gunshot: a crack, a darkening blast of noise and a low body.
Signal shot(double crackHz, double blastDecay, double bodyHz, double bodyDecay, uint64_t seed) {
    Signal s(blastDecay + 0.05);
    s.mix(Kit::burst(Color::White, 0.02, BT::HighPass, crackHz, 0.7, seed), 0.0, 0.8);
    s.mix(Layer::noise(Color::White, Envelope::hit(0.0008, blastDecay), blastDecay + 0.01, BT::LowPass,
                       Kit::glide(7000, 350, blastDecay * 0.7), 0.8, seed + 1), 0.0, 0.9);
    s.mix(Kit::thump(bodyHz, bodyHz * 0.4, bodyDecay), 0.0, 0.8);
    Layer::drive(s, 2.0);
    return s;
}

}  // namespace

Signal shotgunShot() {
    Signal s = shot(2500, 0.35, 120, 0.25, 601);
    Echo(0.085, 0.25, 0.3).apply(s, 0.2);  // the slap back from the far bank
    return s;
}

Signal rifleShot() { return shot(3500, 0.12, 190, 0.08, 701); }

// A roaring, fluttering gas flame with crackles.
Signal flameLoop() {
    const double len = 0.8;
    Envelope body = Envelope(0).line(0.04, 1).hold(len - 0.16).line(0.1, 0);
    Signal s = Layer::noise(Color::Brown, body, len, BT::LowPass, Kit::flat(900), 0.8, 801);
    s.mix(Layer::noise(Color::Pink, body, len, BT::BandPass, Kit::flat(1800), 0.9, 802), 0.0, 0.5);
    Rng rng(803);
    for (double t = 0.03; t < len - 0.1; t += rng.range(0.02, 0.07))
        s.mix(Kit::burst(Color::White, 0.008, BT::HighPass, 3000, 0.7, 804 + uint64_t(t * 1000)), t, rng.range(0.1, 0.3));
    Layer::tremolo(s, 13.0, 0.35);
    return s;
}

// The flame dying out: a soft falling puff.
Signal flameEnd() {
    Signal s = Layer::noise(Color::Pink, Envelope::hit(0.015, 0.35), 0.4, BT::LowPass, Kit::glide(2200, 250, 0.35), 1.0, 901);
    s.mix(Layer::noise(Color::Brown, Envelope::hit(0.01, 0.25), 0.3, BT::LowPass, Kit::flat(500), 0.7, 902), 0.0, 0.6);
    return s;
}

// The string's twang and the arrow's hiss.
Signal bowShot() {
    Signal s(0.5);
    Signal twang = Pluck::render(98.0, 0.4, 0.7, 1001);
    Layer::filter(twang, BT::LowPass, Kit::flat(2500));
    s.mix(twang, 0.0, 0.8);
    s.mix(Kit::knock(240, 2.0, 1.5, 0.04), 0.0, 0.4);
    s.mix(Kit::sweep(Color::White, 0.18, BT::BandPass, 5000, 1200, 2.0, 1002, 0.02), 0.01, 0.5);
    return s;
}

// Six rounds at ten a second, each slightly different so the stream does not sound sampled.
Signal machineGunLoop() {
    Signal s(0.62);
    Rng rng(1101);
    for (int i = 0; i < 6; ++i) {
        Signal r = shot(rng.range(2800, 3600), 0.1, rng.range(140, 170), 0.07, 1102 + uint64_t(i) * 3);
        s.mix(r, 0.1 * i, rng.range(0.8, 1.0));
    }
    return s;
}

// The bolt clacking home and two spent casings tinkling.
Signal machineGunStop() {
    Signal s(0.5);
    s.mix(Kit::burst(Color::White, 0.02, BT::BandPass, 2200, 2.0, 1201), 0.0, 0.6);
    s.mix(Kit::knock(520, 1.41, 3.0, 0.07), 0.0, 0.6);
    s.mix(Kit::bell(4800, 0.12, 1.73, 2.0), 0.17, 0.25);
    s.mix(Kit::bell(5600, 0.1, 1.73, 2.0), 0.29, 0.18);
    s.mix(Kit::bell(5200, 0.08, 1.73, 2.0), 0.38, 0.12);
    return s;
}

// Two metal clicks: the new gun taken in hand.
Signal gunChange() {
    Signal s(0.28);
    for (int i = 0; i < 2; ++i) {
        s.mix(Kit::burst(Color::White, 0.015, BT::BandPass, i ? 3200 : 2400, 3.0, 1301 + uint64_t(i)), 0.1 * i, 0.6);
        s.mix(Kit::knock(i ? 1250 : 900, 1.41, 3.0, 0.06), 0.1 * i, 0.5);
    }
    return s;
}

// A shell pushed in and the action closing: short, as the shotgun plays it per shell.
Signal reload() {
    Signal s(0.3);
    s.mix(Kit::sweep(Color::White, 0.06, BT::BandPass, 1200, 2600, 2.0, 1401, 0.01), 0.0, 0.5);
    s.mix(Kit::knock(700, 1.41, 2.5, 0.05), 0.07, 0.6);
    s.mix(Kit::burst(Color::White, 0.015, BT::BandPass, 3000, 2.5, 1402), 0.07, 0.5);
    return s;
}

}  // namespace snd::recipe

// Creature attack, hit and death sounds: snaps, knocks, growls and the beast's cries.
#include "Effects.h"
#include "Kit.h"

namespace snd::recipe {

using BT = Biquad::Type;

namespace {

// A voiced growl: a buzz through vowel formants, with a rough tremolo.
Signal growl(double hz, double len, double rough, uint64_t seed) {
    Envelope amp = Envelope(0).line(0.05, 1).line(len * 0.5, 0.7).line(len * 0.45, 0);
    Signal buzz = Layer::tone(Wave::Saw, Kit::glide(hz * 1.15, hz * 0.85, len), amp, len, 7.0, 30.0);
    buzz.mix(Layer::noise(Color::Pink, amp, len, BT::LowPass, Kit::flat(1200), 0.7, seed), 0.0, 0.4);
    Signal s = Layer::formant(buzz, {450, 900, 2300}, 4.0);
    Layer::tremolo(s, 23.0, rough);
    Layer::drive(s, 3.0);
    return s;
}

}  // namespace

// Jaws slamming shut with a short hiss-growl.
Signal crocodileSnap() {
    Signal s(0.5);
    s.mix(Kit::burst(Color::White, 0.015, BT::HighPass, 2000, 0.7, 3201), 0.0, 0.7);
    s.mix(Kit::knock(480, 2.3, 3.0, 0.07), 0.0, 0.7);
    s.mix(growl(75, 0.4, 0.5, 3202), 0.05, 0.5);
    return s;
}

// A hard shell knocking against wood.
Signal shellKnock() {
    Signal s(0.36);
    s.mix(Kit::knock(310, 1.7, 3.0, 0.12), 0.0, 0.8);
    s.mix(Kit::knock(430, 2.4, 2.0, 0.08), 0.08, 0.5);
    s.mix(Kit::thump(110, 60, 0.12), 0.0, 0.6);
    return s;
}

// The shell cracking open and clattering away.
Signal shellCracks() {
    Signal s(0.65);
    s.mix(Kit::burst(Color::White, 0.04, BT::BandPass, 2500, 0.9, 3401), 0.0, 0.8);
    s.mix(Kit::knock(380, 1.9, 3.5, 0.1), 0.0, 0.7);
    const double at[] = {0.16, 0.3, 0.4, 0.47};
    for (int i = 0; i < 4; ++i) s.mix(Kit::knock(520 + 60 * i, 2.1, 2.0, 0.05), at[i], 0.45 - 0.08 * i);
    return s;
}

Signal roar() { return growl(95, 0.7, 0.4, 3601); }

// A wet "ptew".
Signal spit() {
    Signal s(0.3);
    s.mix(Kit::sweep(Color::White, 0.12, BT::BandPass, 2400, 700, 2.0, 3801, 0.004), 0.0, 0.7);
    s.mix(Layer::tone(Wave::Sine, Kit::glide(900, 280, 0.1), Envelope::hit(0.003, 0.1), 0.12), 0.0, 0.5);
    return s;
}

// Three quick squeaks.
Signal otterChatter() {
    Signal s(0.42);
    for (int i = 0; i < 3; ++i) {
        const double f = 1300 + 150 * i;
        s.mix(Layer::fm(Kit::glide(f, f * 1.35, 0.06), 2.0, Kit::flat(1.2), Envelope::hit(0.005, 0.07), 0.09), 0.11 * i, 0.6);
    }
    return s;
}

// A tin can struck: an inharmonic metallic clank.
Signal canClank() {
    Signal s(0.35);
    s.mix(Kit::knock(620, 1.41, 4.0, 0.25), 0.0, 0.6);
    s.mix(Kit::knock(1130, 2.76, 2.0, 0.15), 0.0, 0.35);
    s.mix(Kit::burst(Color::White, 0.01, BT::HighPass, 3000, 0.7, 4601), 0.0, 0.5);
    return s;
}

// A plain soft bump, kept for unused slots.
Signal softThud() {
    Signal s(0.35);
    s.mix(Kit::thump(140, 70, 0.2), 0.0, 0.9);
    s.mix(Kit::burst(Color::Pink, 0.08, BT::LowPass, 900, 0.8, 4801), 0.0, 0.4);
    return s;
}

Signal bossRoar() {
    Signal s(1.05);
    s.mix(growl(62, 0.95, 0.55, 4901), 0.0, 1.0);
    s.mix(Kit::thump(60, 30, 0.4), 0.0, 0.6);
    return s;
}

// A falling squeal and a puff.
Signal creatureDies() {
    Signal s(0.55);
    Envelope amp = Envelope(0).line(0.02, 1).line(0.35, 0.5).line(0.1, 0);
    s.mix(Layer::fm(Kit::glide(900, 240, 0.45), 1.0, Kit::flat(1.8), amp, 0.48), 0.0, 0.5);
    s.mix(Kit::burst(Color::Pink, 0.25, BT::LowPass, 1500, 0.8, 5001, 0.02), 0.25, 0.4);
    return s;
}

// The beast's long falling groan and the thud of its fall.
Signal beastCollapse() {
    Signal s(1.35);
    Envelope amp = Envelope(0).line(0.08, 1).line(0.7, 0.6).line(0.25, 0);
    Signal groan = Layer::tone(Wave::Saw, Kit::glide(150, 60, 1.0), amp, 1.05, 5.0, 25.0);
    s.mix(Layer::formant(groan, {400, 800, 2200}, 4.0), 0.0, 0.9);
    s.mix(Kit::thump(70, 30, 0.5), 0.75, 1.0);
    s.mix(Kit::burst(Color::Brown, 0.4, BT::LowPass, 500, 0.8, 5401), 0.75, 0.8);
    Layer::drive(s, 2.0);
    return s;
}

// A finger's swish and a short grunt.
Signal beastFlinch() {
    Signal s(0.26);
    s.mix(Kit::sweep(Color::White, 0.09, BT::BandPass, 5000, 1500, 1.5, 5601, 0.01), 0.0, 0.5);
    s.mix(growl(160, 0.16, 0.3, 5602), 0.05, 0.7);
    return s;
}

}  // namespace snd::recipe

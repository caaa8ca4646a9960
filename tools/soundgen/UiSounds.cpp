// Menu, shop and result-board sounds: short, bright and friendly, quieter than the battle.
#include <algorithm>

#include "Effects.h"
#include "Kit.h"
#include "Notes.h"

namespace snd::recipe {

using BT = Biquad::Type;

Signal buttonClick() {
    Signal s(0.12);
    s.mix(Layer::tone(Wave::Sine, Kit::glide(1700, 650, 0.05), Envelope::hit(0.001, 0.07), 0.1), 0.0, 0.8);
    s.mix(Layer::tone(Wave::Triangle, Kit::glide(3400, 1300, 0.03), Envelope::hit(0.0005, 0.025), 0.05), 0.0, 0.25);
    s.mix(Kit::burst(Color::White, 0.012, BT::BandPass, 4200, 1.2, 201), 0.0, 0.35);
    return s;
}

// Two coin pings and a little shimmer: the cash-register "ka-ching".
Signal purchaseAccepted() {
    Signal s(0.8);
    s.mix(Kit::knock(180, 2.1, 2.0, 0.08), 0.0, 0.5);  // the drawer
    s.mix(Kit::bell(Notes::hz("G6"), 0.35), 0.02, 0.5);
    s.mix(Kit::bell(Notes::hz("C7"), 0.6), 0.11, 0.55);
    s.mix(Kit::bell(Notes::hz("E7"), 0.4, 2.0, 1.5), 0.13, 0.2);
    s.mix(Kit::burst(Color::White, 0.25, BT::HighPass, 7000, 0.7, 301, 0.02), 0.1, 0.12);
    return s;
}

// A low buzzer falling a tone: clearly "no", without being harsh.
Signal refused() {
    Signal s(0.45);
    for (int i = 0; i < 2; ++i) {
        const double f = i == 0 ? Notes::hz("D#4") : Notes::hz("A#3");
        const double len = i == 0 ? 0.12 : 0.22;
        Signal b = Layer::tone(Wave::Square, Kit::flat(f), Envelope::adsr(0.004, 0.03, 0.7, len, 0.04), len + 0.05);
        b.mix(Layer::tone(Wave::Saw, Kit::flat(f * 1.005), Envelope::adsr(0.004, 0.03, 0.6, len, 0.04), len + 0.05), 0.0, 0.5);
        Layer::filter(b, BT::LowPass, Kit::flat(1600), 0.9);
        s.mix(b, i == 0 ? 0.0 : 0.15, 0.6);
    }
    return s;
}

// A soft rising pop: the neutral notification kept for unused slots.
Signal softChime() {
    Signal s(0.4);
    s.mix(Layer::tone(Wave::Sine, Kit::glide(520, 880, 0.06), Envelope::hit(0.004, 0.3), 0.32), 0.0, 0.7);
    s.mix(Kit::bell(Notes::hz("A5"), 0.3, 2.0, 1.0), 0.05, 0.3);
    return s;
}

// A short brass call: two pick-up notes and a held major chord over a drum hit.
Signal battleStart() {
    Signal s(1.4);
    auto brass = [](double hz, double len) {
        Signal b = Layer::tone(Wave::Saw, Kit::flat(hz), Envelope::adsr(0.03, 0.1, 0.75, len, 0.15), len + 0.2, 5.0, 8.0);
        b.mix(Layer::tone(Wave::Saw, Kit::flat(hz * 1.004), Envelope::adsr(0.03, 0.1, 0.75, len, 0.15), len + 0.2), 0.0, 0.7);
        Layer::filter(b, BT::LowPass, Envelope(700).line(0.08, 2600).line(len, 1500), 1.0);
        return b;
    };
    s.mix(brass(Notes::hz("G4"), 0.1), 0.0, 0.5);
    s.mix(brass(Notes::hz("G4"), 0.1), 0.14, 0.5);
    for (const char* n : {"C4", "E4", "G4", "C5"}) s.mix(brass(Notes::hz(n), 0.8), 0.28, 0.3);
    s.mix(Kit::thump(110, 55, 0.5), 0.28, 0.9);
    s.mix(Kit::burst(Color::White, 0.25, BT::BandPass, 2500, 0.6, 1501), 0.28, 0.35);
    return s;
}

// A quick rising sparkle with a whoosh: a prize flying up to its counter.
Signal prizeFly() {
    Signal s(0.75);
    const char* notes[] = {"C6", "E6", "G6", "C7", "E7"};
    for (int i = 0; i < 5; ++i) s.mix(Kit::bell(Notes::hz(notes[i]), 0.25, 3.0, 1.8), 0.05 * i, 0.35);
    s.mix(Layer::noise(Color::Pink, Envelope(0).line(0.2, 1).line(0.3, 0), 0.52, BT::BandPass,
                       Kit::glide(800, 6000, 0.5), 1.5, 1601), 0.0, 0.5);
    return s;
}

// Rising arpeggio and a bright final chord.
Signal winJingle() {
    Signal s(1.7);
    auto lead = [](double hz, double len) {
        Signal b = Layer::tone(Wave::Pulse, Kit::flat(hz), Envelope::adsr(0.005, 0.08, 0.6, len, 0.12), len + 0.15, 6.0, 10.0);
        Layer::filter(b, BT::LowPass, Kit::flat(3500));
        return b;
    };
    const char* arp[] = {"C5", "E5", "G5", "C6"};
    for (int i = 0; i < 4; ++i) s.mix(lead(Notes::hz(arp[i]), 0.1), 0.11 * i, 0.4);
    for (const char* n : {"E5", "G5", "C6"}) s.mix(lead(Notes::hz(n), 0.8), 0.5, 0.3);
    for (const char* n : {"C6", "E6", "G6"}) s.mix(Kit::bell(Notes::hz(n), 0.9, 2.0, 1.2), 0.5, 0.2);
    s.mix(Layer::tone(Wave::Triangle, Kit::flat(Notes::hz("C3")), Envelope::adsr(0.01, 0.2, 0.6, 0.8, 0.3), 1.15), 0.5, 0.5);
    return s;
}

// Four slow falling notes, the last one wobbling: the "try again" sigh.
Signal loseJingle() {
    Signal s(1.9);
    const char* notes[] = {"G4", "F#4", "F4", "E4"};
    for (int i = 0; i < 4; ++i) {
        const double len = i < 3 ? 0.25 : 0.8;
        Signal b = Layer::tone(Wave::Saw, Kit::flat(Notes::hz(notes[i])), Envelope::adsr(0.04, 0.1, 0.7, len, 0.2),
                               len + 0.25, i < 3 ? 0.0 : 5.0, i < 3 ? 0.0 : 40.0);
        Layer::filter(b, BT::LowPass, Envelope(500).line(0.1, 1400).line(len, 600), 2.0);
        s.mix(b, 0.32 * i, 0.55);
    }
    return s;
}

// A ratchet that speeds up as the reels start turning.
Signal lotterySpin() {
    Signal s(1.0);
    double t = 0.0, gap = 0.11;
    int i = 0;
    while (t < 0.9) {
        s.mix(Kit::burst(Color::White, 0.02, BT::BandPass, 2800 + 60 * i, 3.0, 5500 + uint64_t(i)), t, 0.5);
        s.mix(Kit::knock(900 + 25 * i, 1.41, 1.5, 0.03), t, 0.3);
        t += gap;
        gap = std::max(0.035, gap * 0.88);
        ++i;
    }
    s.mix(Kit::bell(Notes::hz("E6"), 0.3), 0.0, 0.25);
    return s;
}

}  // namespace snd::recipe

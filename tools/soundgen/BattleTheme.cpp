// The battle theme: 24 bars at about 150 beats a minute in A minor. Driving eighth-note bass,
// off-beat chord stabs, a saw lead with echo, and a snare fill in the last bar that throws
// the loop back to its first downbeat. Form: A (bars 1–8), B (9–16, higher), A again (17–24).
#include "Music.h"
#include "Notes.h"
#include "Score.h"

namespace snd {

namespace {

using K = Instrument::Kind;
using B = Score::Bus;

struct Harmony {
    const char* root;   // bass root
    const char* fifth;  // bass passing note
    const char* chord;  // stab voicing
};

const Harmony kAm{"A2", "E2", "A3 C4 E4"};
const Harmony kF{"F2", "C3", "F3 A3 C4"};
const Harmony kG{"G2", "D3", "G3 B3 D4"};
const Harmony kE{"E2", "B2", "G#3 B3 E4"};
const Harmony kEm{"E2", "B2", "G3 B3 E4"};

const char* kMelodyA[8] = {
    "A4/2 C5/2 E5/4 D5/2 C5/2 B4/2 C5/2",
    "A4/4 F4/2 A4/2 C5/4 A4/4",
    "B4/2 D5/2 G5/4 F5/2 E5/2 D5/4",
    "E5/6 D5/2 C5/2 B4/2 G#4/4",
    "A4/2 C5/2 E5/4 D5/2 C5/2 B4/2 C5/2",
    "A4/4 F4/2 A4/2 C5/4 A4/4",
    "B4/2 D5/2 G5/2 A5/2 B5/4 G5/4",
    "G#5/4 E5/4 B4/4 -/4",
};
const char* kMelodyB[8] = {
    "C6/4 A5/4 F5/4 A5/4",
    "B5/4 G5/4 D5/4 G5/4",
    "C6/6 B5/2 A5/4 E5/4",
    "G5/8 E5/4 B4/4",
    "A5/2 C6/2 A5/2 F5/2 A5/4 C6/4",
    "B5/2 D6/2 B5/2 G5/2 B5/4 D6/4",
    "E6/8 D6/4 B5/4",
    "G#5/4 B5/4 E6/8",
};

void bassBar(Score& s, int bar, const Harmony& h) {
    const double at = bar * 16.0;
    // Root eighths with an octave kick and a fifth at the bar's end for momentum.
    const char* pattern[8] = {h.root, h.root, nullptr, h.root, h.root, nullptr, h.root, h.fifth};
    for (int i = 0; i < 8; ++i) {
        const double hz = pattern[i] ? Notes::hz(pattern[i]) : Notes::hz(h.root) * 2.0;
        s.note(B::Bass, K::Bass, hz, at + 2 * i, 1.7, i % 2 ? 0.75 : 0.95);
    }
}

void drumBar(Score& s, int bar, bool fill) {
    s.drums(K::Kick, fill ? "X.....x.X.......": "X.....x.X..x....", bar, 0.95);
    s.drums(K::Snare, fill ? "....X...x.xoxxXX" : "....X.......X...", bar, 0.7);
    s.drums(K::Hat, "x.x.x.x.x.x.x.o.", bar, 0.35, 0.35);
    if (!fill) s.drums(K::OpenHat, "..............x.", bar, 0.3, 0.35);
}

}  // namespace

Stereo Music::battle() {
    Score s(24, 150.0);
    const Harmony partA[8] = {kAm, kF, kG, kE, kAm, kF, kG, kE};
    const Harmony partB[8] = {kF, kG, kAm, kEm, kF, kG, kE, kE};
    for (int bar = 0; bar < 24; ++bar) {
        const bool inB = bar >= 8 && bar < 16;
        const Harmony& h = inB ? partB[bar % 8] : partA[bar % 8];
        bassBar(s, bar, h);
        drumBar(s, bar, bar == 23);
        // Off-beat stabs; the B part plays them on every eighth for extra push.
        for (int i = 0; i < 8; ++i)
            if (inB || i % 2 == 1) s.chord(B::Chords, K::Stab, h.chord, bar * 16.0 + 2 * i, 1.2, i % 2 ? 0.6 : 0.4);
        s.line(B::Lead, K::Lead, inB ? kMelodyB[bar % 8] : kMelodyA[bar % 8], bar * 16.0, 0.8, 0.1);
        if (bar % 8 == 0) s.note(B::Drums, K::Crash, 0, bar * 16.0, 1, 0.35, -0.3);
    }
    s.setLevel(B::Drums, 0.9);
    s.setLevel(B::Bass, 0.75);
    s.setLevel(B::Chords, 0.22);
    s.setLevel(B::Lead, 0.4);
    s.setEcho(B::Lead, 3.0, 0.3, 0.3);
    return s.render(-3.0);
}

}  // namespace snd

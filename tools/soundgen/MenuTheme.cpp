// The menu theme: 16 bars at about 120 beats a minute in C major. A marimba melody over soft
// pad chords, a bouncy plucked bass and light drums (kick, clap, shaker). The last bar sits
// on G and its melody climbs back to the opening E, so the loop restarts naturally.
#include "Music.h"
#include "Notes.h"
#include "Score.h"

namespace snd {

namespace {

using K = Instrument::Kind;
using B = Score::Bus;

struct Harmony {
    const char* root;
    const char* walk;  // the bass's passing note on the last beat
    const char* chord;
};

const Harmony kC{"C3", "G2", "E4 G4 C5"};
const Harmony kAm{"A2", "E3", "E4 A4 C5"};
const Harmony kF{"F2", "C3", "F4 A4 C5"};
const Harmony kG{"G2", "D3", "D4 G4 B4"};
const Harmony kEm{"E2", "B2", "E4 G4 B4"};

const Harmony kChords[16] = {kC, kAm, kF, kG, kC, kAm, kF, kG, kF, kG, kEm, kAm, kF, kG, kC, kG};

const char* kMelody[16] = {
    "E5/2 G5/2 C6/2 G5/2 E5/2 G5/2 C6/4",
    "A5/2 C6/2 E6/4 C6/2 A5/2 E5/4",
    "F5/2 A5/2 C6/2 A5/2 F5/2 A5/2 D6/4",
    "D6/4 B5/2 G5/2 B5/4 D6/4",
    "E5/2 G5/2 C6/2 G5/2 E5/2 G5/2 C6/4",
    "A5/2 C6/2 E6/4 C6/2 A5/2 E5/4",
    "F5/2 A5/2 C6/2 A5/2 F5/2 A5/2 D6/4",
    "B5/2 D6/2 G6/4 F6/4 D6/4",
    "C6/4 A5/4 C6/2 D6/2 C6/4",
    "B5/4 G5/4 B5/2 C6/2 D6/4",
    "E6/6 D6/2 B5/4 G5/4",
    "A5/6 G5/2 E5/4 C5/4",
    "F5/2 A5/2 C6/2 F6/2 E6/4 C6/4",
    "D6/2 B5/2 G5/2 B5/2 D6/4 F6/4",
    "E6/4 C6/4 G5/4 E5/4",
    "D5/2 G5/2 B5/2 D6/2 G5/4 -/4",
};

}  // namespace

Stereo Music::menu() {
    Score s(16, 120.0);
    for (int bar = 0; bar < 16; ++bar) {
        const Harmony& h = kChords[bar];
        const double at = bar * 16.0;
        s.chord(B::Chords, K::Pad, h.chord, at, 15.0, 0.5);
        // Root on the beat, octave bounce on the off-beats, a walking note into the next bar.
        s.note(B::Bass, K::PluckBass, Notes::hz(h.root), at, 3, 0.9);
        s.note(B::Bass, K::PluckBass, Notes::hz(h.root) * 2, at + 6, 2, 0.6);
        s.note(B::Bass, K::PluckBass, Notes::hz(h.root), at + 8, 3, 0.85);
        s.note(B::Bass, K::PluckBass, Notes::hz(h.walk), at + 12, 3, 0.7);
        s.drums(K::Kick, "X.......x.......", bar, 0.6);
        s.drums(K::Clap, "....x.......x...", bar, 0.4, -0.1);
        s.drums(K::Shaker, "xoxoxoxoxoxoxoxo", bar, 0.35, 0.4);
        s.line(B::Lead, K::Marimba, kMelody[bar], at, 0.85, -0.15);
        // A bell answers the melody on the last beat of every second bar.
        if (bar % 2 == 1) s.note(B::Lead, K::Bell, Notes::hz(h.chord[0] == 'E' ? "E6" : "G6"), at + 14, 2, 0.2, 0.4);
    }
    s.setLevel(B::Drums, 0.6);
    s.setLevel(B::Bass, 0.7);
    s.setLevel(B::Chords, 0.18);
    s.setLevel(B::Lead, 0.55);
    s.setEcho(B::Lead, 3.0, 0.25, 0.22);
    return s.render(-3.0);
}

}  // namespace snd

// Instrument renders one note of one of the music's voices: leads, chord voices, basses and
// the drum kit. A note includes its release tail, so it may last longer than `seconds`.
#pragma once

#include <cstdint>

#include "Signal.h"

namespace snd {

class Instrument {
public:
    enum class Kind {
        Lead,     // bright detuned saw and square, for the battle theme
        Stab,     // short saw chord hits
        Bass,     // filtered saw with a sine underneath
        Pad,      // soft sustained chord voice
        Marimba,  // struck wooden bar, for the menu theme
        Bell,     // glassy bell for ornaments
        PluckBass,  // round, bouncy bass
        Kick,
        Snare,
        Clap,
        Hat,
        OpenHat,
        Shaker,
        Crash,
    };

    // `hz` is ignored by the drums; `velocity` 0..1; `seed` varies the noise of drums.
    static Signal note(Kind kind, double hz, double seconds, double velocity, uint64_t seed);
};

}  // namespace snd

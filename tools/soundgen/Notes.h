// Notes converts note names ("A4", "C#5", "Bb3") and MIDI numbers to frequencies (A4 = 440 Hz,
// equal temperament). Recipes and the music scores write pitches by name.
#pragma once

#include <string_view>

namespace snd {

class Notes {
public:
    // MIDI number of a note name; throws on a malformed name.
    static int midi(std::string_view name);
    static double hz(int midi);
    static double hz(std::string_view name) { return hz(midi(name)); }
};

}  // namespace snd

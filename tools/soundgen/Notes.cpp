/*
 * Parses note names into MIDI numbers and turns those into equal-tempered frequencies.
 */
#include "Notes.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace snd {

int Notes::midi(std::string_view name) {
    // Semitones above C, since the octave number changes at C and not at A.
    static constexpr int kSemis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw std::invalid_argument("bad note " + std::string(name));
    int semi = kSemis[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#') { ++semi; ++i; }
    else if (name[i] == 'b') { --semi; ++i; }
    if (i >= name.size()) throw std::invalid_argument("bad note " + std::string(name));
    const int octave = std::stoi(std::string(name.substr(i)));
    // A4 gives 12 * 5 + 9 = 69, the reference in hz(); Cb4 gives 59, the same as B3.
    return 12 * (octave + 1) + semi;
}

double Notes::hz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

}  // namespace snd

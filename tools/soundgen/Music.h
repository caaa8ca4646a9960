// Music composes the two looping pieces and encodes them: the battle theme ("1.mp3", tense
// and driving, A minor) and the menu theme ("2.mp3", light and cheerful, C major). Each is a
// Score whose last bar leads back into its first, so the loop point is musically seamless.
#pragma once

#include <cstdint>
#include <vector>

#include "Stereo.h"

namespace snd {

class Music {
public:
    static Stereo battle();
    static Stereo menu();
    // MP3 at 160 kbit/s with the information tag (encoder delay and padding).
    static std::vector<uint8_t> encode(const Stereo& loop, const char* title);
};

}  // namespace snd

/*
 * Passes a loop's two channels to the MP3 encoder at 160 kbit/s.
 */
#include "Music.h"

#include "Mp3Encoder.h"

namespace snd {

std::vector<uint8_t> Music::encode(const Stereo& loop, const char* title) {
    return Mp3Encoder::encodeLoop(loop.left, loop.right, 160, title);
}

}  // namespace snd

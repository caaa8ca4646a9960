// Mp3Encoder turns a stereo loop into an MP3 file in memory with libmp3lame. The first frame
// is an information tag carrying the encoder delay and padding, so players that honour it trim
// them and the loop joins without a gap. The encoder is fed a frame of the loop's end before
// its start and a frame of its start after its end, and the tag's delay and padding grow to
// cover them: the coded start and end then come out as clean as any other moment of the
// piece. An ID3v1 tag closes the file: besides naming the piece, its bytes let decoders that
// read ahead of a frame decode the last one too.
#pragma once

#include <cstdint>
#include <vector>

#include "Signal.h"

namespace snd {

class Mp3Encoder {
public:
    // Constant bit rate in kbit/s; left and right must have equal lengths (at least one
    // frame), 44.1 kHz.
    static std::vector<uint8_t> encodeLoop(const Signal& left, const Signal& right, int kbps, const char* title);
};

}  // namespace snd

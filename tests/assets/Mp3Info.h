// Mp3Info walks an MPEG-1 Layer III file frame by frame, without decoding it, and reads the
// information tag of its first frame: the frame count, and the encoder delay and padding
// that players trim for gapless playback. An ID3v2 tag before and an ID3v1 tag after the
// frames are allowed; anything else between or after them is an error.
#pragma once

#include <cstdint>
#include <string>

namespace assets {

class Mp3Info {
public:
    struct Result {
        bool ok = false;
        std::string error;
        int rate = 0;
        int channels = 0;
        int64_t frames = 0;     // audio frames found, not counting the tag frame
        int64_t tagFrames = -1; // what the tag says; -1 without a tag
        int delay = -1, padding = -1;  // -1 without the encoder's extension
        // Playable samples per channel once delay and padding are trimmed.
        int64_t samples() const { return frames * 1152 - (delay > 0 ? delay : 0) - (padding > 0 ? padding : 0); }
        double seconds() const { return rate ? double(samples()) / rate : 0.0; }
    };
    static Result inspect(const std::string& bytes);
};

}  // namespace assets

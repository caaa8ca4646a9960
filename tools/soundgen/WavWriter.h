// WavWriter writes 16-bit PCM WAV bytes. soundgen uses it for "--wav DIR", which saves the
// music loops before encoding so the encoded files can be compared against them.
#pragma once

#include <cstdint>
#include <vector>

#include "Stereo.h"

namespace snd {

class WavWriter {
public:
    static std::vector<uint8_t> encode(const Stereo& s);
};

}  // namespace snd

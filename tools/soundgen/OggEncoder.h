// OggEncoder turns PCM into an Ogg Vorbis file in memory with libvorbisenc. The stream serial
// number is given by the caller, so the same sound always encodes to the same bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "Signal.h"

namespace snd {

class OggEncoder {
public:
    // One Signal per channel (mono or stereo, equal lengths), 44.1 kHz, quality −0.1..1.
    static std::vector<uint8_t> encode(const std::vector<const Signal*>& channels, int serial,
                                       float quality);
};

}  // namespace snd

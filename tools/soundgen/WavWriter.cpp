/*
 * Builds a whole WAV file in memory: a 44-byte header, then interleaved left and right samples.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace snd {
namespace {

// Emits the lowest byte first, as RIFF needs: 0x0102 in 2 bytes becomes 02 01.
void put(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> WavWriter::encode(const Stereo& s) {
    const uint32_t dataBytes = uint32_t(s.size() * 4);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size excludes its own 8-byte tag and length, so 44 - 8 = 36.
    put(out, 36 + dataBytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, 2, 2);
    put(out, kRate, 4);
    put(out, kRate * 4, 4);
    put(out, 4, 2);
    put(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put(out, dataBytes, 4);
    // Clamping before the 16-bit cast makes 1.5 saturate at 32767 instead of wrapping negative.
    for (size_t i = 0; i < s.size(); ++i)
        for (float v : {s.left[i], s.right[i]})
            put(out, uint32_t(uint16_t(int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)))), 2);
    return out;
}

}  // namespace snd

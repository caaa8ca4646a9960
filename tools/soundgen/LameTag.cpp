/*
 * Finds the LAME block inside an MP3's first frame, then unpacks or rewrites the two 12-bit trim
 * values in place. Writing also renews the checksum, so the file's size and audio bytes stay as
 * they were.
 */
#include "LameTag.h"

#include <cstring>
#include <stdexcept>

namespace snd {
namespace {

// The tag lives in the first frame: "Info" (or "Xing") then, 120 bytes on, "LAME".
long findLame(const std::vector<uint8_t>& mp3) {
    const size_t limit = std::min<size_t>(mp3.size(), 400);
    // Starts at 4 to step over the frame header.
    for (size_t i = 4; i + 4 <= limit; ++i) {
        if (std::memcmp(&mp3[i], "Info", 4) == 0 || std::memcmp(&mp3[i], "Xing", 4) == 0) {
            const size_t lame = i + 120;
            // The 36 bytes cover everything up to the two checksum bytes at offsets 34 and 35, so
            // read and write need no further bounds checks.
            if (lame + 36 <= mp3.size() && std::memcmp(&mp3[lame], "LAME", 4) == 0) return long(lame);
            return -1;
        }
    }
    return -1;
}

constexpr size_t kTrimAt = 21;   // delay and padding, 3 bytes after the "LAME" start + 21
constexpr size_t kCrcAt = 34;    // tag checksum, big-endian

}  // namespace

uint16_t LameTag::crc16(const uint8_t* data, size_t n) {
    uint16_t crc = 0;
    for (size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        for (int b = 0; b < 8; ++b) crc = (crc & 1) ? uint16_t((crc >> 1) ^ 0xA001) : uint16_t(crc >> 1);
    }
    return crc;
}

bool LameTag::read(const std::vector<uint8_t>& mp3, Trim& out) {
    const long at = findLame(mp3);
    if (at < 0) return false;
    const uint8_t* p = &mp3[size_t(at) + kTrimAt];
    // Two 12-bit values share three bytes: 45 14 D2 in hex gives delay 0x451 = 1105 and padding
    // 0x4D2 = 1234.
    out.delay = (p[0] << 4) | (p[1] >> 4);
    out.padding = ((p[1] & 0x0F) << 8) | p[2];
    return true;
}

void LameTag::write(std::vector<uint8_t>& mp3, Trim trim) {
    const long at = findLame(mp3);
    if (at < 0) throw std::runtime_error("no information tag to edit");
    // Checked before any byte changes, so a refused trim leaves the data as it was.
    if (trim.delay < 0 || trim.delay > 4095 || trim.padding < 0 || trim.padding > 4095)
        throw std::runtime_error("delay or padding does not fit the tag");
    uint8_t* p = &mp3[size_t(at) + kTrimAt];
    p[0] = uint8_t(trim.delay >> 4);
    p[1] = uint8_t(((trim.delay & 0x0F) << 4) | (trim.padding >> 8));
    p[2] = uint8_t(trim.padding & 0xFF);
    // Must follow the edits above, since the checksum covers the trim bytes but stops just before
    // itself.
    const uint16_t crc = crc16(mp3.data(), size_t(at) + kCrcAt);
    mp3[size_t(at) + kCrcAt] = uint8_t(crc >> 8);
    mp3[size_t(at) + kCrcAt + 1] = uint8_t(crc & 0xFF);
}

}  // namespace snd

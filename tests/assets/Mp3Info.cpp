/*
 * Checks an MP3 by jumping from one frame header to the next. inspect first narrows the range by
 * any tags at either end, then asks frameLength for each frame's size and stops at the first
 * position that does not hold a whole frame. The first frame sets the rate and channel count that
 * the later ones must match. If it carries an information tag, it supplies delay and padding and
 * is left out of the audio count.
 */
#include "Mp3Info.h"

namespace assets {
namespace {

// Indexed by the top four bits of the third header byte. The zeros at 0 and 15, like the one in
// kRates, make frameLength refuse the header.
constexpr int kBitrates[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
constexpr int kRates[4] = {44100, 48000, 32000, 0};

uint32_t be32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 | uint32_t(uint8_t(b[at + 2])) << 8 |
           uint32_t(uint8_t(b[at + 3]));
}

// Length in bytes of the MPEG-1 Layer III frame at `at`, or 0 when there is none.
size_t frameLength(const std::string& b, size_t at, int& rate, int& channels) {
    // The caller must keep `at` within the string, or the unsigned subtraction wraps.
    if (b.size() - at < 4) return 0;
    const uint8_t h1 = uint8_t(b[at + 1]), h2 = uint8_t(b[at + 2]), h3 = uint8_t(b[at + 3]);
    if (uint8_t(b[at]) != 0xFF || (h1 & 0xFE) != 0xFA) return 0;  // sync, MPEG-1, Layer III
    const int kbps = kBitrates[h2 >> 4];
    rate = kRates[(h2 >> 2) & 3];
    if (!kbps || !rate) return 0;
    channels = (h3 >> 6) == 3 ? 1 : 2;
    // At 128 kbps and 44100 Hz, 18432000 / 44100 truncates to 417 bytes, or 418 with the padding
    // bit set.
    return size_t(144000 * kbps / rate + ((h2 >> 1) & 1));
}

}  // namespace

Mp3Info::Result Mp3Info::inspect(const std::string& bytes) {
    Result r;
    size_t at = 0;
    // A tag size reaching past the file leaves `at` beyond `end`, so the loop is skipped and the
    // result is "no audio frames".
    if (bytes.size() >= 10 && bytes.compare(0, 3, "ID3") == 0) {
        // ID3v2 size: four 7-bit bytes, plus the 10-byte header.
        at = 10 + (size_t(bytes[6] & 0x7F) << 21 | size_t(bytes[7] & 0x7F) << 14 | size_t(bytes[8] & 0x7F) << 7 |
                   size_t(bytes[9] & 0x7F));
    }
    size_t end = bytes.size();
    if (end >= 128 && bytes.compare(end - 128, 3, "TAG") == 0) end -= 128;

    bool first = true;
    while (at < end) {
        int rate = 0, channels = 0;
        const size_t len = frameLength(bytes, at, rate, channels);
        if (len == 0 || at + len > end) {
            r.error = len == 0 ? "no MPEG-1 Layer III frame at byte " + std::to_string(at)
                               : "last frame cut short at byte " + std::to_string(at);
            return r;
        }
        if (first) {
            r.rate = rate;
            r.channels = channels;
            // The tag sits after the side information: 32 bytes in stereo, 17 in mono.
            const size_t tag = at + 4 + (channels == 2 ? 32 : 17);
            if (tag + 12 <= at + len && (bytes.compare(tag, 4, "Info") == 0 || bytes.compare(tag, 4, "Xing") == 0)) {
                if (be32(bytes, tag + 4) & 1) r.tagFrames = be32(bytes, tag + 8);
                // The offset counts the tag's optional fields as present: name, flags, frames and
                // bytes (4 each), a 100-byte table and 4 of quality make 120.
                const size_t ext = tag + 120;
                if (ext + 24 <= at + len && bytes.compare(ext, 4, "LAME") == 0) {
                    const uint8_t* p = reinterpret_cast<const uint8_t*>(bytes.data() + ext + 21);
                    // Two 12-bit numbers share three bytes: 0x24 0x04 0x8C gives delay 0x240 (576)
                    // and padding 0x48C (1164).
                    r.delay = (p[0] << 4) | (p[1] >> 4);
                    r.padding = ((p[1] & 0x0F) << 8) | p[2];
                }
                at += len;
                first = false;
                continue;  // the tag frame holds no audio
            }
        } else if (rate != r.rate || channels != r.channels) {
            r.error = "frame format changes at byte " + std::to_string(at);
            return r;
        }
        first = false;
        ++r.frames;
        at += len;
    }
    r.ok = r.frames > 0;
    if (!r.ok) r.error = "no audio frames";
    return r;
}

}  // namespace assets

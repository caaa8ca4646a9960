// LameTag edits the information tag in the first frame of an MP3: the encoder delay and
// padding that gapless players trim, and the tag's checksum that must follow any change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace snd {

class LameTag {
public:
    struct Trim {
        int delay = 0;    // samples to drop at the start
        int padding = 0;  // samples to drop at the end
    };
    // Reads the trim from a file's first frame; false when it carries no tag.
    static bool read(const std::vector<uint8_t>& mp3, Trim& out);
    // Rewrites delay and padding (12 bits each) and the tag checksum.
    static void write(std::vector<uint8_t>& mp3, Trim trim);
    // The checksum the tag carries over the frame up to itself (CRC-16, polynomial 0x8005 reflected).
    static uint16_t crc16(const uint8_t* data, std::size_t n);
};

}  // namespace snd

// OggVorbisInfo checks an Ogg Vorbis file page by page, without decoding the audio: every
// page's checksum, one stream with consecutive page numbers that ends with an end-of-stream
// page, the three Vorbis headers in their places, and the length from the last position.
#pragma once

#include <cstdint>
#include <string>

namespace assets {

class OggVorbisInfo {
public:
    struct Result {
        bool ok = false;
        std::string error;
        int channels = 0;
        int rate = 0;
        int64_t samples = 0;  // per channel
        double seconds() const { return rate ? double(samples) / rate : 0.0; }
    };
    static Result inspect(const std::string& bytes);
    // The page checksum: CRC-32, polynomial 0x04C11DB7, not reflected, over the page with its
    // checksum field zeroed.
    static uint32_t crc(const std::string& page);
};

}  // namespace assets

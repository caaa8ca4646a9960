/*
 * Tells whether bytes match the format promised by a file name, going by the ending. A name ending
 * in ".jpg" needs its opening marker bytes, and any other name is held to the PNG rules.
 */
#include "ImageHeader.h"

#include <cstdint>

namespace assets {
namespace {

uint32_t be32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 | uint32_t(uint8_t(b[at + 2])) << 8 |
           uint32_t(uint8_t(b[at + 3]));
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

ImageHeader::Result ImageHeader::inspect(const std::string& name, const std::string& bytes) {
    Result r;
    if (endsWith(name, ".jpg")) {
        r.ok = bytes.size() > 4 && uint8_t(bytes[0]) == 0xFF && uint8_t(bytes[1]) == 0xD8 && uint8_t(bytes[2]) == 0xFF;
        if (!r.ok) r.error = "not a JPEG file";
        return r;
    }
    static const std::string kSignature("\x89PNG\r\n\x1a\n", 8);
    // The 24 bytes cover signature (8), chunk length (4), "IHDR" (4), width (4) and height (4), so
    // both be32 reads below stay in range.
    if (bytes.size() < 24 || bytes.compare(0, 8, kSignature) != 0 || bytes.compare(12, 4, "IHDR") != 0) {
        r.error = "not a PNG file";
        return r;
    }
    r.width = int(be32(bytes, 16));
    r.height = int(be32(bytes, 20));
    r.ok = r.width > 0 && r.height > 0;
    if (!r.ok) r.error = "PNG with an empty size";
    return r;
}

}  // namespace assets

/*
 * Judges whether a file is whole from its first and last bytes, with nothing decoded. damage reads
 * both ends of a file and hands them to damageOf, which picks the test by extension and returns
 * the first reason found or an empty string. Neither keeps state between calls.
 */
#include "AssetCheck.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

namespace engine {

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string extensionOf(const std::string& name) {
    const size_t dot = name.rfind('.');
    std::string ext = dot == std::string::npos ? "" : name.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

// The last Ogg page of `tail` (the end of the file) must be whole and carry the
// end-of-stream flag.
std::string oggDamage(const std::string& tail) {
    const size_t page = tail.rfind("OggS");
    if (page == std::string::npos || tail.size() - page < 27) return "cut short: no complete last Ogg page";
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(tail[page + i]); };
    // An Ogg page has a 27-byte header whose last byte counts the segments; one length byte per
    // segment follows, and their sum is the body size. With two segments of 255 and 10, the page
    // needs 27 + 2 + 265 = 294 bytes.
    const size_t segments = byte(26);
    if (tail.size() - page < 27 + segments) return "cut short: no complete last Ogg page";
    size_t body = 0;
    for (size_t i = 0; i < segments; ++i) body += byte(27 + i);
    if (tail.size() - page < 27 + segments + body) return "cut short: the last Ogg page is incomplete";
    if (!(byte(5) & 0x04)) return "cut short: no end-of-stream page";
    return "";
}

}  // namespace

std::string AssetCheck::damageOf(const std::string& name, const std::string& bytes) {
    if (bytes.empty()) return "empty";
    const std::string ext = extensionOf(name);
    if (ext == "png") {
        // The explicit length 12 is needed because the chunk starts with zero bytes, where a plain
        // C string would end.
        static const std::string kIend("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
        if (bytes.compare(0, 8, "\x89PNG\r\n\x1A\n") != 0) return "not a PNG picture";
        if (!endsWith(bytes, kIend)) return "cut short: no IEND chunk at the end";
    } else if (ext == "jpg" || ext == "jpeg") {
        if (bytes.compare(0, 2, "\xFF\xD8") != 0) return "not a JPEG picture";
        if (!endsWith(bytes, "\xFF\xD9")) return "cut short: no end marker";
    } else if (ext == "ogg") {
        if (bytes.compare(0, 4, "OggS") != 0) return "not an Ogg stream";
        return oggDamage(bytes);
    }
    return "";
}

std::string AssetCheck::damage(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return "cannot be read";
    const std::streamoff size = in.tellg();
    if (size <= 0) return "empty";
    // The head and the last 64 KiB (more than an Ogg page, 65,307 bytes at most) are enough.
    constexpr std::streamoff kTail = 70000;
    std::string head(static_cast<size_t>(std::min<std::streamoff>(size, 16)), '\0');
    in.seekg(0);
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A file of 100,000 bytes is read from 30,000 on; one of 70,000 or less is read from 0, and
    // then the tail already holds the head.
    const std::streamoff from = std::max<std::streamoff>(0, size - kTail);
    std::string tail(static_cast<size_t>(size - from), '\0');
    in.seekg(from);
    in.read(tail.data(), static_cast<std::streamsize>(tail.size()));
    // A short read sets the fail bit and the later seek leaves it set, so this one test covers
    // both reads.
    if (!in) return "cannot be read";
    // The checks look at the start for the kind and at the end for completeness.
    std::string bytes = from == 0 ? tail : head + tail;
    return damageOf(path, bytes);
}

}  // namespace engine

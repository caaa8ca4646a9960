/*
 * Validates an Ogg Vorbis file in two passes. The first walks the bytes, cutting them into pages
 * by their own length tables and verifying each checksum, and collects the offsets and header
 * fields. The second looks at the collected pages for order, for begin and end marks and for the
 * Vorbis headers. Channels, rate and length are filled in last, so a result with an earlier error
 * keeps them at zero.
 */
#include "OggVorbisInfo.h"

#include <vector>

namespace assets {
namespace {

uint32_t le32(const std::string& b, size_t at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}

int64_t le64(const std::string& b, size_t at) { return int64_t(uint64_t(le32(b, at)) | uint64_t(le32(b, at + 4)) << 32); }

// Offsets count from the start of the file: `start` is the page header, `body` follows the segment
// table, and `end` is one past the page.
struct Page {
    size_t start = 0, body = 0, end = 0;
    uint8_t flags = 0;
    int64_t granule = 0;
    uint32_t serial = 0, sequence = 0;
};

}  // namespace

// Shifts each byte in from the top, highest bit first, starting from zero. Bytes 22 to 25 hold the
// stored checksum and count as zero, so a page can be passed in exactly as read.
uint32_t OggVorbisInfo::crc(const std::string& page) {
    uint32_t c = 0;
    for (size_t i = 0; i < page.size(); ++i) {
        const uint8_t byte = (i >= 22 && i < 26) ? 0 : uint8_t(page[i]);
        c ^= uint32_t(byte) << 24;
        for (int b = 0; b < 8; ++b) c = (c & 0x80000000u) ? (c << 1) ^ 0x04C11DB7u : c << 1;
    }
    return c;
}

OggVorbisInfo::Result OggVorbisInfo::inspect(const std::string& bytes) {
    Result r;
    std::vector<Page> pages;
    size_t at = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < 27 || bytes.compare(at, 4, "OggS") != 0) {
            r.error = "no Ogg page at byte " + std::to_string(at);
            return r;
        }
        Page p;
        p.start = at;
        p.flags = uint8_t(bytes[at + 5]);
        p.granule = le64(bytes, at + 6);
        p.serial = le32(bytes, at + 14);
        p.sequence = le32(bytes, at + 18);
        const size_t segments = uint8_t(bytes[at + 26]);
        p.body = at + 27 + segments;
        // The segment table must lie inside the file before the loop below reads it.
        if (p.body > bytes.size()) {
            r.error = "page cut short at byte " + std::to_string(at);
            return r;
        }
        size_t bodyLen = 0;
        // The body length is the sum of the table: entries 255 and 45 make 300 bytes.
        for (size_t i = 0; i < segments; ++i) bodyLen += uint8_t(bytes[at + 27 + i]);
        p.end = p.body + bodyLen;
        if (p.end > bytes.size()) {
            r.error = "page cut short at byte " + std::to_string(at);
            return r;
        }
        if (crc(bytes.substr(p.start, p.end - p.start)) != le32(bytes, at + 22)) {
            r.error = "bad checksum on page " + std::to_string(pages.size());
            return r;
        }
        pages.push_back(p);
        at = p.end;
    }
    if (pages.size() < 3) {
        r.error = "fewer than three pages";
        return r;
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        // Numbering has to start at 0, so a file that lost its first page is refused too.
        if (pages[i].serial != pages[0].serial || pages[i].sequence != i) {
            r.error = "page " + std::to_string(i) + " is out of sequence";
            return r;
        }
    }
    if (!(pages.front().flags & 0x02) || !(pages.back().flags & 0x04)) {
        r.error = "stream does not begin and end properly";
        return r;
    }
    // The identification header alone on the first page, the comment header opening the second.
    const Page& id = pages[0];
    if (id.end - id.body != 30 || bytes.compare(id.body, 7, "\x01vorbis") != 0 ||
        bytes.compare(pages[1].body, 7, "\x03vorbis") != 0) {
        r.error = "not a Vorbis stream";
        return r;
    }
    // The channel count follows the 7-byte packet mark and a 4-byte version, hence offset 11; the
    // rate comes right after it.
    r.channels = uint8_t(bytes[id.body + 11]);
    r.rate = int(le32(bytes, id.body + 12));
    // The last page's position is the total length. A position of -1, which Ogg uses for a page
    // where no packet ends, fails the check below.
    r.samples = pages.back().granule;
    r.ok = r.channels > 0 && r.rate > 0 && r.samples > 0;
    if (!r.ok) r.error = "empty Vorbis stream";
    return r;
}

}  // namespace assets

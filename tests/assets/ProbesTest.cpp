// The file checks themselves: a format counter that cannot be fooled by "%%" or "%ld", and
// sound checks that notice a damaged or cut file (using the generated sounds as fixtures).
#include <gtest/gtest.h>

#include "AssetEnv.h"
#include "ImageHeader.h"
#include "Mp3Info.h"
#include "OggVorbisInfo.h"
#include "PrintfFormat.h"

namespace assets {
namespace {

// Runs the counter over a table of formats and compares all three result fields, printing the
// format on a mismatch.
TEST(PrintfFormat, CountsIntConversionsOnly) {
    struct Case {
        const char* format;
        int ints, others;
        bool broken;
    };
    // In "%ld" the counter meets 'l' where it wants 'd', so it adds one to `others` and skips
    // ahead; the 'd' is not counted again. "%5" runs out of text after the width, which counts as
    // broken just like a bare '%'.
    const Case cases[] = {
        {"Episode %d, level %d", 2, 0, false},
        {"%d%% off", 1, 0, false},
        {"100%%", 0, 0, false},
        {"%-3d|%03d|%+.2i", 3, 0, false},
        {"%s %d", 1, 1, false},
        {"%ld and %lld", 0, 2, false},
        {"%*d", 0, 1, false},
        {"%u", 0, 1, false},
        {"50%", 0, 0, true},
        {"%5", 0, 0, true},
    };
    for (const Case& c : cases) {
        const PrintfFormat::Result r = PrintfFormat::count(c.format);
        EXPECT_EQ(r.ints, c.ints) << c.format;
        EXPECT_EQ(r.others, c.others) << c.format;
        EXPECT_EQ(r.broken, c.broken) << c.format;
    }
}

TEST(ImageHeader, ReadsPngSizeAndRejectsOtherBytes) {
    // The explicit length 24 is needed because the literal contains zero bytes. Width 0x012C is
    // 300 and height 0x1001 is 4097.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x01\x2c\0\0\x10\x01", 24);
    const ImageHeader::Result ok = ImageHeader::inspect("a.png", png);
    EXPECT_TRUE(ok.ok) << ok.error;
    EXPECT_EQ(ok.width, 300);
    EXPECT_EQ(ok.height, 4097);
    EXPECT_FALSE(ImageHeader::inspect("a.png", png.substr(0, 20)).ok);
    EXPECT_FALSE(ImageHeader::inspect("a.jpg", png).ok);  // a PNG named .jpg
    EXPECT_TRUE(ImageHeader::inspect("a.jpg", std::string("\xFF\xD8\xFF\xE0\0\x10", 6)).ok);
}

// Turns a missing file into an empty string, so callers must assert that the result is not empty
// before using it.
std::string resourceBytes(const std::string& name) {
    const std::optional<std::string> bytes = AssetEnv::read(AssetEnv::path(name));
    return bytes.value_or("");
}

TEST(OggVorbisInfo, NoticesDamageAndCuts) {
    const std::string ogg = resourceBytes("Sound/2.ogg");
    ASSERT_FALSE(ogg.empty()) << "the fixture Sound/2.ogg is missing from " << AssetEnv::resourcesDir();
    const OggVorbisInfo::Result good = OggVorbisInfo::inspect(ogg);
    ASSERT_TRUE(good.ok) << good.error;

    std::string flipped = ogg;
    // Flips one bit in the middle of the file. The fixture must have ordinary page content there:
    // damage to a page mark or a length table could raise another error before the checksum is
    // compared.
    flipped[ogg.size() / 2] = char(flipped[ogg.size() / 2] ^ 0x10);
    EXPECT_NE(OggVorbisInfo::inspect(flipped).error.find("bad checksum"), std::string::npos);
    EXPECT_NE(OggVorbisInfo::inspect(ogg.substr(0, ogg.size() - 5)).error.find("cut short"), std::string::npos);
    // The four extra bytes are shorter than a 27-byte page header, so they cannot pass as another
    // page.
    EXPECT_FALSE(OggVorbisInfo::inspect(ogg + "junk").ok);
}

TEST(Mp3Info, NoticesCutsAndReadsTheTag) {
    const std::string mp3 = resourceBytes("Sound/2.mp3");
    ASSERT_FALSE(mp3.empty()) << "the fixture Sound/2.mp3 is missing from " << AssetEnv::resourcesDir();
    const Mp3Info::Result good = Mp3Info::inspect(mp3);
    ASSERT_TRUE(good.ok) << good.error;
    // Both counts leave out the tag frame, so they can be compared directly.
    EXPECT_EQ(good.frames, good.tagFrames);
    EXPECT_GT(good.delay, 0);

    // Relies on the fixture ending in a 128-byte tag; without one this would cut into the last
    // audio frame.
    const std::string body = mp3.substr(0, mp3.size() - 128);  // without the closing ID3v1 tag
    EXPECT_TRUE(Mp3Info::inspect(body).ok);
    EXPECT_NE(Mp3Info::inspect(body.substr(0, body.size() - 100)).error.find("cut short"), std::string::npos);
    // Two bytes are too few for a 4-byte frame header, so the walk stops there instead of
    // reporting a cut frame.
    EXPECT_NE(Mp3Info::inspect(body + "xx").error.find("no MPEG-1 Layer III frame"), std::string::npos);
}

}  // namespace
}  // namespace assets

// Wrapping descriptions into lines of a fixed number of bytes.
#include <gtest/gtest.h>

#include "GameData.h"

namespace {

std::vector<std::string> lines(const std::string& wrapped) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t nl; (nl = wrapped.find('\n', start)) != std::string::npos; start = nl + 1)
        out.push_back(wrapped.substr(start, nl - start));
    EXPECT_EQ(start, wrapped.size()) << "the result must end with a newline";
    return out;
}

bool validUtf8(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

}  // namespace

TEST(MyWrap, CutsEveryWidthBytes) {
    struct Case {
        std::string text;
        int width;
        std::string wrapped;
    };
    const Case cases[] = {
        {"abcdefg", 3, "abc\ndef\ng\n"},
        {"abcdef", 3, "abc\ndef\n\n"},  // a full last line is followed by an empty one
        {"", 3, "\n"},
        {"ab", 3, "ab\n"},
        {"one long description", 30, "one long description\n"},
        {"a gun that hits every creature close in front", 30,
         "a gun that hits every creature\n close in front\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(GameData::myWrap(c.text, c.width), c.wrapped) << c.text;
}

// "€" is three bytes: a single ASCII letter in front shifts every cut into a character.
TEST(MyWrap, NeverSplitsAUtf8Character) {
    std::string mixed = "a";
    for (int i = 0; i < 25; ++i) mixed += "\u20ac";
    const auto out = lines(GameData::myWrap(mixed, 30));
    std::string joined;
    for (const auto& l : out) {
        EXPECT_TRUE(validUtf8(l)) << l;
        EXPECT_LE(l.size(), 30u);
        joined += l;
    }
    EXPECT_EQ(joined, mixed);
    EXPECT_EQ(out.front().size(), 28u);  // "a" and nine whole characters

    // Characters that already end on the cuts wrap exactly as bytes do.
    std::string aligned;
    for (int i = 0; i < 20; ++i) aligned += "\u20ac";
    EXPECT_EQ(GameData::myWrap(aligned, 30),
              aligned.substr(0, 30) + "\n" + aligned.substr(30) + "\n\n");

    // A line narrower than one character still moves on.
    EXPECT_EQ(GameData::myWrap("\u00e9\u00e9", 1), "\u00e9\n\u00e9\n");
    EXPECT_EQ(GameData::myWrap("abc", 0), "abc\n");
}

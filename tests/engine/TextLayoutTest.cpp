#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TextLayout.h"

using namespace engine;

namespace {
// Every character is 10 wide, whatever its byte length, so a break inside a multi-byte
// character would show up as a wrong line.
float tenPerChar(std::string_view s) { return 10.0f * static_cast<float>(TextLayout::decode(s).size()); }
}  // namespace

TEST(TextLayoutTest, BreaksAtNewlinesSpacesAndInsideLongWords) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    } cases[] = {
        {"one two three", 0, {"one two three"}},              // no box: only "\n" breaks
        {"a\n\nb", 0, {"a", "", "b"}},                        // empty lines are kept
        {"hello world foo", 110, {"hello world", "foo"}},     // exactly the box width fits
        {"hello world", 100, {"hello", "world"}},             // the space at the break is dropped
        {"abcdefghij", 40, {"abcd", "efgh", "ij"}},           // a word longer than the box
        {"ab cdefghij", 40, {"ab", "cdef", "ghij"}},          // ... after a short word
        {"x\ny z", 30, {"x", "y z"}},                         // "\n" and breaking together
        {"W", 5, {"W"}},                                      // one character wider than the box
        {"äöüß€", 20, {"äö", "üß", "€"}},                     // UTF-8: between whole characters
    };
    for (const auto& c : cases) EXPECT_EQ(TextLayout::lines(c.text, c.width, tenPerChar), c.lines) << c.text;
}

TEST(TextLayoutTest, DecodesUtf8AndCountsBrokenBytesOnce) {
    EXPECT_EQ(TextLayout::decode("1€Ж"), (std::vector<char32_t>{U'1', U'€', U'Ж'}));
    // A stray continuation byte and a cut-off sequence each stand for one character.
    EXPECT_EQ(TextLayout::decode("\x80" "5\xE2\x82"), (std::vector<char32_t>{0xFFFD, U'5', 0xFFFD, 0xFFFD}));
}

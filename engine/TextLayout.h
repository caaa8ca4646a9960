// TextLayout breaks label text into lines. Lines end at every "\n"; with a box width, a line
// that would be wider is broken at the last space that fits, and a word too long for a line
// of its own is broken inside, between characters, so no line is wider than the box (except
// a single character wider than the box, which still gets a line). Spaces at a break are
// dropped. Text is UTF-8; breaks fall only between whole characters. Widths come from the
// caller, so the rules do not depend on a font.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TextLayout {
public:
    using Measure = std::function<float(std::string_view)>;

    // The lines of `text`; `maxWidth` <= 0 breaks only at "\n".
    static std::vector<std::string> lines(std::string_view text, float maxWidth, const Measure& measure);

    // The characters of UTF-8 text; a byte that starts no valid character counts as one
    // character of its own (U+FFFD), so broken text still takes one place per byte.
    static std::vector<char32_t> decode(std::string_view utf8);

    // The byte length of the UTF-8 character starting at `s[0]` (1 for an invalid byte).
    static size_t charLength(std::string_view s);
};

}  // namespace engine

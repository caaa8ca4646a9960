/*
 * Wraps text greedily: lines() cuts it at newlines and hands each piece to breakParagraph, which
 * adds words to the current line while the caller's measure accepts the joined string. A word that
 * starts a line and is too wide is split there. Both that split and decode() step through the
 * bytes with charLength(), so they agree on where characters begin.
 */
#include "TextLayout.h"

namespace engine {

size_t TextLayout::charLength(std::string_view s) {
    if (s.empty()) return 0;
    auto b = static_cast<unsigned char>(s[0]);
    size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    // A character cut off by the end of the text counts as one byte, which also keeps the loop
    // below inside `s`.
    if (n == 0 || n > s.size()) return 1;
    for (size_t i = 1; i < n; ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 1;
    return n;
}

std::vector<char32_t> TextLayout::decode(std::string_view s) {
    std::vector<char32_t> out;
    while (!s.empty()) {
        size_t n = charLength(s);
        auto b = static_cast<unsigned char>(s[0]);
        char32_t c;
        if (n == 1) {
            c = b < 0x80 ? b : 0xFFFD;
        } else {
            // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes. For
            // C3 A9, 3 shifted by 6 plus 0x29 gives U+00E9.
            c = b & (0x7F >> n);
            for (size_t i = 1; i < n; ++i) c = (c << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
        }
        out.push_back(c);
        s.remove_prefix(n);
    }
    return out;
}

namespace {

// Breaks one paragraph (no "\n") into `out`.
void breakParagraph(std::string_view para, float maxWidth, const TextLayout::Measure& measure,
                    std::vector<std::string>& out) {
    std::string line;
    bool started = false;  // a line may hold an empty word (double spaces), so empty != unstarted
    size_t pos = 0;
    while (true) {
        size_t space = para.find(' ', pos);
        std::string_view word = para.substr(pos, space == std::string_view::npos ? std::string_view::npos : space - pos);
        if (started) {
            std::string joined = line + ' ' + std::string(word);
            if (measure(joined) <= maxWidth) {
                line = std::move(joined);
            } else {
                // The word that did not fit is not lost: clearing `started` sends it into the
                // block below.
                out.push_back(std::move(line));
                started = false;
            }
        }
        if (!started) {
            // A word wider than the box is cut after the most characters that fit (at least one).
            while (measure(word) > maxWidth) {
                size_t cut = TextLayout::charLength(word);
                for (size_t next = cut; next < word.size(); next += TextLayout::charLength(word.substr(next))) {
                    if (measure(word.substr(0, next)) > maxWidth) break;
                    cut = next;
                }
                // Only a lone character, or an empty word, gets here with nothing left to cut; it
                // stays as the line, and the loop ends.
                if (cut >= word.size()) break;
                out.emplace_back(word.substr(0, cut));
                word.remove_prefix(cut);
            }
            // The tail of a cut word opens the line, so following words can still join it.
            line = std::string(word);
            started = true;
        }
        if (space == std::string_view::npos) break;
        pos = space + 1;
    }
    out.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> TextLayout::lines(std::string_view text, float maxWidth, const Measure& measure) {
    std::vector<std::string> out;
    size_t pos = 0;
    while (true) {
        size_t nl = text.find('\n', pos);
        std::string_view para = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        if (maxWidth > 0) breakParagraph(para, maxWidth, measure, out);
        else out.emplace_back(para);
        // Leaving only after the last piece means empty text gives one empty line and "a\n" gives
        // two.
        if (nl == std::string_view::npos) break;
        pos = nl + 1;
    }
    return out;
}

}  // namespace engine

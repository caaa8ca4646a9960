/*
 * Turns the text of the name list into sets and lists of plain names. parse() cuts the text into
 * lines, drops comments and hands the words of each line to parseLine(), which picks the entry's
 * kind and expands number families through expand() and numbers(). A bad line adds a message to
 * errors_ and reading goes on, so one pass reports the problems of many lines. Callers should
 * therefore look at errors() before they rely on the names.
 */
#include "AssetList.h"

#include <charconv>
#include <map>

namespace assets {
namespace {

// The words are views into `line`, so the text behind it must outlive them. Runs of blanks, also
// at either end, give no empty words.
std::vector<std::string_view> split(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
        if (j > i) words.push_back(line.substr(i, j - i));
        i = j;
    }
    return words;
}

// Builds by appending: GCC 12 warns falsely on "literal" + std::string chains.
std::string quoted(std::string_view s) {
    std::string q = "\"";
    q += s;
    q += '"';
    return q;
}

// Takes the whole text or nothing: "12x" fails because reading stops before the end, and a
// negative or too large number is refused as well.
bool toInt(std::string_view s, int& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && out >= 0;
}

const std::map<std::string_view, std::string_view> kCreatureParts = {
    {"walk", "_Walk"}, {"attack", "_Attack"}, {"dead", "_Dead"}, {"shock", "_EShock"}, {"attacked", "_Attacked"},
};

}  // namespace

// "0..3,5" is cut at the comma: "0..3" gives a = 0 and b = 3, and "5" gives a = b = 5, so `out`
// becomes 0 1 2 3 5. On failure `out` may already hold the numbers of earlier parts.
bool AssetList::numbers(std::string_view text, std::vector<int>& out, std::string& error) {
    out.clear();
    size_t start = 0;
    // With <= an empty text or a comma at the end still yields one more, empty part, which toInt
    // refuses. "1," is thus an error and not just 1.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        const std::string_view part = text.substr(start, comma - start);
        const size_t dots = part.find("..");
        int a = 0, b = 0;
        const bool ok = dots == std::string_view::npos
                            ? (toInt(part, a) && (b = a, true))
                            : toInt(part.substr(0, dots), a) && toInt(part.substr(dots + 2), b) && a <= b;
        if (!ok) {
            error = "bad numbers " + quoted(text);
            return false;
        }
        for (int n = a; n <= b; ++n) out.push_back(n);
        start = comma + 1;
    }
    return !out.empty();
}

AssetList AssetList::parse(std::string_view text) {
    AssetList list;
    int lineNo = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // Counts blank and comment lines too, so that the number in a message matches the line in
        // the file.
        ++lineNo;
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const std::vector<std::string_view> words = split(line);
        if (!words.empty()) list.parseLine(words, lineNo);
        pos = end + 1;
    }
    return list;
}

void AssetList::error(int line, const std::string& what) {
    errors_.push_back("line " + std::to_string(line) + ": " + what);
}

void AssetList::addFrame(const std::string& name, bool optional, int line) {
    // A name may be required or optional but not both, hence the look into both sets. The first
    // listing stays.
    if (required_.count(name) || optional_.count(name)) return error(line, "frame " + quoted(name) + " listed twice");
    (optional ? optional_ : required_).insert(name);
}

// Files have a set of their own, so a name can be a frame and a file without counting as listed
// twice.
void AssetList::addFile(const std::string& name, int line) {
    if (!files_.insert(name).second) error(line, "file " + quoted(name) + " listed twice");
}

// A name with "%d" needs numbers and a name without must have none.
bool AssetList::expand(std::string_view pattern, const std::string* nums, std::vector<std::string>& out, int line) {
    out.clear();
    const size_t at = pattern.find("%d");
    if (at == std::string_view::npos) {
        if (nums) return error(line, quoted(pattern) + " has numbers but no %d"), false;
        out.emplace_back(pattern);
        return true;
    }
    if (!nums) return error(line, quoted(pattern) + " has %d but no numbers"), false;
    std::vector<int> ns;
    std::string why;
    if (!numbers(*nums, ns, why)) return error(line, why), false;
    for (int n : ns) {
        // Only the first "%d" is replaced: "Coin%d.png" with 1 becomes "Coin" + "1" + ".png".
        std::string name(pattern.substr(0, at));
        name += std::to_string(n);
        name += pattern.substr(at + 2);
        out.push_back(std::move(name));
    }
    return true;
}

void AssetList::parseLine(const std::vector<std::string_view>& all, int line) {
    std::vector<std::string_view> w = all;
    const bool optional = w[0] == "optional";
    // Dropping the word puts the kind at w[0] and its values from w[1] on, with or without
    // "optional".
    if (optional) w.erase(w.begin());
    if (w.empty()) return error(line, "\"optional\" without an entry");
    const std::string_view kind = w[0];
    if (optional && kind != "frame" && kind != "creature") return error(line, "only frames can be optional");
    // Counts the values after the kind: "format ShopLabels 11" has two where three are needed. It
    // reports the error itself, so callers just return.
    auto argc = [&](size_t lo, size_t hi) {
        if (w.size() - 1 < lo || w.size() - 1 > hi) {
            error(line, quoted(kind) + " takes " + std::to_string(lo) +
                            (hi != lo ? " to " + std::to_string(hi) : "") + " values");
            return false;
        }
        return true;
    };
    std::vector<std::string> names;
    const std::string nums = w.size() > 2 ? std::string(w[2]) : "";
    // A null pointer tells expand() that the line has no numbers at all.
    const std::string* maybeNums = w.size() > 2 ? &nums : nullptr;

    if (kind == "frame" || kind == "file" || kind == "both" || kind == "sound") {
        // The count is checked first, because w[1] may not exist before that.
        if (!argc(1, 2) || !expand(w[1], maybeNums, names, line)) return;
        for (const std::string& n : names) {
            if (kind == "frame" || kind == "both") addFrame(n, optional, line);
            if (kind == "file" || kind == "both") addFile(n, line);
            if (kind == "both") both_.insert(n);
            if (kind == "sound") effects_.push_back(n);
        }
    } else if (kind == "creature") {
        if (w.size() < 3) return error(line, "creature without parts");
        for (size_t i = 2; i < w.size(); ++i) {
            const size_t colon = w[i].find(':');
            // Without a colon the whole word is looked up, and the next check refuses it in any
            // case. For "can" and "walk:0..1" the pattern becomes "can_Walk%d.png", which gives
            // can_Walk0.png and can_Walk1.png.
            const auto part = kCreatureParts.find(w[i].substr(0, colon));
            if (colon == std::string_view::npos || part == kCreatureParts.end())
                return error(line, "bad creature part " + quoted(w[i]));
            const std::string partNums(w[i].substr(colon + 1));
            std::string pattern(w[1]);
            pattern += part->second;
            pattern += "%d.png";
            if (!expand(pattern, &partNums, names, line)) return;
            for (const std::string& n : names) addFrame(n, optional, line);
        }
    } else if (kind == "sheet") {
        if (argc(2, 2)) sheets_.push_back({std::string(w[1]), std::string(w[2])});
    } else if (kind == "particle" || kind == "music" || kind == "strings") {
        if (!argc(1, 1)) return;
        if (kind == "particle") particles_.emplace_back(w[1]);
        if (kind == "music") music_.emplace_back(w[1]);
        if (kind == "strings") strings_ = std::string(w[1]);
    } else if (kind == "dict") {
        // A line without a key gets an empty one here, but it fits neither form below and ends as
        // an error.
        Dict d{std::string(w.size() > 1 ? w[1] : ""), false, 0, {}};
        if (w.size() == 3 && w[2] == "string") {
            d.minLength = 1;
        } else if ((w.size() == 4 || w.size() == 5) && w[2] == "array" && toInt(w[3], d.minLength) && d.minLength > 0) {
            d.array = true;
            std::string why;
            if (w.size() == 5 && !numbers(w[4], d.used, why)) return error(line, why);
            if (w.size() == 4)
                for (int i = 0; i < d.minLength; ++i) d.used.push_back(i);
            // An entry must lie within the promised length: with a minimum of 4 the last valid one
            // is 3.
            for (int u : d.used)
                if (u >= d.minLength) return error(line, "used entry " + std::to_string(u) + " is past the minimum length");
        } else {
            return error(line, "dict takes KEY string, or KEY array MIN [USED]");
        }
        dicts_.push_back(d);
    } else if (kind == "format") {
        Format f;
        if (!argc(3, 3)) return;
        if (!toInt(w[2], f.index) || !toInt(w[3], f.ints)) return error(line, "format takes KEY INDEX INTS");
        f.key = std::string(w[1]);
        formats_.push_back(f);
    } else {
        error(line, "unknown kind " + quoted(kind));
    }
}

}  // namespace assets

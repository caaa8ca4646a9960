/*
 * Holds the game's loaded texts in one shared dictionary and looks them up by key, or by key and
 * entry. load() fills m_Dic, which the dicText() and dicFormat() shortcuts read at each call. A
 * lookup that fails goes through miss(), which logs it once and lets the game go on. Number
 * formats are counted by intConversions() before substitute() runs, so a badly written text can't
 * take more values than were passed.
 */
#include "Dictionary.h"

#include <set>
#include <string>

#include "Log.h"

engine::Ptr<engine::Value> m_Dic;

namespace {

std::set<std::string>& loggedMisses() {
    static std::set<std::string> misses;
    return misses;
}

// The set holds what was missed but not why, so a key that later fails for another reason isn't
// logged again until forgetMisses().
std::string miss(const std::string& what, const char* why) {
    if (loggedMisses().insert(what).second) {
        engine::log("Strings.xml: no text for %s (%s)", what.c_str(), why);
    }
    return "";
}

std::string quoted(const std::string& key) { return "\"" + key + "\""; }

// Replaces each "%d" with the next value and each "%%" with '%'; the caller has checked that
// the counts match.
std::string substitute(const std::string& format, std::initializer_list<int> values) {
    std::string out;
    auto next = values.begin();
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        // A '%' at the very end would lead past the string here; intConversions() has already
        // refused such a format.
        ++i;
        if (format[i] == '%') {
            out += '%';
        } else {
            out += std::to_string(*next++);
        }
    }
    return out;
}

}  // namespace

bool Dictionary::load(const std::string& name) {
    engine::PlistResult result = engine::loadPlist(name);
    if (!result.root || !result.root->isDict()) {
        engine::log("Strings.xml: cannot use %s: %s", name.c_str(),
                    result.root ? "its root is not a dictionary" : result.error.c_str());
        // A failed load drops the texts of an earlier one and leaves an empty dictionary.
        m_Dic = engine::Value::dict();
        return false;
    }
    m_Dic = result.root;
    return true;
}

std::string Dictionary::text(const engine::Value* dic, const std::string& key) {
    const engine::Value* value = dic ? dic->find(key) : nullptr;
    if (!value) return miss(quoted(key), "missing");
    if (!value->isString()) return miss(quoted(key), "not a string");
    return value->asString();
}

std::string Dictionary::text(const engine::Value* dic, const std::string& key, int entry) {
    const std::string what = quoted(key) + "[" + std::to_string(entry) + "]";
    const engine::Value* value = dic ? dic->find(key) : nullptr;
    if (!value) return miss(what, "missing");
    if (!value->isArray()) return miss(what, "not an array");
    // The sign is tested first, because −1 cast to size_t would become a huge index.
    const engine::Value* item = entry >= 0 ? value->at(static_cast<size_t>(entry)) : nullptr;
    if (!item) return miss(what, "past the end");
    if (!item->isString()) return miss(what, "not a string");
    return item->asString();
}

// Returns how many %d there are, or −1 if a '%' is followed by anything but 'd' or '%': "%d/%d"
// gives 2, "100%%" gives 0, "%s" and "50%" give −1.
int Dictionary::intConversions(const std::string& format) {
    int count = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        if (i + 1 == format.size()) return -1;
        const char c = format[++i];
        if (c == 'd') {
            ++count;
        } else if (c != '%') {
            return -1;
        }
    }
    return count;
}

std::string Dictionary::format(const std::string& format, std::initializer_list<int> values,
                               const std::string& fallback) {
    const int wanted = static_cast<int>(values.size());
    // −1 never equals a count of values, so a malformed text goes on to the fallback.
    if (intConversions(format) == wanted) return substitute(format, values);
    if (intConversions(fallback) == wanted) return substitute(fallback, values);
    // Neither fits: the numbers alone still tell the player something.
    std::string out;
    for (int v : values) {
        if (!out.empty()) out += ' ';
        out += std::to_string(v);
    }
    return out;
}

void Dictionary::forgetMisses() { loggedMisses().clear(); }

std::string dicText(const std::string& key) { return Dictionary::text(m_Dic.get(), key); }

std::string dicText(const std::string& key, int entry) {
    return Dictionary::text(m_Dic.get(), key, entry);
}

std::string dicFormat(const std::string& key, int entry, std::initializer_list<int> values,
                      const std::string& fallback) {
    // The lookup runs first, so a miss is still recorded when the fallback supplies the wording.
    return Dictionary::format(dicText(key, entry), values, fallback);
}

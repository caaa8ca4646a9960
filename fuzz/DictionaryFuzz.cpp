// The text dictionary: the first line is used as a translated format, the rest as
// "Strings.xml". Look-ups of every key at every entry (and past the ends) and formatting with
// any text must give a string, never read past an array or hand printf a bad format.
#include <cstdint>
#include <string>

#include "Dictionary.h"
#include "FuzzSupport.h"
#include "Plist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::scratchDir();
    const std::string all(reinterpret_cast<const char*>(data), size);
    const size_t newline = all.find('\n');
    const std::string format = all.substr(0, newline);
    const std::string list = newline == std::string::npos ? "" : all.substr(newline + 1);

    const int conversions = Dictionary::intConversions(format);
    FUZZ_CHECK(conversions >= -1);
    for (auto values : {std::initializer_list<int>{}, {7}, {1, 2}, {-2147483647 - 1, 2147483647, 0}})
        (void)Dictionary::format(format, values, "%d");

    const engine::PlistResult parsed = engine::parsePlist(list, "Strings.xml");
    if (parsed.root) {
        for (const auto& [key, value] : parsed.root->entries()) {
            (void)Dictionary::text(parsed.root.get(), key);
            const int n = static_cast<int>(value->size());
            for (int i : {-1, 0, n - 1, n, n + 1, 2147483647}) (void)Dictionary::text(parsed.root.get(), key, i);
        }
    }
    (void)Dictionary::text(parsed.root.get(), format);
    (void)Dictionary::text(parsed.root.get(), format, 3);
    Dictionary::forgetMisses();
    return 0;
}

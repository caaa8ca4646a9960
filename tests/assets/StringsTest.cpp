// "Strings.xml" has every key the game reads, of the right kind and length, no empty text
// where one is shown, and the two entries used as printf formats take exactly their ints.
#include <gtest/gtest.h>

#include "AssetEnv.h"
#include "Plist.h"
#include "PrintfFormat.h"

namespace assets {
namespace {

// An empty `problem` means `parsed.root` is set and is a dictionary; the tests rely on that before
// they dereference it.
struct Dictionary {
    engine::PlistResult parsed;
    std::string problem;  // why it could not be read
};

// Parses inside the else-if, so `parsed` is filled in before its root is tested. When the file is
// missing, `parsed` stays as constructed and `problem` says why.
Dictionary readDictionary() {
    const std::string& name = AssetEnv::list().stringsFile();
    Dictionary d;
    const std::optional<std::string> text = AssetEnv::read(AssetEnv::path(name));
    if (!text) d.problem = name + " is missing from " + AssetEnv::resourcesDir();
    else if (d.parsed = engine::parsePlist(*text, name); !d.parsed.root || !d.parsed.root->isDict())
        d.problem = name + " is unreadable: " + d.parsed.error;
    return d;
}

TEST(ResourceStrings, EveryKeyHasItsKindAndLength) {
    const Dictionary dict = readDictionary();
    // Has to be a fatal assertion, because the loop below dereferences the root.
    ASSERT_TRUE(dict.problem.empty()) << dict.problem;
    std::vector<std::string> problems;
    // Each wanted key goes down the chain of checks and stops at the first that fails, so a key
    // that is missing or of the wrong kind yields one line. An array that is long enough may yield
    // several, one for each bad entry.
    for (const AssetList::Dict& want : AssetEnv::list().dicts()) {
        const engine::Value* v = dict.parsed.root->find(want.key);
        if (!v) {
            problems.push_back(want.key + ": missing");
        } else if (!want.array) {
            if (!v->isString() || v->asString().empty()) problems.push_back(want.key + ": not a non-empty string");
        } else if (!v->isArray()) {
            problems.push_back(want.key + ": not an array");
        } else if (int(v->size()) < want.minLength) {
            problems.push_back(want.key + ": " + std::to_string(v->size()) + " entries, " +
                               std::to_string(want.minLength) + " needed");
        } else {
            for (size_t i = 0; i < v->size(); ++i)
                if (!v->at(i)->isString()) problems.push_back(want.key + "[" + std::to_string(i) + "]: not a string");
            // Reached once the array has at least `minLength` entries, so the indices in `used`
            // must be below that number: with a minimum of 5, 0 to 4 are covered. Other entries
            // may be empty without complaint.
            for (int u : want.used)
                if (v->at(size_t(u))->asString().empty())
                    problems.push_back(want.key + "[" + std::to_string(u) + "]: empty, but it is shown");
        }
    }
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems in the text dictionary:" << AssetEnv::lines(problems);
}

// Looks up each format entry and compares its conversion count with the number of ints listed for
// it.
TEST(ResourceStrings, FormatEntriesTakeExactlyTheirInts) {
    const Dictionary dict = readDictionary();
    ASSERT_TRUE(dict.problem.empty()) << dict.problem;
    for (const AssetList::Format& f : AssetEnv::list().formats()) {
        const engine::Value* arr = dict.parsed.root->find(f.key);
        const engine::Value* entry = arr ? arr->at(size_t(f.index)) : nullptr;
        const std::string where = f.key + "[" + std::to_string(f.index) + "]";
        // This stops the test at the first absent entry, since the code below dereferences it. A
        // wrong count, in contrast, lets the remaining formats be checked.
        ASSERT_TRUE(entry && entry->isString()) << where << " is missing";
        const PrintfFormat::Result r = PrintfFormat::count(entry->asString());
        // With two ints expected, "%d of %d" passes, while "%d of %s" gives one int and one other
        // and fails on both counts.
        EXPECT_TRUE(r.ints == f.ints && r.others == 0 && !r.broken)
            << where << " = \"" << entry->asString() << "\" must take exactly " << f.ints
            << " int conversions (%d) and nothing else; it has " << r.ints << " ints and " << r.others << " others"
            << (r.broken ? " and a lone %" : "");
    }
}

}  // namespace
}  // namespace assets

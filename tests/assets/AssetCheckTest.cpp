// AssetCheck: every resource we ship looks whole, and a copy cut short or emptied is told
// apart with a reason, for each kind whose end can be checked.
#include <gtest/gtest.h>

#include <filesystem>

#include "AssetCheck.h"
#include "AssetEnv.h"

using assets::AssetEnv;
using engine::AssetCheck;

// Damaged files are collected rather than asserted one by one, so a single run names them all. An
// empty reason means that the file looks whole.
TEST(AssetCheck, EveryShippedFileLooksWhole) {
    std::vector<std::string> damaged;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(AssetEnv::resourcesDir())) {
        if (!entry.is_regular_file()) continue;
        const std::string why = AssetCheck::damage(entry.path().string());
        if (!why.empty()) damaged.push_back(entry.path().string() + ": " + why);
    }
    EXPECT_TRUE(damaged.empty()) << AssetEnv::lines(damaged);
}

TEST(AssetCheck, CutOrEmptiedCopiesAreDamaged) {
    struct Case {
        const char* file;
        const char* kind;
    };
    const Case files[] = {
        {"Stage.png", "sheet picture"}, {"BackgroundEpisode3.jpg", "JPEG"}, {"Sound/10.ogg", "Ogg sound"},
    };
    for (const Case& f : files) {
        const auto bytes = AssetEnv::read(AssetEnv::path(f.file));
        ASSERT_TRUE(bytes) << f.file;
        EXPECT_EQ(AssetCheck::damageOf(f.file, *bytes), "") << f.kind;
        // Besides nothing, one byte and half, the copy that lacks just its last byte must be
        // caught, which takes a check of the file's very end.
        for (size_t keep : {size_t{0}, size_t{1}, bytes->size() / 2, bytes->size() - 1}) {
            SCOPED_TRACE(testing::Message() << f.kind << " cut to " << keep << " bytes");
            const std::string why = AssetCheck::damageOf(f.file, bytes->substr(0, keep));
            EXPECT_NE(why, "");
            // Only the empty copy has a fixed reason; for the other cuts any reason will do.
            if (keep == 0) {
                EXPECT_EQ(why, "empty");
            }
        }
    }
    EXPECT_EQ(AssetCheck::damageOf("Strings.xml", ""), "empty");
    // damage() opens the file itself, so it can also report one that is missing; damageOf() is
    // handed the bytes.
    EXPECT_EQ(AssetCheck::damage(AssetEnv::path("no-such-file.png")), "cannot be read");
}

// --strict-assets reports resources that exist but are empty or cut short, not only missing
// ones, and the game still reaches its title page. Each case runs the real program on a copy
// of the resources with one file damaged.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ProgramRun.h"

namespace fs = std::filesystem;

namespace {

struct DamagedCase {
    const char* name;
    const char* file;  // relative to the resources
    bool empty;        // else cut to half its size
    const char* listed;
};

const DamagedCase kCases[] = {
    {"SheetListCut", "Stage.plist", false, "Stage.plist (Stage.plist:"},
    {"SheetListEmpty", "shop.plist", true, "shop.plist (empty)"},
    {"SheetPictureCut", "Stage.png", false, "Stage.png (cut short: no IEND chunk at the end)"},
    {"SheetPictureEmpty", "game.png", true, "game.png (empty)"},
    {"PictureCut", "MainMenuFg.png", false, "MainMenuFg.png (cut short"},
    {"DictionaryCut", "Strings.xml", false, "Strings.xml (Strings.xml:"},
    {"DictionaryEmpty", "Strings.xml", true, "Strings.xml (empty)"},
    {"SoundCut", "Sound/10.ogg", false, "10.ogg (cut short"},
};

// Links every file of `from` into `to`, directories made anew, except `damaged`, which is
// written as a damaged copy.
void mirror(const fs::path& from, const fs::path& to, const DamagedCase& c) {
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        const fs::path rel = fs::relative(entry.path(), from);
        if (entry.is_directory()) {
            fs::create_directories(to / rel);
        } else if (rel == c.file) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            const std::string all = bytes.str();
            std::ofstream(to / rel, std::ios::binary) << (c.empty ? "" : all.substr(0, all.size() / 2));
        } else {
            fs::create_symlink(entry.path(), to / rel);
        }
    }
}

class DamagedAsset : public ::testing::TestWithParam<DamagedCase> {};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

}  // namespace

TEST_P(DamagedAsset, IsReportedByStrictAssets) {
    const DamagedCase& c = GetParam();
    const fs::path work = fs::temp_directory_path() / ("mg-damaged-" + std::to_string(getpid()) + "-" + c.name);
    fs::remove_all(work);
    fs::create_directories(work / "res");
    mirror(MG_RESOURCES_DIR, work / "res", c);
    std::ofstream(work / "script.txt") << "wait 3\ndump " << (work / "title.json").string() << "\n";

    const startup::ProgramRun run = startup::runProgram(
        {"--headless", "--strict-assets", "--seed", "2", "--clock", "2026-03-01 12:00:00", "--data-dir",
         (work / "data").string(), "--resources", (work / "res").string(), "--script", (work / "script.txt").string()},
        30);

    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_NE(run.output.find("missing or damaged assets:"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(c.listed), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(work / "title.json")) << "the run did not get through its script";
    fs::remove_all(work);
}

INSTANTIATE_TEST_SUITE_P(Resources, DamagedAsset, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

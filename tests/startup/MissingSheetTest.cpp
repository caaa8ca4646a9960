// The game stays playable when one of its four sprite sheets is missing: every battle still
// ends by play (not by itself), and the result board can still be left. Each case runs the
// real program on a copy of the resources without that sheet.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../data/DataTestSupport.h"
#include "ProgramRun.h"
#include "SaveRecord.h"

namespace fs = std::filesystem;

namespace {

std::string textOf(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct SheetCase {
    const char* sheet;
    std::vector<std::string> args;  // "@" stands for the case's work directory
    int exitCode;
    std::function<void(const fs::path& work, const startup::ProgramRun& run)> check;
};

const SheetCase kCases[] = {
    // Without "Stage" the board's buttons have no picture; continue must still be pressable:
    // the bot wins level 1 and the board pays and leads on.
    {"Stage", {"--autoplay"}, 0,
     [](const fs::path& work, const startup::ProgramRun& run) {
         EXPECT_NE(run.output.find("level 1 win"), std::string::npos) << run.output;
         SaveRecord r{};
         const auto bytes = datatest::readBytes((work / "data" / "save.dat").string());
         ASSERT_EQ(bytes.size(), sizeof(r));
         std::memcpy(&r, bytes.data(), sizeof(r));
         EXPECT_EQ(r.levelReached, 2) << "the win was not paid";
     }},
    // Without "newYearUpdate" the beast has no picture, yet it comes and can be beaten.
    {"newYearUpdate", {"--level", "-1", "--autoplay"}, 0,
     [](const fs::path&, const startup::ProgramRun& run) {
         EXPECT_NE(run.output.find("level -1 win"), std::string::npos) << run.output;
     }},
    // Without "game" the creatures have no pictures: they still walk in, so the battle is not
    // won at once (it used to be, 9 s in) but lost when they break the house.
    {"game", {"--level", "1", "--script", "@/script.txt"}, 0,
     [](const fs::path& work, const startup::ProgramRun&) {
         const std::string early = textOf(work / "early.json");
         EXPECT_EQ(early.find("\"class\":\"PauseLayer\""), std::string::npos) << "the battle ended by itself";
         EXPECT_NE(early.find("\"class\":\"Crawl\""), std::string::npos);
         const std::string late = textOf(work / "late.json");
         EXPECT_NE(late.find("reviveNow.png"), std::string::npos) << "the battle was not lost";
     }},
};

class MissingSheet : public ::testing::TestWithParam<SheetCase> {};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.sheet; }

}  // namespace

TEST_P(MissingSheet, GameStaysPlayable) {
    const SheetCase& c = GetParam();
    const fs::path work = fs::temp_directory_path() / ("mg-sheet-" + std::to_string(getpid()) + "-" + c.sheet);
    fs::remove_all(work);
    fs::create_directories(work / "res");
    // The resources, minus the sheet's list and picture.
    for (const auto& entry : fs::directory_iterator(MG_RESOURCES_DIR)) {
        const std::string name = entry.path().filename().string();
        if (name == std::string(c.sheet) + ".plist" || name == std::string(c.sheet) + ".png") continue;
        fs::create_symlink(entry.path(), work / "res" / name);
    }
    std::ofstream(work / "script.txt") << "wait 10\ndump " << (work / "early.json").string() << "\nwait 10\ndump "
                                       << (work / "late.json").string() << "\n";
    std::vector<std::string> args{"--headless", "--seed", "5", "--clock", "2026-03-01 12:00:00", "--data-dir",
                                  (work / "data").string(), "--resources", (work / "res").string()};
    for (std::string a : c.args) args.push_back(a.rfind("@", 0) == 0 ? work.string() + a.substr(1) : a);

    const startup::ProgramRun run = startup::runProgram(args, 60);

    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    c.check(work, run);
    fs::remove_all(work);
}

INSTANTIATE_TEST_SUITE_P(WithoutSheet, MissingSheet, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.sheet); });

// A bad command line or script is refused by the real program with exit code 2 and a line
// that names the problem, before anything is written to the data directory.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "ProgramRun.h"

namespace fs = std::filesystem;

namespace {

struct BadStart {
    const char* name;
    std::vector<std::string> args;  // "@" stands for the case's work directory
    const char* script;             // written to @/script.txt when not null
    const char* says;
};

const BadStart kCases[] = {
    {"ScriptIsADirectory", {"--script", "@"}, nullptr, "cannot read script"},
    {"EmptyDataDir", {"--data-dir", ""}, nullptr, "--data-dir needs a value"},
    {"AnalyticsInAMissingDirectory", {"--analytics", "@/no/such/dir/events.tsv"}, nullptr,
     "cannot append to the analytics file"},
    {"AnalyticsIsADirectory", {"--analytics", "@"}, nullptr, "cannot append to the analytics file"},
    {"ClockYearFarAway", {"--clock", "99999-01-01 00:00:00"}, nullptr, "--clock takes"},
    {"ClockLooseFormat", {"--clock", "2026-3-1 1:2:3"}, nullptr, "--clock takes"},
    {"FramesHuge", {"--script", "@/script.txt"}, "wait 1\nframes 1e300\n", "script.txt: line 2: frames takes at most"},
    {"WaitHuge", {"--script", "@/script.txt"}, "wait 1e30\n", "script.txt: line 1: wait takes at most"},
    {"ClockJumpHuge", {"--script", "@/script.txt"}, "\n\nclock +1e300\n", "script.txt: line 3: clock takes at most"},
    {"WaitNegative", {"--script", "@/script.txt"}, "wait -2\n", "script.txt: line 1: wait takes one number"},
};

class CommandLine : public ::testing::TestWithParam<BadStart> {};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const BadStart& c, std::ostream* os) { *os << c.name; }

}  // namespace

TEST_P(CommandLine, IsRefusedWithExitTwo) {
    const BadStart& c = GetParam();
    const fs::path work = fs::temp_directory_path() / ("mg-args-" + std::to_string(getpid()) + "-" + c.name);
    fs::remove_all(work);
    fs::create_directories(work);
    if (c.script) std::ofstream(work / "script.txt") << c.script;
    std::vector<std::string> args{"--headless"};
    bool dataDirGiven = false;
    for (std::string a : c.args) {
        if (a.rfind("@", 0) == 0) a = work.string() + a.substr(1);
        dataDirGiven = dataDirGiven || a == "--data-dir";
        args.push_back(a);
    }
    if (!dataDirGiven) {
        args.push_back("--data-dir");
        args.push_back((work / "data").string());
    }

    const startup::ProgramRun run = startup::runProgram(args, 20);

    EXPECT_EQ(run.exitCode, 2) << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(work / "data")) << "the data directory was touched";
    fs::remove_all(work);
}

INSTANTIATE_TEST_SUITE_P(Refused, CommandLine, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

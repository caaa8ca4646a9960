// The real program saving in a loop is killed with SIGKILL at random moments of its writes.
// After every kill save.dat must be a complete record, the one of the last start or a newer
// one of the loop (only the coins of the loop differ), and the next start must read it as it
// is. The moments are drawn from a fixed seed; each kill waits until the loop is writing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "../data/DataTestSupport.h"
#include "ProgramRun.h"
#include "SaveRecord.h"

namespace fs = std::filesystem;
using datatest::readBytes;

namespace {

constexpr int kKills = 30;

std::vector<std::string> startArgs(const fs::path& work, const char* script) {
    return {"--headless", "--seed", "4", "--clock", "2026-03-01 12:00:00", "--data-dir", (work / "data").string(),
            "--script", (work / script).string()};
}

// The record in save.dat, or nothing when the file is not one complete record.
std::optional<SaveRecord> recordIn(const fs::path& file) {
    const auto bytes = readBytes(file.string());
    if (bytes.size() != sizeof(SaveRecord)) return std::nullopt;
    SaveRecord r;
    std::memcpy(&r, bytes.data(), sizeof(r));
    return r;
}

// The record with its coins set aside, to compare everything else.
std::vector<unsigned char> withoutCoins(SaveRecord r) {
    r.coins = 0;
    return datatest::bytesOf(r);
}

}  // namespace

TEST(SaveKill, EveryKillLeavesACompleteRecordTheNextStartReads) {
    const fs::path work = fs::temp_directory_path() / ("mg-kill-" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    std::ofstream(work / "start.txt") << "wait 3\n";
    std::ofstream(work / "loop.txt") << "wait 3\nsave 10000000\n";

    // The record as the title page leaves it; the loop only adds coins to it.
    ASSERT_EQ(startup::runProgram(startArgs(work, "start.txt")).exitCode, 0);
    const auto baseline = recordIn(work / "data" / "save.dat");
    ASSERT_TRUE(baseline);
    int32_t coins = baseline->coins;

    std::mt19937 draw(12);
    int landedInLoop = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(testing::Message() << "kill " << kill);
        const pid_t pid = startup::startProgram(startArgs(work, "loop.txt"));
        // Wait until the loop writes (the coins move), then let it run a random while.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < giveUp) {
            const auto r = recordIn(work / "data" / "save.dat");
            if (r && r->coins != coins) break;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(draw() % 20000));
        ASSERT_EQ(::kill(pid, SIGKILL), 0);
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the loop ended before the kill";

        const auto after = recordIn(work / "data" / "save.dat");
        ASSERT_TRUE(after) << "save.dat is not one complete record";
        EXPECT_EQ(withoutCoins(*after), withoutCoins(*baseline));
        EXPECT_GE(after->coins, coins) << "an older record came back";
        if (after->coins > coins) ++landedInLoop;
        coins = after->coins;
    }
    // A kill before the first write of the loop would leave nothing to check.
    EXPECT_EQ(landedInLoop, kKills);

    // The next start reads what the last kill left, without calling it damaged.
    const startup::ProgramRun next = startup::runProgram(startArgs(work, "start.txt"));
    EXPECT_EQ(next.exitCode, 0) << next.output;
    EXPECT_EQ(next.output.find("save.dat"), std::string::npos) << next.output;
    const auto read = recordIn(work / "data" / "save.dat");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->coins, coins);
    EXPECT_FALSE(fs::exists(work / "data" / "save.dat.damaged"));
    fs::remove_all(work);
}

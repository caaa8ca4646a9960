// The real program starting on every state of the data directory a player or a failing disk
// can leave: what it says, whether it plays on, and what is on disk afterwards. No state may
// cost the player a readable record, hang the start or be overwritten unseen.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>

#include "../data/DataTestSupport.h"
#include "ProgramRun.h"
#include "Saturating.h"
#include "SaveRecord.h"

using namespace datatest;
namespace fs = std::filesystem;

namespace {

// A record as a player who has got somewhere leaves it.
SaveRecord playedRecord() {
    SaveRecord r;
    r.setCreationValues(200123456);
    r.coins = 98765;
    r.levelReached = 17;
    r.weaponStates[3] = {150, 4, 350};
    r.weaponEquip = 140;
    r.loginDay = 3;
    return r;
}

std::vector<unsigned char> played() { return bytesOf(playedRecord()); }

void put(const fs::path& file, std::vector<unsigned char> bytes) {
    writeBytes(file.string(), bytes.data(), bytes.size());
}

std::vector<unsigned char> withSize(std::vector<unsigned char> bytes, size_t size) {
    bytes.resize(size, 0x5A);
    return bytes;
}

SaveRecord recordIn(const fs::path& file) {
    SaveRecord r{};
    const auto bytes = readBytes(file.string());
    EXPECT_EQ(bytes.size(), sizeof(SaveRecord)) << file;
    if (bytes.size() == sizeof(SaveRecord)) std::memcpy(&r, bytes.data(), sizeof(r));
    return r;
}

struct StartCase {
    const char* name;
    std::function<void(const fs::path& data)> prepare;
    const char* says;  // a line the program must write; "" = no complaint at all
    std::function<void(const fs::path& data)> check;
};

void noDamagedCopy(const fs::path& data) { EXPECT_FALSE(fs::exists(data / "save.dat.damaged")); }

// A file of the wrong size is kept aside and a new record takes its place.
StartCase shortFile(const char* name, size_t size) {
    return {name, [size](const fs::path& d) { put(d / "save.dat", withSize(played(), size)); },
            "kept as",
            [size](const fs::path& d) {
                EXPECT_EQ(recordIn(d / "save.dat").coins, 250);
                ASSERT_TRUE(fs::is_regular_file(d / "save.dat.damaged"));
                EXPECT_EQ(readBytes((d / "save.dat.damaged").string()), withSize(played(), size));
            }};
}

// The file could not be read: it is left exactly as it was, and nothing is saved beside it.
void leftAlone(const fs::path& data) {
    EXPECT_FALSE(fs::exists(data / "save.dat.tmp"));
    EXPECT_FALSE(fs::exists(data / "save.dat.damaged"));
}

const StartCase kCases[] = {
    {"NoFile", [](const fs::path&) {}, "",
     [](const fs::path& d) {
         EXPECT_EQ(recordIn(d / "save.dat").coins, 250);
         noDamagedCopy(d);
     }},
    {"ValidRecord", [](const fs::path& d) { put(d / "save.dat", played()); }, "",
     [](const fs::path& d) {
         EXPECT_EQ(readBytes((d / "save.dat").string()), played());
         noDamagedCopy(d);
     }},
    shortFile("EmptyFile", 0),
    shortFile("Cut100", 100),
    shortFile("Cut323", 323),
    {"OneByteTooLong", [](const fs::path& d) { put(d / "save.dat", withSize(played(), 325)); },
     "its first 324 bytes are read",
     [](const fs::path& d) {
         EXPECT_EQ(readBytes((d / "save.dat").string()), played());
         EXPECT_EQ(readBytes((d / "save.dat.damaged").string()), withSize(played(), 325));
     }},
    {"TwoRecords", [](const fs::path& d) { put(d / "save.dat", withSize(played(), 648)); },
     "its first 324 bytes are read",
     [](const fs::path& d) {
         EXPECT_EQ(readBytes((d / "save.dat").string()), played());
         EXPECT_EQ(fs::file_size(d / "save.dat.damaged"), 648u);
     }},
    {"OneMebibyte", [](const fs::path& d) { put(d / "save.dat", withSize(played(), 1 << 20)); },
     "its first 324 bytes are read",
     [](const fs::path& d) {
         EXPECT_EQ(readBytes((d / "save.dat").string()), played());
         EXPECT_EQ(fs::file_size(d / "save.dat.damaged"), 1u << 20);
     }},
    {"AllZero", [](const fs::path& d) { put(d / "save.dat", std::vector<unsigned char>(324, 0)); }, "",
     [](const fs::path& d) {
         const SaveRecord r = recordIn(d / "save.dat");
         EXPECT_TRUE(SaveRecord::isWeaponOwned(r.weaponStates[0].ownMark));
         EXPECT_EQ(r.weaponStates[0].ammo, 6);
         EXPECT_EQ(r.weaponStates[0].level, 1);
         noDamagedCopy(d);
     }},
    {"AllOnes", [](const fs::path& d) { put(d / "save.dat", std::vector<unsigned char>(324, 0xFF)); }, "",
     [](const fs::path& d) {
         const SaveRecord r = recordIn(d / "save.dat");
         EXPECT_TRUE(SaveRecord::isWeaponOwned(r.weaponStates[0].ownMark));
         EXPECT_EQ(r.weaponStates[0].ammo, 6);
         EXPECT_EQ(r.coins, 0);
         EXPECT_EQ(r.bags, 0);
     }},
    {"HugeCounts",
     [](const fs::path& d) {
         SaveRecord r = playedRecord();
         r.coins = INT_MAX;
         r.weaponStates[0].ammo = INT_MAX;
         r.propStates[0].count = INT_MAX;
         put(d / "save.dat", bytesOf(r));
     },
     "",
     [](const fs::path& d) {
         const SaveRecord r = recordIn(d / "save.dat");
         EXPECT_EQ(r.coins, kCountCeiling);
         EXPECT_EQ(r.weaponStates[0].ammo, 12);
         EXPECT_EQ(r.propStates[0].count, kCountCeiling);
         EXPECT_EQ(r.levelReached, 17);
     }},
    {"Directory",
     [](const fs::path& d) {
         fs::create_directory(d / "save.dat");
         put(d / "save.dat" / "inside", {1, 2, 3});
     },
     "cannot be read (it is a directory); the game runs without saving",
     [](const fs::path& d) {
         EXPECT_TRUE(fs::is_directory(d / "save.dat"));
         EXPECT_EQ(readBytes((d / "save.dat" / "inside").string()), (std::vector<unsigned char>{1, 2, 3}));
         leftAlone(d);
     }},
    {"Fifo", [](const fs::path& d) { ASSERT_EQ(mkfifo((d / "save.dat").c_str(), 0644), 0); },
     "cannot be read (it is not a regular file)",
     [](const fs::path& d) {
         EXPECT_TRUE(fs::is_fifo(d / "save.dat"));
         leftAlone(d);
     }},
    // Reading /proc/self/mem at offset 0 fails with an I/O error, as a failing disk would.
    {"ReadError", [](const fs::path& d) { fs::create_symlink("/proc/self/mem", d / "save.dat"); },
     "cannot be read (Input/output error)",
     [](const fs::path& d) {
         EXPECT_EQ(fs::read_symlink(d / "save.dat"), "/proc/self/mem");
         leftAlone(d);
     }},
    {"NoPermission",
     [](const fs::path& d) {
         put(d / "save.dat", played());
         fs::permissions(d / "save.dat", fs::perms::none);
         if (access((d / "save.dat").c_str(), R_OK) == 0) GTEST_SKIP() << "root reads any file";
     },
     "cannot be read (Permission denied)",
     [](const fs::path& d) {
         fs::permissions(d / "save.dat", fs::perms::owner_read);
         EXPECT_EQ(readBytes((d / "save.dat").string()), played());
         leftAlone(d);
     }},
    // A full disk: every save fails, is reported, and the old record stays.
    {"DiskFull",
     [](const fs::path& d) {
         put(d / "save.dat", played());
         fs::create_symlink("/dev/full", d / "save.dat.tmp");
     },
     "cannot save: writing",
     [](const fs::path& d) { EXPECT_EQ(readBytes((d / "save.dat").string()), played()); }},
    // A damaged file that cannot be moved aside must not be overwritten either.
    {"DamagedCannotBeKept",
     [](const fs::path& d) {
         put(d / "save.dat", withSize(played(), 100));
         fs::create_directory(d / "save.dat.damaged");
         put(d / "save.dat.damaged" / "older", {7});
     },
     "could not be kept aside; the game runs without saving",
     [](const fs::path& d) { EXPECT_EQ(readBytes((d / "save.dat").string()), withSize(played(), 100)); }},
};

class SaveStart : public ::testing::TestWithParam<StartCase> {
protected:
    void SetUp() override {
        work_ = fs::temp_directory_path() / ("mg-start-" + std::to_string(getpid()) + "-" + GetParam().name);
        fs::remove_all(work_);
        fs::create_directories(work_ / "data");
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(work_ / "data" / "save.dat", fs::perms::owner_all, ec);
        fs::remove_all(work_, ec);
    }
    fs::path work_;
};

// Failure messages name the case instead of dumping its bytes.
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

}  // namespace

// Every start reaches the title page and exits 0, whatever the save was.
TEST_P(SaveStart, PlaysOnAndKeepsWhatCanBeKept) {
    const StartCase& c = GetParam();
    const fs::path data = work_ / "data";
    c.prepare(data);
    if (IsSkipped()) return;
    const std::string script = "wait 3\ndump " + (work_ / "title.json").string() + "\n";
    writeBytes((work_ / "script.txt").string(), script.data(), script.size());

    const startup::ProgramRun run = startup::runProgram(
        {"--headless", "--seed", "3", "--clock", "2026-03-01 12:00:00", "--data-dir", data.string(),
         "--script", (work_ / "script.txt").string()},
        20);

    ASSERT_FALSE(run.timedOut) << "the start hung";
    EXPECT_EQ(run.exitCode, 0) << run.output;
    if (*c.says) {
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    } else {
        EXPECT_EQ(run.output.find("save.dat"), std::string::npos) << run.output;
    }
    const auto dump = readBytes((work_ / "title.json").string());
    EXPECT_NE(std::string(dump.begin(), dump.end()).find("\"class\":\"Page\""), std::string::npos)
        << "the title page was not reached";
    c.check(data);
}

INSTANTIATE_TEST_SUITE_P(DataDir, SaveStart, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A full disk at the battle's result: the bot wins level 1, every save fails, each failure
// is reported, and the record of the start is what stays on disk.
TEST(SaveFullDisk, FailureAtTheBattlesResultIsReported) {
    const fs::path work = fs::temp_directory_path() / ("mg-full-" + std::to_string(getpid()));
    fs::remove_all(work);
    fs::create_directories(work);
    SaveRecord fresh;
    fresh.setCreationValues(59120000);
    put(work / "save.dat", bytesOf(fresh));

    const startup::ProgramRun run = startup::runProgram(
        {"--headless", "--autoplay", "--seed", "5", "--clock", "2026-03-01 12:00:00", "--data-dir", work.string()}, 60,
        300);

    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, 0) << "the bot did not win: " << run.output;
    // The start's save and at least the result's.
    size_t failures = 0;
    for (size_t at = run.output.find("cannot save: writing"); at != std::string::npos;
         at = run.output.find("cannot save: writing", at + 1))
        ++failures;
    EXPECT_GE(failures, 2u) << run.output;
    EXPECT_NE(run.output.find("File too large"), std::string::npos) << run.output;
    EXPECT_EQ(readBytes((work / "save.dat").string()), bytesOf(fresh));
    EXPECT_FALSE(fs::exists(work / "save.dat.tmp"));
    fs::remove_all(work);
}

// The bot plays the hardest battles straight from loading with every battle item carried
// (four on the bar, two runs a level, and the big bomb): levels 20 and 42 and the New Year
// battle. Each run must end on its own, whatever the result, with the carried items used, so
// every item's flight, effect and removal runs in a real battle (under the sanitizers in the
// asan preset).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "../data/DataTestSupport.h"
#include "ProgramRun.h"
#include "SaveRecord.h"

using namespace datatest;
namespace fs = std::filesystem;

namespace {

struct ItemRun {
    const char* name;
    int level;
    int propEquip;  // the four item codes on the bar
};

const ItemRun kRuns[] = {
    {"Level20GrenadeToLightning", 20, 1235},
    {"Level20RainToGas", 20, 6478},
    {"Level42GrenadeToLightning", 42, 1245},
    {"Level42RainToGas", 42, 3678},
    {"NewYearMixed", -1, 2468},
};

// A player who has every item unlocked at level 5 and twenty of each (one big bomb), the
// minefield laid, every level open, and a machine gun at level 10 beside the shotgun.
SaveRecord stockedRecord(int equip) {
    SaveRecord r;
    r.setCreationValues(59120000);
    r.levelReached = 42;
    for (auto& p : r.propStates) p = {SaveRecord::grantPropMark(), 5, 20};
    r.propStates[8].count = 1;
    r.propEquip = equip;
    r.weaponStates[5] = {SaveRecord::grantWeaponMark(), 10, 5000};
    r.weaponEquip = 106;
    r.defenseStates[5] = {1, 3};
    r.loginDay = 1;
    return r;
}

void PrintTo(const ItemRun& r, std::ostream* os) { *os << r.name; }

class ItemsAutoplay : public ::testing::TestWithParam<ItemRun> {};

}  // namespace

TEST_P(ItemsAutoplay, EndsWithAResultHavingUsedTheItems) {
    const ItemRun& c = GetParam();
    const fs::path dir = fs::temp_directory_path() / ("mg-items-" + std::to_string(getpid()) + "-" + c.name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    const SaveRecord before = stockedRecord(c.propEquip);
    const auto bytes = bytesOf(before);
    writeBytes((dir / "save.dat").string(), bytes.data(), bytes.size());

    const startup::ProgramRun run = startup::runProgram(
        {"--headless", "--autoplay", "--level", std::to_string(c.level), "--seed", "11", "--clock",
         "2026-03-01 12:00:00", "--data-dir", dir.string(), "--analytics", (dir / "events.tsv").string()},
        280);

    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 1) << run.output;
    // A win, a loss, or (level 42, its boss held in its hit pause by every shot) the bot giving
    // up after half an hour of game time: the battle ran to its end without a fault.
    EXPECT_NE(run.output.find("autoplay: level"), std::string::npos) << run.output;
    // Every item dragged onto the field sends its use event at once; the save is written only
    // when a result board pays out, which a give-up never reaches.
    std::ifstream events(dir / "events.tsv");
    int used = 0;
    for (std::string line; std::getline(events, line);)
        if (line.find("\tupdate_prop") != std::string::npos) ++used;
    EXPECT_GT(used, 0) << "no item was dragged onto the field\n" << run.output;
    if (!getenv("MG_KEEP")) fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Battles, ItemsAutoplay, ::testing::ValuesIn(kRuns),
                         [](const auto& info) { return std::string(info.param.name); });

// The bot wins the flyers' levels and the last one with the loadout a player has by then:
// every gun owned at level 10 with rounds to spare, the wooden wall and the frog guard, ten of
// each item. A new player's shotgun alone loses these levels, so they are played straight from
// loading on a prepared save (under the sanitizers in the asan preset).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "../data/DataTestSupport.h"
#include "ProgramRun.h"
#include "SaveRecord.h"

using namespace datatest;
namespace fs = std::filesystem;

namespace {

struct LoadoutRun {
    const char* name;
    int level;
};

// Mosquitoes from level 4, the insect and the fly further on, the mosquito boss on 28, and
// the otter boss with everything on 42.
const LoadoutRun kRuns[] = {
    {"Level5Mosquitoes", 5},
    {"Level16Flyers", 16},
    {"Level28MosquitoBoss", 28},
    {"Level42", 42},
};

SaveRecord seasonedRecord() {
    SaveRecord r;
    r.setCreationValues(59120000);
    r.levelReached = 42;
    r.weaponStates[0].level = 10;
    r.weaponStates[0].ammo = 12;
    for (int g = 1; g < 6; ++g) r.weaponStates[g] = {SaveRecord::grantWeaponMark(), 10, 3000};
    r.weaponEquip = 136;  // the rifle and the machine gun beside the shotgun
    for (int i = 0; i < 8; ++i) r.propStates[i] = {SaveRecord::grantPropMark(), 5, 10};
    r.propStates[8] = {SaveRecord::grantPropMark(), 5, 2};
    r.propEquip = 1245;
    r.defenseStates[0] = {SaveRecord::grantDefenseMark(), 5};
    r.defenseStates[1] = {SaveRecord::grantDefenseMark(), 5};
    r.loginDay = 1;
    return r;
}

void PrintTo(const LoadoutRun& r, std::ostream* os) { *os << r.name; }

class LoadoutAutoplay : public ::testing::TestWithParam<LoadoutRun> {};

}  // namespace

TEST_P(LoadoutAutoplay, WinsWithASeasonedLoadout) {
    const LoadoutRun& c = GetParam();
    const fs::path dir = fs::temp_directory_path() / ("mg-loadout-" + std::to_string(getpid()) + "-" + c.name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    const auto bytes = bytesOf(seasonedRecord());
    writeBytes((dir / "save.dat").string(), bytes.data(), bytes.size());

    const startup::ProgramRun run = startup::runProgram(
        {"--headless", "--autoplay", "--level", std::to_string(c.level), "--seed", "9", "--clock",
         "2026-03-01 12:00:00", "--data-dir", dir.string()},
        280);

    ASSERT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("autoplay: level " + std::to_string(c.level) + " win"), std::string::npos)
        << run.output;
    if (!getenv("MG_KEEP")) fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Campaign, LoadoutAutoplay, ::testing::ValuesIn(kRuns),
                         [](const auto& info) { return std::string(info.param.name); });

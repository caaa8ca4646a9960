// The energy: the recharge on arriving at the map, its cells and label, the partial cell
// filling over a unit, the year's end and a clock set back.
#include <ostream>

#include "Label.h"
#include "ProgressBar.h"
#include "StageFixture.h"
#include "StageTags.h"

using namespace engine;
using namespace stagetags;
using stagetest::spritesOn;
using stagetest::StageTest;
using stagetest::spriteShowing;
using stagetest::walk;

namespace {

// A whole unit is 300 packed units: it adds one cell and moves the stamp by 300, and the rest
// fills the partial cell at three packed units per percent. An empty battery after 650 gains two
// cells, its stamp moves 600, and the remaining 50 show as 16.7 percent.
struct EnergyCase {
    const char* name;
    int battery;
    int waited;  // packed units since batteryTime
    int battery2;
    int stampMoved;  // how far batteryTime moves forward
    int fullCells;
    float partial;  // percent, or -1 for no partial cell
    const char* label;
};

std::ostream& operator<<(std::ostream& os, const EnergyCase& c) { return os << c.name; }

class MapEnergy : public StageTest, public ::testing::WithParamInterface<EnergyCase> {};

TEST_P(MapEnergy, RechargesOnArrivalAndDrawsSixTiltedCells) {
    const EnergyCase& c = GetParam();
    m_saveData.battery = c.battery;
    // Kept in a local because opening the map moves the stamp in the save.
    const int stamp = now() - c.waited;
    m_saveData.batteryTime = stamp;
    Stage* stage = openMap(3);
    EXPECT_EQ(m_saveData.battery, c.battery2);
    EXPECT_EQ(m_saveData.batteryTime, stamp + c.stampMoved);
    if (c.battery <= 5) {
        // Reading the file replaces the record in memory, so the next check sees the saved count.
        // This holds even when no cell was gained, as with 3 cells and no wait. From six on no
        // recharge runs, so nothing is expected of the file.
        GameData::read();  // a recharge is saved at once
        EXPECT_EQ(m_saveData.battery, c.battery2);
    }

    std::vector<Sprite*> full = spritesOn(stage, "Shop_EnergyBar1.png");
    std::vector<Sprite*> empty = spritesOn(stage, "Shop_EnergyBar2.png");
    // A wrong count ends the test here, since the loop below uses it to index both the sprites and
    // the tilt table.
    ASSERT_EQ(static_cast<int>(full.size()), c.fullCells);
    for (int i = 0; i < c.fullCells; ++i) {
        // Cells stand 32 apart from x 38, which puts the sixth at 198. The comparison by index
        // needs the sprites to come in order from left to right.
        EXPECT_EQ(full[i]->position(), Vec2(38 + 32.0f * i, 592));
        EXPECT_EQ(full[i]->rotation(), BatteryCells::kTilt[i]);
    }
    auto* partial = dynamic_cast<ProgressBar*>(stage->child(kPartialCell));
    if (c.partial < 0) {
        EXPECT_EQ(partial, nullptr);
        EXPECT_TRUE(empty.empty());
    } else {
        ASSERT_NE(partial, nullptr);
        EXPECT_NEAR(partial->percentage(), c.partial, 1e-3);
        EXPECT_EQ(partial->pictureName(), "Shop_EnergyBar3.png");
        EXPECT_EQ(partial->position(), Vec2(38 + 32.0f * c.fullCells, 592));
        EXPECT_EQ(partial->rotation(), BatteryCells::kTilt[c.fullCells]);
        EXPECT_EQ(partial->changeRate(), Vec2(0, 1));
        // The partial cell is extra to the six: with two full cells there are four empty ones and
        // the partial cell besides.
        EXPECT_EQ(static_cast<int>(empty.size()), 6 - c.fullCells);
    }
    auto* label = dynamic_cast<Label*>(stage->child(kBatteryLabel));
    ASSERT_NE(label, nullptr);
    // The label gives the real count, so a battery of seven reads x7 next to six cells.
    EXPECT_EQ(label->text(), c.label);
    EXPECT_EQ(label->position(), Vec2(250, 592));
}

// 299 and 300 are the two sides of a whole unit. A wait of 100000 contains 333 whole units, so the
// stamp moves by 99900 although only five cells fit. With six or more at the start the stamp does
// not move at all.
INSTANTIATE_TEST_SUITE_P(
    Stage, MapEnergy,
    ::testing::Values(EnergyCase{"EmptyAfter650", 0, 650, 2, 600, 2, 50 / 3.0f, "x2"},
                      EnergyCase{"ThreeJustStarted", 3, 0, 3, 0, 3, 0, "x3"},
                      EnergyCase{"FiveAfter299", 5, 299, 5, 0, 5, 299 / 3.0f, "x5"},
                      EnergyCase{"FiveAfter300IsFull", 5, 300, 6, 300, 6, -1, "x6"},
                      EnergyCase{"LongAbsenceStopsAtSix", 1, 100000, 6, 99900, 6, -1, "x6"},
                      EnergyCase{"SixStaysWithoutRecharge", 6, 5000, 6, 0, 6, -1, "x6"},
                      EnergyCase{"SevenKeepsItsCountOnSixCells", 7, 5000, 7, 0, 6, -1, "x7"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageTest, ThePartialCellFillsOverAUnitAndThenBecomesAFullCell) {
    m_saveData.battery = 4;
    m_saveData.batteryTime = now() - 270;
    Stage* stage = openMap(3);
    // Looked up anew at each use, because a new partial cell takes the old one's place when a unit
    // is complete and a stored pointer could outlive its node.
    auto partial = [&] { return dynamic_cast<ProgressBar*>(stage->child(kPartialCell)); };
    EXPECT_NEAR(partial()->percentage(), 90, 1e-3);
    seconds(10.05f);  // the clock runs with the game: 280 units
    EXPECT_EQ(m_saveData.battery, 4);
    // The half percent allowed here is one and a half packed units, which absorbs the rounding of
    // the game's steps.
    EXPECT_NEAR(partial()->percentage(), 280 / 3.0f, 0.5);
    seconds(30);  // past 300: a fifth full cell and a new partial cell from the remainder
    EXPECT_EQ(m_saveData.battery, 5);
    EXPECT_EQ(spritesOn(stage, "Shop_EnergyBar1.png").size(), 5u);
    EXPECT_EQ(spritesOn(stage, "Shop_EnergyBar2.png").size(), 1u);
    ASSERT_NE(partial(), nullptr);
    // About 310 units have passed since the stamp. The fifth cell uses 300, and the remaining 10
    // or so fill the new partial cell to roughly 3 percent.
    EXPECT_LT(partial()->percentage(), 10);
    EXPECT_EQ(static_cast<Label*>(stage->child(kBatteryLabel))->text(), "x5");
}

// Stamps across the turn of the year and a clock set back: the count stays within 0..6, the
// stamp is never later than now, and never more than six cells exist.
struct YearEndCase {
    const char* name;
    int stampYear, stampMonth, stampDay, stampHour, stampMinute;
    int nowYear, nowMonth, nowDay, nowHour, nowMinute;
    int battery;
    int expected;
};

std::ostream& operator<<(std::ostream& os, const YearEndCase& c) { return os << c.name; }

class YearEnd : public StageTest, public ::testing::WithParamInterface<YearEndCase> {};

TEST_P(YearEnd, EnergyNeitherGoesNegativeNorDrawsMoreThanSixCells) {
    const YearEndCase& c = GetParam();
    // The clock is set before the map opens, because the recharge on arrival compares the stamp
    // with this time.
    Clock::setFixed(datatest::localTime(c.nowYear, c.nowMonth, c.nowDay, c.nowHour, c.nowMinute, 0));
    m_saveData.battery = c.battery;
    m_saveData.batteryTime =
        GameData::packedTime(datatest::localTime(c.stampYear, c.stampMonth, c.stampDay, c.stampHour, c.stampMinute, 0));
    Stage* stage = openMap(3);
    EXPECT_EQ(m_saveData.battery, c.expected);
    // Less than one whole unit may be left after the arrival, so the same gap cannot be paid out
    // again on the next visit.
    EXPECT_LE(GameData::packedElapsed(now(), m_saveData.batteryTime), 299);
    EXPECT_LE(spritesOn(stage, "Shop_EnergyBar1.png").size() + spritesOn(stage, "Shop_EnergyBar2.png").size(), 6u);
}

// Each row ends at six, even the two with only three minutes between stamp and arrival, too short
// for a single cell within one year. Crossing the year's end or finding the clock behind the stamp
// counts as a long absence.
INSTANTIATE_TEST_SUITE_P(Stage, YearEnd,
                         ::testing::Values(YearEndCase{"ThirtiethDecemberToSecondJanuary", 2026, 12, 30, 20, 0, 2027,
                                                       1, 2, 10, 0, 5, 6},
                                           YearEndCase{"LeapYearLastMinutes", 2028, 12, 31, 23, 58, 2029, 1, 1, 0, 1,
                                                       3, 6},
                                           YearEndCase{"CommonYearLastMinutes", 2026, 12, 31, 23, 59, 2027, 1, 1, 0,
                                                       2, 0, 6},
                                           YearEndCase{"ClockSetBackAnHour", 2026, 6, 10, 15, 0, 2026, 6, 10, 14, 0,
                                                       2, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageTest, ACorruptNegativeBatteryClimbsAndDrawsNoCellOutOfRange) {
    m_saveData.battery = -4;
    // 900 is three whole units, so the count climbs from -4 to -1 and is not lifted to zero first.
    m_saveData.batteryTime = now() - 900;
    Stage* stage = openMap(3);
    EXPECT_EQ(m_saveData.battery, -1);
    EXPECT_TRUE(spritesOn(stage, "Shop_EnergyBar1.png").empty());
    EXPECT_EQ(spritesOn(stage, "Shop_EnergyBar2.png").size(), 6u);
    auto* partial = dynamic_cast<ProgressBar*>(stage->child(kPartialCell));
    ASSERT_NE(partial, nullptr);
    // With a count below zero the partial cell stays at the first place. Taking -1 as its index
    // would put it at x 6 and read the tilt table before its start.
    EXPECT_EQ(partial->position(), Vec2(38, 592));
}

}  // namespace

// Packed local time stamps and their differences, including the turn of the year.
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "GameData.h"

using namespace datatest;

namespace {

struct At {
    int year, month, day, hour, minute, second;
    std::time_t time() const { return localTime(year, month, day, hour, minute, second); }
};

class PackedTimeTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Clock::useSystem(); }
};

}  // namespace

TEST_F(PackedTimeTest, NowIsDayHourAndSecondOfHour) {
    struct Case {
        At at;
        int packed;
    };
    const Case cases[] = {
        {{2026, 1, 1, 0, 0, 7}, 7},
        {{2026, 2, 15, 13, 5, 7}, 45130307},  // day 45
        {{2026, 12, 31, 23, 59, 59}, 364233599},
        {{2024, 12, 31, 23, 59, 59}, 365233599},  // a leap year has day 365
        {{2024, 3, 1, 9, 0, 0}, 60090000},        // 29 February is day 59
    };
    for (const Case& c : cases) {
        engine::Clock::setFixed(c.at.time());
        EXPECT_EQ(GameData::getTimeNow(), c.packed) << c.at.year << "-" << c.at.month << "-" << c.at.day;
    }
}

TEST_F(PackedTimeTest, HourBoundaryAddsTheGapOf6400) {
    const int before = GameData::packedTime(At{2026, 5, 5, 13, 59, 0}.time());
    const int after = GameData::packedTime(At{2026, 5, 5, 14, 0, 0}.time());
    EXPECT_EQ(after - before, 6460);
    EXPECT_EQ(GameData::packedElapsed(after, before), 6460);
}

// Across 31 December -> 1 January the difference equals the one between the same clock times
// on two neighbouring days inside a year.
TEST_F(PackedTimeTest, ElapsedCarriesAcrossTheYearEnd) {
    struct Case {
        const char* what;
        At stamp, now;
        At sameYearStamp, sameYearNow;
    };
    const Case cases[] = {
        {"common year", {2025, 12, 31, 9, 0, 0}, {2026, 1, 1, 18, 0, 0},
         {2025, 6, 1, 9, 0, 0}, {2025, 6, 2, 18, 0, 0}},
        {"leap year", {2024, 12, 31, 9, 0, 0}, {2025, 1, 1, 18, 0, 0},
         {2024, 6, 1, 9, 0, 0}, {2024, 6, 2, 18, 0, 0}},
        {"seconds before midnight", {2025, 12, 31, 23, 59, 58}, {2026, 1, 1, 0, 0, 3},
         {2025, 3, 3, 23, 59, 58}, {2025, 3, 4, 0, 0, 3}},
        {"days later", {2024, 12, 30, 20, 0, 0}, {2025, 1, 2, 10, 0, 0},
         {2025, 7, 10, 20, 0, 0}, {2025, 7, 13, 10, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Clock::setFixed(c.now.time());
        const int now = GameData::getTimeNow();
        const int stamp = GameData::packedTime(c.stamp.time());
        ASSERT_LT(now, stamp);  // the plain difference would be hugely negative
        const int expected =
            GameData::packedTime(c.sameYearNow.time()) - GameData::packedTime(c.sameYearStamp.time());
        EXPECT_EQ(GameData::packedElapsed(now, stamp), expected);
    }
}

TEST_F(PackedTimeTest, ElapsedIsThePlainDifferenceWhenNotNegative) {
    engine::Clock::setFixed(At{2026, 8, 1, 12, 0, 0}.time());
    const std::pair<int, int> pairs[] = {
        {212120000, 212120000}, {212120005, 212120000}, {212120000, 0}, {365233599, 0}};
    for (auto [now, stamp] : pairs) EXPECT_EQ(GameData::packedElapsed(now, stamp), now - stamp);
}

// A clock set back by an hour counts as a year gone by, never as negative time.
TEST_F(PackedTimeTest, ClockSetBackGivesALongPositiveElapse) {
    engine::Clock::setFixed(At{2026, 4, 11, 14, 0, 0}.time());
    const int now = GameData::getTimeNow();
    const int stamp = GameData::packedTime(At{2026, 4, 11, 15, 0, 0}.time());
    EXPECT_EQ(GameData::packedElapsed(now, stamp), 365 * 1000000 - 10000);
    // A stamp no real clock makes still gives no negative time.
    EXPECT_GE(GameData::packedElapsed(now, 2000000000), 0);
    EXPECT_GE(GameData::packedElapsed(-2000000000, 2000000000), 0);
}

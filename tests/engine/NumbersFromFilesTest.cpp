// Numbers read from data files and scripts are clamped before any conversion: a property list
// may hold any real, and the clock may be moved by any amount, without undefined behaviour.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "Clock.h"
#include "Files.h"
#include "Frame.h"
#include "Plist.h"
#include "Value.h"

using engine::Value;

// A double cannot hold LLONG_MAX; the nearest one is 2^63, already one too large to convert, while
// -2^63 is LLONG_MIN exactly and still fits. These two rows pin both edges, and -7.9 giving -7
// shows that the fraction is cut towards zero, not rounded down.
TEST(ValueAsInt, RealsBeyondInt64ClampAndNanIsZero) {
    struct Case {
        const char* what;
        double real;
        int64_t expected;
    };
    const Case cases[] = {
        {"1e30", 1e30, LLONG_MAX},
        {"-1e30", -1e30, LLONG_MIN},
        {"2^63", 9223372036854775808.0, LLONG_MAX},
        {"-2^63", -9223372036854775808.0, LLONG_MIN},
        {"infinity", std::numeric_limits<double>::infinity(), LLONG_MAX},
        {"NaN", std::nan(""), 0},
        {"-7.9", -7.9, -7},
        {"in range", 123456.5, 123456},
    };
    for (const Case& c : cases) EXPECT_EQ(Value::real(c.real)->asInt(), c.expected) << c.what;
    // A string with more digits than 64 bits can hold clamps just as a real does.
    EXPECT_EQ(Value::string("99999999999999999999999")->asInt(), LLONG_MAX);
}

TEST(ValueAsInt, FrameListWithHugeNumbersLoadsClamped) {
    const auto dir = std::filesystem::temp_directory_path() / ("mg-huge-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "huge.plist")
        << "<plist><dict><key>picture</key><string>none.png</string>"
           "<key>size</key><array><real>1e30</real><real>-1e30</real></array>"
           "<key>frames</key><dict><key>hugeFrame.png</key><array><real>1e30</real><integer>-5</integer>"
           "<real>1e300</real><real>nan</real></array></dict></dict></plist>";
    engine::Files::setResourceDirs({dir.string()});

    ASSERT_TRUE(engine::FrameCache::loadSheet("huge.plist"));
    const engine::Frame* f = engine::FrameCache::peek("hugeFrame.png");
    ASSERT_NE(f, nullptr);
    // The array is read as x, y, width, height: 1e30 and 1e300 come down to 65536, while -5 and
    // nan both end at 0.
    EXPECT_EQ(f->rect().origin.x, 65536);
    EXPECT_EQ(f->rect().origin.y, 0);
    EXPECT_EQ(f->rect().size.width, 65536);
    EXPECT_EQ(f->rect().size.height, 0);
    // The cache is static and outlives the test, so its frame is dropped here.
    engine::FrameCache::clear();
    engine::Files::clearMissing();
    std::filesystem::remove_all(dir);
}

TEST(ClockJump, AnyAmountGivesADefinedTime) {
    engine::Clock::setFixed(1'700'000'000);
    engine::Clock::jump(1e300);
    const std::time_t far = engine::Clock::now();
    EXPECT_GT(far, 1'700'000'000);
    engine::Clock::jump(-1e300);
    engine::Clock::jump(-1e300);
    EXPECT_LT(engine::Clock::now(), far);
    // A NaN jump must leave the clock at the fixed start, whatever the huge jumps before it had
    // added up to.
    engine::Clock::jump(std::nan(""));
    EXPECT_EQ(engine::Clock::now(), 1'700'000'000);
    engine::Clock::useSystem();
}

/*
 * Turns script text and command-line arguments into results and checks them without running the
 * program. Both parsers report failure through an error text that is empty on success, so the
 * tests check it before they read any values. Scripts become a list of commands that remember
 * their source line; arguments become options, some of them optional values that are present only
 * when given. Much of the weight lies on refused input: wrong forms, limits and numbers too large
 * to convert.
 */
#include <gtest/gtest.h>

#include "RunOptions.h"
#include "Script.h"

using namespace desktop;

TEST(ScriptTest, ParsesEveryCommand) {
    ScriptResult r = parseScript(
        "# a comment line\n"
        "wait 1.5\n"
        "frames 3   # trailing comment\n"
        "tap 480 320\n"
        "down 10.5 20\nmove 11 21\nup 12 22\n"
        "\n"
        "key back\nshot a.png\ndump b.json\nclock +3600\nsave 25\nquit\n");
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.commands.size(), 12u);
    EXPECT_EQ(r.commands[0].kind, Command::Wait);
    EXPECT_DOUBLE_EQ(r.commands[0].number, 1.5);
    EXPECT_EQ(r.commands[1].kind, Command::Frames);
    EXPECT_EQ(r.commands[2].kind, Command::Tap);
    EXPECT_FLOAT_EQ(r.commands[2].y, 320);
    EXPECT_FLOAT_EQ(r.commands[3].x, 10.5f);
    EXPECT_EQ(r.commands[6].kind, Command::KeyBack);
    EXPECT_EQ(r.commands[7].file, "a.png");
    EXPECT_EQ(r.commands[9].kind, Command::Clock);
    EXPECT_DOUBLE_EQ(r.commands[9].number, 3600);
    EXPECT_EQ(r.commands[10].kind, Command::Save);
    EXPECT_DOUBLE_EQ(r.commands[10].number, 25);
    EXPECT_EQ(r.commands[11].kind, Command::Quit);
    EXPECT_EQ(r.commands[11].line, 14);
}

TEST(ScriptTest, BadLinesNameTheirNumber) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"jump 3", "line 1: unknown command 'jump'"},
        {"wait\n", "line 1: wait takes one number of at least 0"},
        {"wait -1", "line 1: wait takes one number of at least 0"},
        {"wait 1\nframes 2.5", "line 2: frames takes a whole number"},
        {"\n\ntap 1", "line 3: tap takes X Y"},
        {"tap 1 y", "line 1: tap takes X Y"},
        {"key home", "line 1: key takes 'back'"},
        {"shot", "line 1: shot takes one file name"},
        {"clock 60", "line 1: clock takes +SECONDS"},
        {"quit now", "line 1: quit takes nothing"},
        // Numbers beyond what the runner can count are errors, never undefined casts.
        {"wait 1\nframes 1e300", "line 2: frames takes at most 5184000 frames"},
        {"frames 5184001", "line 1: frames takes at most 5184000 frames"},
        {"wait 1e30", "line 1: wait takes at most 86400 seconds"},
        {"wait nan", "line 1: wait takes one number of at least 0"},
        {"frames -3", "line 1: frames takes one number of at least 0"},
        {"frames inf", "line 1: frames takes one number of at least 0"},
        {"\nclock +1e300", "line 2: clock takes at most +3162240000 (100 years)"},
        {"clock +-60", "line 1: clock takes +SECONDS"},
        {"clock +nan", "line 1: clock takes +SECONDS"},
        {"tap 1e300 5", "line 1: tap takes X Y within -100000..100000"},
        {"move 5 -1e39", "line 1: move takes X Y within -100000..100000"},
        {"save 0", "line 1: save takes a whole number of 1..10000000"},
        {"save 2.5", "line 1: save takes a whole number of 1..10000000"},
        {"save 1e30", "line 1: save takes a whole number of 1..10000000"},
    };
    for (const auto& c : cases) {
        ScriptResult r = parseScript(c.text);
        EXPECT_EQ(r.error, c.error) << c.text;
        // One bad line drops the whole script: the valid "wait 1" before a bad "frames" is not
        // returned either.
        EXPECT_TRUE(r.commands.empty()) << c.text;
    }
}

TEST(RunOptionsTest, ParsesAndRefuses) {
    ParseResult ok = parseRunOptions({"--headless", "--seed", "7", "--level", "-1", "--clock", "2026-01-01 00:00:07",
                                      "--strict-assets", "--data-dir", "/tmp/x", "--autoplay", "--autoplay-levels", "3"});
    // Stops here on an error, because dereferencing an empty optional below would be undefined.
    ASSERT_EQ(ok.error, "");
    EXPECT_TRUE(ok.options.headless);
    EXPECT_EQ(*ok.options.seed, 7);
    EXPECT_EQ(*ok.options.level, -1);
    EXPECT_TRUE(ok.options.clockStart.has_value());
    EXPECT_TRUE(ok.options.strictAssets);
    EXPECT_TRUE(ok.options.autoplay);
    EXPECT_EQ(ok.options.autoplayLevels, 3);
    // Without a count the bot plays one level.
    EXPECT_EQ(parseRunOptions({"--autoplay"}).options.autoplayLevels, 1);
    EXPECT_EQ(ok.options.dataDir, "/tmp/x");

    // Unknown switches, missing, empty and malformed values, and values just out of range: level
    // takes -1 but neither 0 nor 43. February 31 must be refused and not rolled over into March,
    // and the last seed does not fit into 64 bits.
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"}, {"--seed"}, {"--seed", "x"}, {"--level", "0"}, {"--level", "43"},
        {"--clock", "2026-02-31 10:00:00"}, {"--clock", "yesterday"}, {"--script"},
        {"--autoplay-levels"}, {"--autoplay-levels", "0"}, {"--autoplay-levels", "two"},
        {"--data-dir", ""}, {"--resources", ""}, {"--script", ""}, {"--analytics", ""},
        {"--seed", "99999999999999999999"},
    };
    for (const auto& args : bad) EXPECT_NE(parseRunOptions(args).error, "") << args[0];
}

// The clock takes one exact format and a year the packed times and time_t can hold.
TEST(RunOptionsTest, ClockRefusesLooseFormatsAndFarYears) {
    // The first two lie just outside the accepted years. Most of the others are forms a lenient
    // scanner would take: single digits, a sign, blanks before or after, or a blank in place of a
    // digit.
    const char* refused[] = {
        "1969-12-31 23:59:59", "2100-01-01 00:00:00", "99999-01-01 00:00:00", "-2026-01-01 00:00:00",
        "2026-1-01 00:00:00",  "2026-01-01 0:00:00",  " 2026-01-01 00:00:00", "2026-01-01 00:00:00 ",
        "2026-01-01T00:00:00", "+026-01-01 00:00:00", "2026-01-01 00:00:0x",  "2026-01-01  0:00:00",
    };
    for (const char* text : refused) {
        EXPECT_FALSE(parseLocalTime(text)) << text;
        EXPECT_NE(parseRunOptions({"--clock", text}).error, "") << text;
    }
    // The accepted edges. January 2, 1970 is a full day after the epoch, so the time is positive
    // in every time zone; 2028 is a leap year.
    for (const char* text : {"1970-01-02 00:00:00", "2099-12-31 23:59:59", "2028-02-29 12:00:00"})
        EXPECT_TRUE(parseLocalTime(text)) << text;
}

TEST(RunOptionsTest, LocalTimeRoundTrips) {
    auto t = parseLocalTime("2026-12-31 23:59:59");
    ASSERT_TRUE(t);
    auto next = parseLocalTime("2027-01-01 00:00:00");
    ASSERT_TRUE(next);
    // Comparing two results keeps the test independent of the machine's time zone, and the step
    // over New Year changes every field of the date.
    EXPECT_EQ(*next - *t, 1);
}

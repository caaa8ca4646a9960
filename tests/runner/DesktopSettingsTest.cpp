// The desktop program's settings file and its own switches.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "DesktopSettings.h"
#include "RunOptions.h"

using desktop::DesktopSettings;

namespace {

// No file is involved: parse() must read back whatever text() writes. The 0 for effects checks
// that a zero survives as a real value and is not taken for a missing one.
TEST(DesktopSettingsTest, TextRoundTrips) {
    DesktopSettings s;
    s.music = 3;
    s.effects = 0;
    s.fullscreen = true;
    s.width = 1280;
    s.height = 720;
    EXPECT_EQ(DesktopSettings::parse(s.text()), s);
}

// A line that is unknown, malformed or out of range leaves the default; the others count.
TEST(DesktopSettingsTest, BadValuesKeepTheDefaults) {
    struct Case {
        const char* text;
        DesktopSettings want;
    };
    const DesktopSettings defaults;
    DesktopSettings music0 = defaults;
    music0.music = 0;
    // In the second and third cases every value is refused: 4 and -1 lie outside the volume range,
    // "2x" is not read as 2, the sizes are too small and too large, and fullscreen takes no 2. The
    // last case shows what is tolerated: blanks around key and value, an unknown key and a comment
    // line, while music=0 still counts.
    const Case cases[] = {
        {"", defaults},
        {"[sound]\nmusic=4\neffects=-1\n", defaults},
        {"[sound]\nmusic=2x\n[window]\nwidth=100\nheight=99999\nfullscreen=2\n", defaults},
        {"music=0\n", defaults},  // outside its section
        {"[sound]\n  music = 0 \nvolume=3\n# effects=3\n", music0},
    };
    for (const Case& c : cases) EXPECT_EQ(DesktopSettings::parse(c.text), c.want) << c.text;
}

TEST(DesktopSettingsTest, SavesThroughATemporaryFileAndLoadsBack) {
    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "mg-settings";
    // Leftovers of an earlier run would make the first load find a file. It also means that save()
    // has to create the missing directories.
    std::filesystem::remove_all(dir);
    const std::string path = (dir / "marshguard" / "settings.ini").string();
    EXPECT_EQ(DesktopSettings::load(path), DesktopSettings{}) << "no file: the game's start values";
    DesktopSettings s;
    s.effects = 2;
    ASSERT_TRUE(s.save(path));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    EXPECT_EQ(DesktopSettings::load(path), s);
}

TEST(DesktopSettingsTest, PathFollowsXdgConfigHome) {
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // Copied because setenv may invalidate the pointer from getenv; after that `old` serves only
    // to tell whether the variable was set.
    const std::string kept = old ? old : "";
    setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    EXPECT_EQ(DesktopSettings::defaultPath(), "/tmp/cfg/marshguard/settings.ini");
    // An empty value counts as unset, so the path falls back to .config under HOME.
    setenv("XDG_CONFIG_HOME", "", 1);
    // Makes sure HOME exists, since building a std::string from a null pointer is undefined.
    setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/root", 1);
    EXPECT_EQ(DesktopSettings::defaultPath(), std::string(std::getenv("HOME")) + "/.config/marshguard/settings.ini");
    // Later tests share this process's environment, so an unset variable is removed again and not
    // left empty.
    if (old) setenv("XDG_CONFIG_HOME", kept.c_str(), 1);
    else unsetenv("XDG_CONFIG_HOME");
}

TEST(DesktopOptionsTest, VersionVerboseAndAudioLog) {
    auto ok = desktop::parseRunOptions({"--version", "--verbose", "--audio-log", "a.log", "--headless"});
    ASSERT_EQ(ok.error, "");
    EXPECT_TRUE(ok.options.version);
    EXPECT_TRUE(ok.options.verbose);
    EXPECT_EQ(ok.options.audioLog, "a.log");
    EXPECT_TRUE(ok.options.headless);
    EXPECT_NE(desktop::parseRunOptions({"--audio-log"}).error, "");
    // rfind from position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(desktop::versionText().rfind("marshguard ", 0), 0u);
}

TEST(DesktopOptionsTest, FrameStatsTakesAFile) {
    auto ok = desktop::parseRunOptions({"--frame-stats", "f.txt", "--headless"});
    ASSERT_EQ(ok.error, "");
    EXPECT_EQ(ok.options.frameStats, "f.txt");
    EXPECT_TRUE(ok.options.headless);
    // A missing value and an empty one are refused with the same words.
    EXPECT_EQ(desktop::parseRunOptions({"--frame-stats"}).error, "--frame-stats needs a value");
    EXPECT_EQ(desktop::parseRunOptions({"--frame-stats", ""}).error, "--frame-stats needs a value");
}

}  // namespace

// DesktopSettings are what the desktop program keeps between runs: the music and effect steps
// of the settings board (0..3, as the board counts them), full screen, and the window size.
// They live in $XDG_CONFIG_HOME/marshguard/settings.ini (~/.config when XDG_CONFIG_HOME is
// unset) as a small INI file. Reading never fails: a missing file, an unknown line or a value
// out of range leaves the default. Writing goes to a temporary file renamed over the old one,
// so a run cut off mid-write keeps the previous settings.
#pragma once

#include <string>

namespace desktop {

struct DesktopSettings {
    int music = 1;    // the game's own start values when nothing is stored
    int effects = 1;
    bool fullscreen = false;
    int width = 960;
    int height = 640;

    bool operator==(const DesktopSettings&) const = default;

    static std::string defaultPath();
    static DesktopSettings load(const std::string& path);
    // False when the file could not be written; the old file is then untouched.
    bool save(const std::string& path) const;

    std::string text() const;
    static DesktopSettings parse(const std::string& text);
};

}  // namespace desktop

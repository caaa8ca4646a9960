// RunOptions is the command line of the program: window or headless, where data and
// resources live, the seed and clock of a reproducible run, the script to play and the
// reports to write. parseRunOptions turns argv into it or into one clear error line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace desktop {

struct RunOptions {
    bool headless = false;
    bool help = false;
    std::string dataDir;       // "" = the default writable directory
    std::string resourcesDir;  // "" = Resources beside the binary
    std::optional<long> seed;
    std::optional<long long> clockStart;  // local time as seconds since the epoch
    std::string script;
    std::string analytics;
    bool strictAssets = false;
    std::optional<int> level;
    bool autoplay = false;
    int autoplayLevels = 1;  // battles the bot plays
    // The desktop program's own switches (see parseDesktopOption).
    bool version = false;
    bool verbose = false;   // information log lines in a window too
    std::string audioLog;   // "" = no audio log
    std::string frameStats; // "" = no frame figures (see parseFrameStatsOption)
};

struct ParseResult {
    RunOptions options;
    std::string error;  // empty when the command line is fine
};

ParseResult parseRunOptions(const std::vector<std::string>& args);

// Exactly "YYYY-MM-DD HH:MM:SS" in local time, a real date with a year in
// kFirstYear..kLastYear → seconds since the epoch.
inline constexpr int kFirstYear = 1970;
inline constexpr int kLastYear = 2099;
std::optional<long long> parseLocalTime(const std::string& text);

std::string usage();

// "marshguard 1.0.0": what --version prints.
std::string versionText();

// The switches of the desktop program itself: --version, --verbose, --audio-log FILE.
// Returns false when args[i] is none of them; otherwise consumes it (and its value, moving i)
// and sets `error` when the value is missing.
bool parseDesktopOption(const std::vector<std::string>& args, size_t& i, RunOptions& o, std::string& error);

// --frame-stats FILE, the same way: false when args[i] is not it.
bool parseFrameStatsOption(const std::vector<std::string>& args, size_t& i, RunOptions& o, std::string& error);

}  // namespace desktop

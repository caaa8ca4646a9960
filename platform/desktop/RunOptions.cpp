/*
 * Reads the command line from left to right into one RunOptions, stopping at the first error.
 * parseRunOptions handles most switches itself and passes the rest to parseDesktopOption and then
 * parseFrameStatsOption, which share its index so that they can consume a value. Numbers go
 * through toLong and the start time through parseLocalTime, and both refuse text that is only
 * partly valid. The options hold whatever was read before an error, so a caller must look at the
 * error first.
 */
#include "RunOptions.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>

namespace desktop {

namespace {

// Accepts a decimal number that fills the string to its end: "-1" passes, "12x" and "" do not.
// `out` may be overwritten even when the result is false, so use it only after true.
bool toLong(const std::string& s, long long& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    // strtoll reports overflow through errno but never clears it, so a value left by an earlier
    // call would make a good number fail.
    errno = 0;
    out = std::strtoll(s.c_str(), &end, 10);
    return errno == 0 && end && *end == '\0';
}

}  // namespace

std::optional<long long> parseLocalTime(const std::string& text) {
    std::tm tm{};
    // Exactly "YYYY-MM-DD HH:MM:SS": no signs, spaces or short fields that a looser scan lets in.
    static const char kPattern[] = "dddd-dd-dd dd:dd:dd";
    // sizeof counts the terminating zero, so the 20 bytes of the pattern stand for 19 characters.
    // Equal lengths also keep the index in the loop below within the pattern.
    if (text.size() != sizeof(kPattern) - 1) return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // A 'd' in the pattern demands a digit, and any other character must match itself:
        // "2024/01/05 10:00:00" fails at index 4, where '-' is expected.
        if (kPattern[i] == 'd' ? !digit : text[i] != kPattern[i]) return std::nullopt;
    }
    int y, mo, d, h, mi, s;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &y, &mo, &d, &h, &mi, &s) != 6) return std::nullopt;
    if (y < kFirstYear || y > kLastYear) return std::nullopt;
    // Day 31 passes for every month here; the comparison after mktime catches the short months.
    // Second 60 is let through, and mktime carries it over: 12:30:60 becomes 12:31:00, while
    // 23:59:60 moves to the next day and is refused by that same comparison.
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 60) return std::nullopt;
    // std::tm counts years from 1900 and months from 0, so February 2024 is stored as 124 and 1.
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    // A negative value makes mktime work out whether daylight saving applies on that date. Left at
    // 0, a summer time would be taken as standard time and come out shifted where the zone has
    // daylight saving.
    tm.tm_isdst = -1;
    std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    // mktime normalises impossible dates (31 February); refuse them instead.
    if (tm.tm_mday != d || tm.tm_mon != mo - 1) return std::nullopt;
    return static_cast<long long>(t);
}

// A repeated option overwrites the earlier value, so "--level 3 --level 5" gives 5. --help does
// not end the reading, and a bad option after it is still an error.
ParseResult parseRunOptions(const std::vector<std::string>& args) {
    ParseResult r;
    RunOptions& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the value and moves i onto it; the loop's own ++i then steps
        // past it. With "--seed 7" at index 0, i becomes 1 here and 2 on the next round. A leading
        // dash is not examined, which lets "--level -1" work but also makes "--script --headless"
        // name a file called --headless.
        auto value = [&](std::string& out) {
            // An empty string in the options means "not given", so an empty argument is refused
            // instead of silently selecting the default.
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                r.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--strict-assets") o.strictAssets = true;
        else if (a == "--autoplay") o.autoplay = true;
        else if (a == "--data-dir") {
            if (!value(o.dataDir)) return r;
        } else if (a == "--resources") {
            if (!value(o.resourcesDir)) return r;
        } else if (a == "--script") {
            if (!value(o.script)) return r;
        } else if (a == "--analytics") {
            if (!value(o.analytics)) return r;
        } else if (a == "--seed") {
            long long n;
            if (!value(v)) return r;
            if (!toLong(v, n)) {
                r.error = "--seed takes a whole number, not '" + v + "'";
                return r;
            }
            o.seed = static_cast<long>(n);
        } else if (a == "--level") {
            long long n;
            if (!value(v)) return r;
            // toLong must come first, because n has no dependable value until it succeeds. 0 lies
            // inside -1..42 but names no battle, so it is excluded separately.
            if (!toLong(v, n) || n < -1 || n > 42 || n == 0) {
                r.error = "--level takes 1..42 or -1 (the New Year battle), not '" + v + "'";
                return r;
            }
            o.level = static_cast<int>(n);
        } else if (a == "--autoplay-levels") {
            long long n;
            if (!value(v)) return r;
            if (!toLong(v, n) || n < 1 || n > 1000) {
                r.error = "--autoplay-levels takes a number of battles, 1..1000, not '" + v + "'";
                return r;
            }
            o.autoplayLevels = static_cast<int>(n);
        } else if (a == "--clock") {
            if (!value(v)) return r;
            o.clockStart = parseLocalTime(v);
            if (!o.clockStart) {
                r.error = "--clock takes \"YYYY-MM-DD HH:MM:SS\" with a year in " + std::to_string(kFirstYear) +
                          ".." + std::to_string(kLastYear) + ", not '" + v + "'";
                return r;
            }
        } else if (parseDesktopOption(args, i, o, r.error) || parseFrameStatsOption(args, i, o, r.error)) {
            // A true result from either helper means only that the switch was recognised. A
            // missing value is reported through r.error, which therefore has to be checked here.
            if (!r.error.empty()) return r;
        } else {
            r.error = "unknown option '" + a + "' (try --help)";
            return r;
        }
    }
    return r;
}

// The parsers do not read this text, so a new switch or a changed range has to be entered here by
// hand as well.
std::string usage() {
    return "usage: marshguard [options]\n"
           "  --headless            no window: software surface, recorded audio, steps as fast as possible\n"
           "  --data-dir DIR        writable directory (save.dat); default $XDG_DATA_HOME/marshguard\n"
           "  --resources DIR       pictures, sounds and texts; default: Resources beside the program\n"
           "  --seed N              seed of the random draws (default: the time)\n"
           "  --clock \"YYYY-MM-DD HH:MM:SS\"  local time the game sees at start (years 1970..2099); advances with game time\n"
           "  --script FILE         run the commands of FILE, then exit 0:\n"
           "                        wait SECONDS | frames N | tap X Y | down X Y | move X Y | up X Y |\n"
           "                        key back | shot FILE.png | dump FILE.json | clock +SECONDS | quit |\n"
           "                        save N (N saves, one coin more each: for tests of interrupted saves)\n"
           "  --analytics FILE      append every analytics event as KIND<TAB>TEXT\n"
           "  --strict-assets       exit 3 at the end if a picture, sound, sheet or text was missing, empty or cut short\n"
           "  --level N             after loading, go straight to the battle of level N (-1: New Year)\n"
           "  --autoplay            a bot plays as a new player through the touch path: title page, map,\n"
           "                        the newest level, its selection, the battle, continue; one summary\n"
           "                        line per battle; exit 0 when every battle was won, 1 otherwise;\n"
           "                        a --script runs after it\n"
           "  --autoplay-levels K   the bot plays K battles (default 1), waiting for energy when needed\n"
           "  --audio-log FILE      write every music and effect play, stop, pause, resume and volume\n"
           "                        change as a line FRAME<TAB>EVENT\n"
           "  --frame-stats FILE    write one line per drawn frame (step, draw-list build, submit and\n"
           "                        present times in µs, batches) and the start-up milestones\n"
           "  --verbose             print the game's log lines in a window too (or MG_VERBOSE=1)\n"
           "  --version             print the version and exit\n"
           "  --help                this text\n"
           "In a window: the mouse is the finger, Esc or Backspace the back key, F11 or Alt+Enter full screen.\n";
}

std::string versionText() { return std::string("marshguard ") + MG_VERSION + "\n"; }

bool parseDesktopOption(const std::vector<std::string>& args, size_t& i, RunOptions& o, std::string& error) {
    const std::string& a = args[i];
    if (a == "--version") o.version = true;
    else if (a == "--verbose") o.verbose = true;
    else if (a == "--audio-log") {
        if (i + 1 >= args.size()) error = a + " needs a value";
        else o.audioLog = args[++i];
    } else {
        // Leaving i and error untouched lets the caller offer the same argument to the next
        // parser.
        return false;
    }
    return true;
}

bool parseFrameStatsOption(const std::vector<std::string>& args, size_t& i, RunOptions& o, std::string& error) {
    if (args[i] != "--frame-stats") return false;
    // The message uses args[i] while i still points at the switch; only the successful branch
    // moves it on to the value.
    if (i + 1 >= args.size() || args[i + 1].empty()) error = args[i] + " needs a value";
    else o.frameStats = args[++i];
    return true;
}

}  // namespace desktop

/*
 * Turns script text into a list of commands, one line at a time: cut the comment, split into
 * words, let the first word choose a branch, check its arguments, append the command. Values are
 * range-checked here, so the code that runs the commands can convert them without checking again.
 * The first bad line ends the parse with an error and an empty list.
 */
#include "Script.h"

#include <cmath>
#include <sstream>

namespace desktop {

namespace {

// The whole word must be a number: reading has to stop at the end of the text, so "1.5" passes
// while "1.5x" leaves the x unread and fails.
bool number(const std::string& s, double& out) {
    if (s.empty()) return false;
    std::istringstream in(s);
    in >> out;
    return !in.fail() && in.eof() && std::isfinite(out);
}

// Upper limits, so every number converts to the frame counts, coordinates and seconds the
// runner uses without overflow: a day of game time, a span far beyond the screen, 100 years.
constexpr double kMostSeconds = 86400;
// 86400 s at 60 frames a second is 5184000 frames. The error texts in parseScript spell these
// limits out as digits, so change both together.
constexpr double kMostFrames = kMostSeconds * 60;
constexpr double kMostCoordinate = 100000;
// Comes to 3162240000, beyond a 32-bit int; the leading 100.0 makes the whole product a double.
constexpr double kMostClockJump = 100.0 * 366 * 86400;
constexpr double kMostSaves = 10000000;

bool within(double v, double lo, double hi) { return v >= lo && v <= hi; }

}  // namespace

ScriptResult parseScript(const std::string& text) {
    ScriptResult r;
    std::istringstream lines(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(lines, raw)) {
        ++lineNo;
        // A '#' starts a comment anywhere in the line, so file names cannot contain one, nor
        // spaces, as words split on whitespace.
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.resize(hash);
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string t; words >> t;) w.push_back(t);
        // Blank and comment-only lines give no command but were already counted, so error numbers
        // match the file.
        if (w.empty()) continue;
        auto fail = [&](const std::string& why) {
            r.error = "line " + std::to_string(lineNo) + ": " + why;
            // Drops the commands parsed so far, so a faulty script never comes back half filled.
            r.commands.clear();
            return r;
        };
        Command c;
        c.line = lineNo;
        const std::string& op = w[0];
        auto args = [&](size_t n) { return w.size() == n + 1; };
        if (op == "wait" || op == "frames") {
            // The word count is tested first because w[1] exists only if it holds; the later
            // branches rely on the same order.
            if (!args(1) || !number(w[1], c.number) || c.number < 0) return fail(op + " takes one number of at least 0");
            if (op == "frames" && c.number != std::floor(c.number)) return fail("frames takes a whole number");
            if (op == "wait" && c.number > kMostSeconds) return fail("wait takes at most 86400 seconds");
            if (op == "frames" && c.number > kMostFrames) return fail("frames takes at most 5184000 frames");
            c.kind = op == "wait" ? Command::Wait : Command::Frames;
        } else if (op == "tap" || op == "down" || op == "move" || op == "up") {
            double x, y;
            if (!args(2) || !number(w[1], x) || !number(w[2], y)) return fail(op + " takes X Y");
            if (!within(x, -kMostCoordinate, kMostCoordinate) || !within(y, -kMostCoordinate, kMostCoordinate))
                return fail(op + " takes X Y within -100000..100000");
            c.x = static_cast<float>(x);
            c.y = static_cast<float>(y);
            c.kind = op == "tap" ? Command::Tap : op == "down" ? Command::Down : op == "move" ? Command::Move : Command::Up;
        } else if (op == "key") {
            if (!args(1) || w[1] != "back") return fail("key takes 'back'");
            c.kind = Command::KeyBack;
        } else if (op == "shot" || op == "dump") {
            if (!args(1)) return fail(op + " takes one file name");
            c.file = w[1];
            c.kind = op == "shot" ? Command::Shot : Command::Dump;
        } else if (op == "clock") {
            // The sign is cut off before parsing: "+60" gives 60, while "+-5" gives -5 and is
            // refused by the test for negatives.
            if (!args(1) || w[1].size() < 2 || w[1][0] != '+' || !number(w[1].substr(1), c.number) ||
                c.number < 0)
                return fail("clock takes +SECONDS");
            if (c.number > kMostClockJump) return fail("clock takes at most +3162240000 (100 years)");
            c.kind = Command::Clock;
        } else if (op == "save") {
            if (!args(1) || !number(w[1], c.number) || c.number < 1 || c.number > kMostSaves ||
                c.number != std::floor(c.number))
                return fail("save takes a whole number of 1..10000000");
            c.kind = Command::Save;
        } else if (op == "quit") {
            if (!args(0)) return fail("quit takes nothing");
            c.kind = Command::Quit;
        } else {
            return fail("unknown command '" + op + "'");
        }
        r.commands.push_back(c);
    }
    return r;
}

}  // namespace desktop

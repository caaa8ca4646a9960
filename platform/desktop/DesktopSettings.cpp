/*
 * Turns the settings into INI text and back, and moves that text to and from disk. load hands the
 * whole file to parse, which starts from the defaults and overwrites a field only when its line
 * holds a valid number. save writes what text produces, so the section and key names in text and
 * parse must stay the same.
 */
#include "DesktopSettings.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace desktop {

namespace fs = std::filesystem;

namespace {

constexpr int kMinSide = 320, kMaxSide = 16384;

// Sets `out` from `text` when it is a whole number within lo..hi; otherwise leaves it.
void readInt(const std::string& text, int lo, int hi, int& out) {
    char* end = nullptr;
    long n = std::strtol(text.c_str(), &end, 10);
    // The empty check is needed because strtol on "" stops at the terminator and would pass as 0.
    // "12x" stops at the x and is refused; a number too big for long comes back clamped to the
    // limit of long, which lies outside the ranges used here.
    if (!text.empty() && end && *end == '\0' && n >= lo && n <= hi) out = static_cast<int>(n);
}

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

}  // namespace

std::string DesktopSettings::defaultPath() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_CONFIG_HOME counts as unset. Without HOME as well, the path is relative to the
    // current directory.
    std::string base = xdg && *xdg ? xdg : std::string(home ? home : ".") + "/.config";
    return base + "/marshguard/settings.ini";
}

std::string DesktopSettings::text() const {
    std::ostringstream s;
    s << "[sound]\nmusic=" << music << "\neffects=" << effects << "\n\n[window]\nfullscreen=" << (fullscreen ? 1 : 0)
      << "\nwidth=" << width << "\nheight=" << height << "\n";
    return s.str();
}

DesktopSettings DesktopSettings::parse(const std::string& text) {
    DesktopSettings s;
    std::istringstream in(text);
    std::string line, section;
    while (std::getline(in, line)) {
        line = trim(line);
        if (line.empty() || line[0] == '#' || line[0] == ';') continue;
        if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        // Under [window], the line "width = 800" gives the key "window.width" and the value "800".
        // A key before any section becomes ".width" and matches nothing. When a key is repeated,
        // the last valid value wins.
        std::string key = section + "." + trim(line.substr(0, eq)), value = trim(line.substr(eq + 1));
        // readInt needs an int to write to, so the flag passes through one. Starting from the
        // present value keeps it when the line is about another key or its value is refused.
        int full = s.fullscreen ? 1 : 0;
        if (key == "sound.music") readInt(value, 0, 3, s.music);
        else if (key == "sound.effects") readInt(value, 0, 3, s.effects);
        else if (key == "window.width") readInt(value, kMinSide, kMaxSide, s.width);
        else if (key == "window.height") readInt(value, kMinSide, kMaxSide, s.height);
        else if (key == "window.fullscreen") readInt(value, 0, 1, full);
        s.fullscreen = full == 1;
    }
    return s;
}

DesktopSettings DesktopSettings::load(const std::string& path) {
    std::ifstream in(path);
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str());
}

bool DesktopSettings::save(const std::string& path) const {
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    // The temporary file sits in the same directory as the target, since a rename cannot cross
    // file systems.
    const std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        out << text();
        // Write errors may appear only when the buffer is emptied. Flushing first lets the check
        // below see them; the destructor would swallow them.
        out.flush();
        if (!out) {
            fs::remove(tmp, ec);
            return false;
        }
    }
    fs::rename(tmp, path, ec);
    if (ec) fs::remove(tmp, ec);
    return !ec;
}

}  // namespace desktop

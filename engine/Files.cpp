/*
 * Resolves resource names against an ordered list of directories and keeps a set of the names that
 * failed. The state sits in function-local statics, built at first use and shared by all callers.
 * readText() goes through fullPath(), so a failed lookup there is recorded too, while damaged
 * files enter the same set through checkWhole() and noteDamaged().
 */
#include "Files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "AssetCheck.h"
#include "Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
std::vector<std::string>& dirs() {
    static std::vector<std::string> d;
    return d;
}
std::string& writable() {
    static std::string w;
    return w;
}
std::set<std::string>& missingNames() {
    static std::set<std::string> m;
    return m;
}
std::string withSlash(std::string d) {
    // Lookups join directory and name directly, so the slash must be there. An empty directory
    // stays empty; adding a slash would turn it into the filesystem root.
    if (!d.empty() && d.back() != '/') d += '/';
    return d;
}
}  // namespace

void Files::setResourceDirs(std::vector<std::string> list) {
    dirs().clear();
    for (auto& d : list) dirs().push_back(withSlash(d));
}

const std::vector<std::string>& Files::resourceDirs() { return dirs(); }

void Files::addSearchPath(const std::string& dir) { dirs().push_back(withSlash(dir)); }

std::string Files::fullPath(const std::string& name) {
    if (name.empty()) return "";
    // An absolute name is tried as it stands; if no regular file is there, it still goes through
    // the search directories below.
    if (name[0] == '/') {
        std::error_code ec;
        if (fs::is_regular_file(name, ec)) return name;
    }
    for (const auto& d : dirs()) {
        std::string p = d + name;
        std::error_code ec;
        // The first match wins, so earlier directories override later ones. The error_code form
        // gives false instead of throwing, and a directory does not count as a match.
        if (fs::is_regular_file(p, ec)) return p;
    }
    noteMissing(name);
    return "";
}

// Records nothing on a miss, so it suits probing for an optional file. An absolute name is only
// looked for beneath the directories.
bool Files::exists(const std::string& name) {
    for (const auto& d : dirs()) {
        std::error_code ec;
        if (fs::is_regular_file(d + name, ec)) return true;
    }
    return false;
}

std::optional<std::string> Files::readText(const std::string& name) {
    std::string path = fullPath(name);
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    // An empty file gives an empty string, not nullopt, so callers can tell it from a missing one.
    return s.str();
}

void Files::setWritableDir(const std::string& dir) {
    writable() = withSlash(dir);
    std::error_code ec;
    fs::create_directories(writable(), ec);
}

const std::string& Files::writableDir() {
    if (writable().empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        // An empty XDG_DATA_HOME counts as unset: with HOME as /home/u the base is then
        // /home/u/.local/share.
        std::string base = xdg && *xdg ? xdg : std::string(home ? home : ".") + "/.local/share";
        setWritableDir(base + "/marshguard");
    }
    return writable();
}

void Files::noteMissing(const std::string& what) { missingNames().insert(what); }

void Files::noteDamaged(const std::string& name, const std::string& why) {
    // insert() reports true only for a new entry, so the same name and reason are logged once
    // until clearMissing().
    if (missingNames().insert(name + " (" + why + ")").second) log("damaged resource %s: %s", name.c_str(), why.c_str());
}

bool Files::checkWhole(const std::string& name, const std::string& path) {
    const std::string why = AssetCheck::damage(path);
    if (why.empty()) return true;
    noteDamaged(name, why);
    return false;
}
const std::set<std::string>& Files::missing() { return missingNames(); }
void Files::clearMissing() { missingNames().clear(); }

}  // namespace engine

// Files finds resources by relative name and knows the writable directory.
// Resource lookup tries each resource directory in order (the search paths) and returns the
// first full path that exists. Every name asked for and not found is remembered, so the
// runner's --strict-assets can list what was missing at the end of a run.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Files {
public:
    static void setResourceDirs(std::vector<std::string> dirs);
    static const std::vector<std::string>& resourceDirs();
    static void addSearchPath(const std::string& dir);

    // Full path of a resource, or "" when no directory has it (the name is then recorded
    // as missing).
    static std::string fullPath(const std::string& name);
    static bool exists(const std::string& name);
    static std::optional<std::string> readText(const std::string& name);

    // The writable directory, always ending in "/". It is created if needed.
    static void setWritableDir(const std::string& dir);
    static const std::string& writableDir();

    // Names that were asked for and missing (pictures, sounds, texts, frames), sorted; a
    // file that exists but is empty or damaged is listed as "name (why)".
    static void noteMissing(const std::string& what);
    static void noteDamaged(const std::string& name, const std::string& why);
    // Notes `name` as damaged when AssetCheck finds the file at `path` empty or cut short;
    // returns true when it looks whole.
    static bool checkWhole(const std::string& name, const std::string& path);
    static const std::set<std::string>& missing();
    static void clearMissing();
};

}  // namespace engine

// Small helpers for writing below the output directory.
#pragma once

#include <string>

namespace art {

class OutputFiles {
public:
    static void makeParentDirectories(const std::string& path);
    static void makeDirectories(const std::string& dir);
    static void writeText(const std::string& path, const std::string& content);
    // Joins a directory and a relative name ("particles/snow.png") with one slash.
    static std::string join(const std::string& dir, const std::string& name);
};

}  // namespace art

/*
 * Creates directories and writes text files, turning failures into exceptions that name the path.
 */
#include "OutputFiles.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace art {

void OutputFiles::makeDirectories(const std::string& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) throw std::runtime_error("cannot create directory " + dir + ": " + error.message());
}

void OutputFiles::makeParentDirectories(const std::string& path) {
    auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) makeDirectories(parent.string());
}

void OutputFiles::writeText(const std::string& path, const std::string& content) {
    makeParentDirectories(path);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    // Closing before the test lets a failed final flush set the stream's error state too.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::string OutputFiles::join(const std::string& dir, const std::string& name) {
    // An empty directory adds no slash, so the name stays relative; "out" and "a.png" give
    // "out/a.png".
    if (dir.empty()) return name;
    return dir.back() == '/' ? dir + name : dir + "/" + name;
}

}  // namespace art

// Shared by the fuzz targets: a scratch directory for targets whose readers take files, and
// a check that stops the run (with a stack from the sanitizer) when an invariant breaks.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Log.h"

namespace fuzz {

// A fresh directory for this process, made once. Log lines are dropped: the readers log
// every damaged input, which would only slow the run.
inline const std::string& scratchDir() {
    static const std::string dir = [] {
        engine::setLogQuiet(true);
        engine::setLogSink([](const std::string&) {});
        // A memory file system where there is one: the save reader syncs what it writes.
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        auto d = base / ("mg-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        return d.string() + "/";
    }();
    return dir;
}

inline void writeFile(const std::string& path, const uint8_t* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

#define FUZZ_CHECK(condition)                                                  \
    do {                                                                       \
        if (!(condition)) {                                                    \
            std::fprintf(stderr, "invariant broken: %s (%s:%d)\n", #condition, \
                         __FILE__, __LINE__);                                  \
            std::abort();                                                      \
        }                                                                      \
    } while (0)

}  // namespace fuzz

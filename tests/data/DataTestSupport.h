// Helpers shared by the game-data tests: a fresh writable directory per test, a fixed local
// clock, raw file access and a log capture.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Clock.h"
#include "Files.h"
#include "Log.h"
#include "SaveRecord.h"

namespace datatest {

// The time_t of a local date and time (month 1..12).
inline std::time_t localTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

// At most 4096 bytes, so a save that became a link to a device cannot hang the test.
inline std::vector<unsigned char> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> bytes(4096);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

inline void writeBytes(const std::string& path, const void* data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline std::vector<unsigned char> bytesOf(const SaveRecord& r) {
    const auto* p = reinterpret_cast<const unsigned char*>(&r);
    return {p, p + sizeof(SaveRecord)};
}

// Collects log lines while alive.
class LogCapture {
public:
    LogCapture() {
        previous_ = engine::setLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { engine::setLogSink(previous_); }
    bool contains(const std::string& text) const {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    engine::LogSink previous_;
};

// Each test gets an empty writable directory and the record zeroed, as at process start.
class SaveDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            if (c == '/') c = '_';
        dir_ = std::filesystem::temp_directory_path() /
               ("mg-data-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::Files::setWritableDir(dir_.string());
        std::memset(&m_saveData, 0, sizeof(m_saveData));
    }
    void TearDown() override {
        engine::Clock::useSystem();
        std::filesystem::remove_all(dir_);
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    std::filesystem::path dir_;
};

}  // namespace datatest

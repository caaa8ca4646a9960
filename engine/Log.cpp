#include "Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace engine {

namespace {
LogSink& sink() {
    static LogSink s;
    return s;
}
bool quiet = false;

std::string format(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (n <= 0) return {};
    std::vector<char> buf(static_cast<size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), format, args);
    return std::string(buf.data(), static_cast<size_t>(n));
}

void emit(const std::string& line, bool warning) {
    if (sink()) sink()(line);
    if (warning) std::fprintf(stderr, "warning: %s\n", line.c_str());
    else if (!quiet) std::fprintf(stderr, "%s\n", line.c_str());
}
}  // namespace

void log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string line = format(fmt, args);
    va_end(args);
    emit(line, false);
}

void logWarning(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string line = format(fmt, args);
    va_end(args);
    emit(line, true);
}

LogSink setLogSink(LogSink s) {
    LogSink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

void setLogQuiet(bool q) { quiet = q; }
bool logQuiet() { return quiet; }

}  // namespace engine

/*
 * Formats printf-style messages and passes each line to the sink, if one is set, and to stderr.
 * The public log functions share one macro and differ in the level they give emit(), where the
 * quiet flag holds back information lines from stderr but not from the sink.
 */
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
    // Measuring the length uses up a va_list, so that pass works on a copy and leaves args for the
    // real one.
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // A formatting error and an empty result both give an empty string.
    if (n <= 0) return {};
    std::vector<char> buf(static_cast<size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), format, args);
    return std::string(buf.data(), static_cast<size_t>(n));
}

enum class Level { Info, Warning, Error };

void emit(const std::string& line, Level level) {
    if (sink()) sink()(line);
    if (level == Level::Warning) std::fprintf(stderr, "warning: %s\n", line.c_str());
    else if (level == Level::Error || !quiet) std::fprintf(stderr, "%s\n", line.c_str());
}
}  // namespace

// Formats the arguments after fmt and hands the line on at `level`.
#define MG_LOG_AT(level)                  \
    va_list args;                         \
    va_start(args, fmt);                  \
    std::string line = format(fmt, args); \
    va_end(args);                         \
    emit(line, level)

void log(const char* fmt, ...) { MG_LOG_AT(Level::Info); }
void logWarning(const char* fmt, ...) { MG_LOG_AT(Level::Warning); }
void logError(const char* fmt, ...) { MG_LOG_AT(Level::Error); }

LogSink setLogSink(LogSink s) {
    LogSink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

void setLogQuiet(bool q) { quiet = q; }
bool logQuiet() { return quiet; }

}  // namespace engine

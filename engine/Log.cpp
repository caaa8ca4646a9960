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

void emit(bool always, const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (n > 0) {
        std::vector<char> buf(static_cast<size_t>(n) + 1);
        std::vsnprintf(buf.data(), buf.size(), format, args);
        line.assign(buf.data(), static_cast<size_t>(n));
    }
    if (sink()) sink()(line);
    if (always || !quiet) std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    emit(false, format, args);
    va_end(args);
}

void logError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    emit(true, format, args);
    va_end(args);
}

LogSink setLogSink(LogSink s) {
    LogSink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

void setLogQuiet(bool q) { quiet = q; }

}  // namespace engine

// The platform log: printf-style diagnostic lines. On the desktop they go to stderr; tests can
// capture them to check that a line was written.
#pragma once

#include <functional>
#include <string>

namespace engine {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Replaces where log lines go (nullptr restores stderr). Returns the previous sink.
using LogSink = std::function<void(const std::string& line)>;
LogSink setLogSink(LogSink sink);

// Silences stderr output while keeping any sink (for quiet headless runs).
void setLogQuiet(bool quiet);

// A line the player must see (a save that cannot be read or written): like log, but it
// reaches stderr even in a quiet run.
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace engine

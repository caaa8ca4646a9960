// The platform log: printf-style diagnostic lines at three levels. Information lines (log) tell
// what the game is doing and can be silenced; warnings (logWarning) report something wrong
// (a missing file, a device that did not open) and always reach stderr, as do errors
// (logError) the player must see. Tests can capture
// both through a sink to check that a line was written.
#pragma once

#include <functional>
#include <string>

namespace engine {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Replaces where log lines go (nullptr restores stderr). Returns the previous sink.
using LogSink = std::function<void(const std::string& line)>;
LogSink setLogSink(LogSink sink);

// Silences the information lines on stderr while keeping any sink and every warning.
void setLogQuiet(bool quiet);
bool logQuiet();

// A line the player must see (a save that cannot be read or written): like log, but it
// reaches stderr even in a quiet run.
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace engine

// The platform log: printf-style diagnostic lines at two levels. Information lines (log) tell
// what the game is doing and can be silenced; warnings (logWarning) report something wrong
// (a missing file, a device that did not open) and always reach stderr. Tests can capture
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

}  // namespace engine

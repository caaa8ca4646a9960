// The two log levels: quiet silences information lines on stderr, never warnings, and a
// sink hears both either way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Log.h"

using namespace engine;

TEST(LogTest, QuietSilencesInformationButNotWarnings) {
    struct Case {
        const char* name;
        bool quiet;
        const char* stderrWant;
    };
    const Case cases[] = {
        {"loud", false, "touch at 3\nwarning: missing picture: a.png\n"},
        {"quiet", true, "warning: missing picture: a.png\n"},
    };
    // The quiet level and the sink are both global, so each case puts back what it found before
    // the checks and leaves nothing behind for later tests.
    const bool before = logQuiet();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> heard;
        // The sink holds heard by reference, so it must be replaced before the loop body ends. It
        // gets the bare line: the "warning: " prefix and the line break belong to the stderr text
        // alone.
        LogSink old = setLogSink([&](const std::string& line) { heard.push_back(line); });
        setLogQuiet(c.quiet);
        testing::internal::CaptureStderr();
        log("touch at %d", 3);
        logWarning("missing picture: %s", "a.png");
        const std::string printed = testing::internal::GetCapturedStderr();
        setLogQuiet(before);
        setLogSink(old);
        EXPECT_EQ(printed, c.stderrWant);
        EXPECT_EQ(heard, (std::vector<std::string>{"touch at 3", "missing picture: a.png"}));
    }
}

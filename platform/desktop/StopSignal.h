// StopSignal turns SIGINT and SIGTERM into a request to stop: every loop of the program
// checks it, finishes its frame and leaves through the normal exit path, so settings and
// logs are written as on a quit from the game.
#pragma once

namespace desktop {

class StopSignal {
public:
    static void install();
    static bool requested();
    static int signal();  // the signal that asked, 0 when none did
    static void reset();  // for tests
};

}  // namespace desktop

// One main for every test binary: SDL runs headless (no display, no audio device) before
// anything of the engine starts, and log lines stay quiet unless a test captures them.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Log.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::setLogQuiet(true);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

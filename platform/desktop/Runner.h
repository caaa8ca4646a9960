// Runner runs the program: it prepares files, clock, random seed, audio and the renderer
// from the command line, starts the game through the application hooks, and then either
// plays a script (headless or in a window), runs headless until the game asks to quit, or
// runs the window loop with mouse and keyboard as finger and back key.
#pragma once

#include "RunOptions.h"

namespace desktop {

int runProgram(const RunOptions& options, const char* argv0);

}  // namespace desktop

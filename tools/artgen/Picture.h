// One registered picture: its name, size, where it goes (a sheet frame, a plain file or both)
// and the function that draws it. The registry keeps them in registration order, which is
// also the order of every output, so the generated files never depend on timing.
#pragma once

#include "Art.h"

#include <string>

namespace art {

struct Picture {
    std::string family;
    std::string name;
    int width = 0;
    int height = 0;
    bool isFrame = false;
    bool isFile = false;
    Sheet sheet = Sheet::Game;
    DrawFn draw;
};

// A text file written as it is (particle descriptions and other small data).
struct TextFile {
    std::string name;
    std::string content;
};

}  // namespace art

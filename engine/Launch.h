// What the program was asked to do at launch, for the game to read: the runner's --level
// (go straight to that battle after loading) and --autoplay. Set once by the platform.
#pragma once

#include <optional>

namespace engine {

struct LaunchOptions {
    bool hasLevel = false;
    int level = 0;  // -1 is the New Year battle
    bool autoplay = false;
    bool headless = false;
    std::optional<long> seed;  // --seed: the loading scene seeds with it instead of the time
    // The loading bar decodes and uploads the sheets (every frame is drawn: a window, or
    // --frame-stats); a headless run that draws only its shots leaves that to the first draw.
    bool preparePictures = false;
};

LaunchOptions& launchOptions();

}  // namespace engine

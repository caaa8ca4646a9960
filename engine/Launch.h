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
};

LaunchOptions& launchOptions();

}  // namespace engine

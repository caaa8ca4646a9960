// The one wall clock the game may read (for packed time stamps). By default it is the system
// clock. The runner can fix a start time; it then advances only with game time (App::step),
// so a scripted run sees the same dates every time.
#pragma once

#include <ctime>

namespace engine {

class Clock {
public:
    static void useSystem();
    static void setFixed(std::time_t start);  // from now on: start + game seconds advanced
    static bool isFixed();
    static void advance(double seconds);      // App::step calls this with each step
    static std::time_t now();
    // Moves the clock on without running frames (the runner's "clock +SECONDS").
    static void jump(double seconds);
};

}  // namespace engine

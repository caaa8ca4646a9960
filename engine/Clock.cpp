#include "Clock.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
bool fixed = false;
std::time_t start = 0;
double advanced = 0;
double jumped = 0;  // added to the system clock too
}  // namespace

void Clock::useSystem() {
    fixed = false;
    advanced = 0;
    jumped = 0;
}

void Clock::setFixed(std::time_t s) {
    fixed = true;
    start = s;
    advanced = 0;
    jumped = 0;
}

bool Clock::isFixed() { return fixed; }

void Clock::advance(double seconds) {
    if (fixed) advanced += seconds;
}

void Clock::jump(double seconds) { jumped += seconds; }

namespace {
// Seconds as a time_t: converting a double beyond time_t's range is undefined, and no date
// the game shows lies more than a few thousand years away.
constexpr double kMostSeconds = 1e11;
std::time_t wholeSeconds(double seconds) {
    if (std::isnan(seconds)) return 0;
    return static_cast<std::time_t>(std::floor(std::clamp(seconds, -kMostSeconds, kMostSeconds)));
}
}  // namespace

std::time_t Clock::now() {
    std::time_t extra = wholeSeconds(jumped);
    if (!fixed) return std::time(nullptr) + extra;
    return start + wholeSeconds(advanced) + extra;
}

}  // namespace engine

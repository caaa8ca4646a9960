#include "Clock.h"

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

std::time_t Clock::now() {
    std::time_t extra = static_cast<std::time_t>(std::floor(jumped));
    if (!fixed) return std::time(nullptr) + extra;
    return start + static_cast<std::time_t>(std::floor(advanced)) + extra;
}

}  // namespace engine

#include "Clock.h"

#include <cmath>

namespace engine {

namespace {
bool fixed = false;
std::time_t start = 0;
double advanced = 0;
}  // namespace

void Clock::useSystem() {
    fixed = false;
    advanced = 0;
}

void Clock::setFixed(std::time_t s) {
    fixed = true;
    start = s;
    advanced = 0;
}

bool Clock::isFixed() { return fixed; }

void Clock::advance(double seconds) {
    if (fixed) advanced += seconds;
}

std::time_t Clock::now() {
    if (!fixed) return std::time(nullptr);
    return start + static_cast<std::time_t>(std::floor(advanced));
}

}  // namespace engine

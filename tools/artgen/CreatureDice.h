// Deterministic random numbers for the creature art (spark placement, texture), seeded from
// a number or from a text such as the frame name, so every run draws the same pixels.
#pragma once

#include <cstdint>
#include <string>

namespace art::creature {

class CreatureDice {
public:
    explicit CreatureDice(std::uint32_t seed) : state_(seed ^ 0x9e3779b9u) {}
    explicit CreatureDice(const std::string& seedText);
    double next();  // in [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    std::uint32_t state_;
};

}  // namespace art::creature

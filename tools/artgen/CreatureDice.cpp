#include "CreatureDice.h"

namespace art::creature {

CreatureDice::CreatureDice(const std::string& seedText) : state_(2166136261u) {
    // FNV-1a: the same text gives the same seed on every platform and run.
    for (unsigned char c : seedText) state_ = (state_ ^ c) * 16777619u;
}

double CreatureDice::next() {
    // xorshift32; never zero because the seed is mixed above.
    if (state_ == 0) state_ = 0x6d2b79f5u;
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return (state_ >> 8) / 16777216.0;
}

}  // namespace art::creature

/*
 * Passes samples through a circular buffer one delay long; apply lengthens the signal first, then
 * overwrites it in place.
 */
#include "Echo.h"

#include <algorithm>

#include "Signal.h"

namespace snd {

Echo::Echo(double delaySeconds, double feedback, double wet, double damping)
    : line_(std::max<size_t>(1, size_t(delaySeconds * kRate)), 0.0f),
      feedback_(feedback), wet_(wet), damping_(damping) {}

float Echo::process(float x) {
    // Must be read before the write below, which reuses this slot for the next repeat.
    const float delayed = line_[pos_];
    low_ += (delayed - low_) * (1.0 - damping_);
    line_[pos_] = float(x + low_ * feedback_);
    pos_ = (pos_ + 1) % line_.size();
    return float(x + delayed * wet_);
}

void Echo::apply(Signal& s, double tailSeconds) {
    s.resize(s.size() + size_t(tailSeconds * kRate));
    for (size_t i = 0; i < s.size(); ++i) s[i] = process(s[i]);
}

}  // namespace snd

#include "Mastering.h"

#include <algorithm>
#include <cmath>

#include "Biquad.h"

namespace snd {

void Mastering::finishEffect(Signal& s, double peakDb) {
    // A gentle high-pass removes offsets and sub-sonic drift that speakers cannot play.
    Biquad dc(Biquad::Type::HighPass, 25.0);
    for (size_t i = 0; i < s.size(); ++i) s[i] = dc.process(s[i]);

    // Cut the tail once it has fallen 70 dB below the peak; keep 10 ms for the fade.
    const float floor = s.peak() * 0.0003f;
    size_t last = s.size();
    while (last > 0 && std::fabs(s[last - 1]) < floor) --last;
    s.resize(std::min(s.size(), last + size_t(0.01 * kRate)));

    s.fade(0.002, 0.02);
    s.normalize(peakDb);
}

}  // namespace snd

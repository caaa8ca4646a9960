#include "Pluck.h"

#include <vector>

#include "Rng.h"

namespace snd {

Signal Pluck::render(double freqHz, double seconds, double brightness, uint64_t seed) {
    Signal out(seconds);
    const double period = kRate / freqHz;
    const size_t n = std::max<size_t>(2, size_t(period));
    // The loop is n + 1 samples; reading a fraction ahead shortens it to the exact period.
    const double ahead = double(n + 1) - period;
    std::vector<float> line(n + 1);
    Rng rng(seed);
    float smooth = 0.0f;
    for (float& v : line) {
        // A softened burst: brightness decides how rough the initial excitation is.
        smooth += float((rng.bipolar() - smooth) * (0.2 + 0.8 * brightness));
        v = smooth;
    }
    const double keep = 0.5 + 0.495 * brightness;
    size_t pos = 0;
    float last = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) {
        const size_t next = (pos + 1) % line.size();
        const float cur = float(line[pos] * (1.0 - ahead) + line[next] * ahead);
        const float filtered = float(cur * keep + last * (1.0 - keep));
        last = cur;
        out[i] = cur;
        line[pos] = filtered * 0.996f;
        pos = next;
    }
    return out;
}

}  // namespace snd

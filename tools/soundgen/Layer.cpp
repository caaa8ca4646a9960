/*
 * Renders layers sample by sample, reading the envelopes at each sample's time, and reshapes
 * finished layers in place. Oscillator phase, noise and filter state live inside one call, so
 * layers do not affect each other until a recipe mixes them.
 */
#include "Layer.h"

#include <cmath>

#include "Noise.h"

namespace snd {

Signal Layer::tone(Wave wave, const Envelope& pitch, const Envelope& amp, double seconds,
                   double vibratoHz, double vibratoCents) {
    Signal out(seconds);
    Oscillator osc(wave);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        double f = pitch.at(t);
        // Cents are hundredths of a semitone, so 12 cents swings the pitch by about 0.7 percent
        // each way. Working in ratios keeps the swing musically equal at any pitch.
        if (vibratoHz > 0.0) f *= std::pow(2.0, vibratoCents / 1200.0 * std::sin(2.0 * kPi * vibratoHz * t));
        out[i] = float(osc.next(f) * amp.at(t));
    }
    return out;
}

Signal Layer::noise(Color color, const Envelope& amp, double seconds, Biquad::Type type,
                    const Envelope& cutoff, double q, uint64_t seed) {
    Signal out(seconds);
    Noise src(seed);
    Biquad bq(type, cutoff.at(0.0), q);
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        if (i % 16 == 0) bq.tune(cutoff.at(t), q);  // retuning every 16 samples is smooth enough
        float x = color == Color::White ? src.white() : color == Color::Pink ? src.pink() : src.brown();
        // Loudness is applied after the filter, so the filter's own ringing also follows the
        // envelope down to silence.
        out[i] = float(bq.process(x) * amp.at(t));
    }
    return out;
}

Signal Layer::fm(const Envelope& pitch, double ratio, const Envelope& index, const Envelope& amp,
                 double seconds) {
    Signal out(seconds);
    double pc = 0.0, pm = 0.0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        const double f = pitch.at(t);
        const double m = std::sin(2.0 * kPi * pm) * index.at(t);
        out[i] = float(std::sin(2.0 * kPi * pc + m) * amp.at(t));
        // Phases are accumulated in cycles rather than computed as f * t, so a gliding pitch bends
        // smoothly instead of jumping. Dropping the whole cycles keeps precision and does not
        // alter the sine.
        pc += f / kRate;
        pm += f * ratio / kRate;
        pc -= std::floor(pc);
        pm -= std::floor(pm);
    }
    return out;
}

void Layer::filter(Signal& s, Biquad::Type type, const Envelope& cutoff, double q) {
    Biquad bq(type, cutoff.at(0.0), q);
    for (size_t i = 0; i < s.size(); ++i) {
        // Retuning changes the corner on the running filter, so the sweep moves in steps of 16
        // samples.
        if (i % 16 == 0) bq.tune(cutoff.at(double(i) / kRate), q);
        s[i] = bq.process(s[i]);
    }
}

Signal Layer::formant(const Signal& src, std::initializer_list<double> freqsHz, double q) {
    Signal out = Signal::ofSamples(src.size());
    for (double f : freqsHz) {
        Biquad bq(Biquad::Type::BandPass, f, q);
        // Each band filters the untouched source and the results add up. Chaining them would leave
        // almost nothing, as each would remove the others' bands.
        for (size_t i = 0; i < src.size(); ++i) out[i] += bq.process(src[i]);
    }
    return out;
}

void Layer::drive(Signal& s, double amount) {
    // Scales the curve so that an input of 1 still comes out as 1, while quieter samples are
    // lifted. The amount must not be zero, because tanh(0) is the divisor here.
    const double norm = 1.0 / std::tanh(amount);
    for (size_t i = 0; i < s.size(); ++i) s[i] = float(std::tanh(s[i] * amount) * norm);
}

void Layer::tremolo(Signal& s, double rateHz, double depth, double phase) {
    for (size_t i = 0; i < s.size(); ++i) {
        const double t = double(i) / kRate;
        const double w = 0.5 + 0.5 * std::sin(2.0 * kPi * (rateHz * t + phase));
        // The gain moves between 1 - depth and 1, so it only ever lowers the level: depth 0.35
        // swings between 0.65 and 1.
        s[i] = float(s[i] * (1.0 - depth + depth * w));
    }
}

}  // namespace snd

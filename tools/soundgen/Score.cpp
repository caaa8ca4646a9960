/*
 * Collects notes on a step grid and mixes them into one seamless stereo loop. The constructor
 * fixes the loop length; line(), chord() and drums() all reduce to note(), which only stores an
 * entry. No sound is made until render(), which plays each note onto its bus, applies echo and
 * level per bus, then saturates and scales the sum. Levels and echoes therefore count only if set
 * before render().
 */
#include "Score.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "Echo.h"
#include "Notes.h"

namespace snd {
namespace {

constexpr long kFrame = 1152;  // samples in one MP3 frame

// Runs a looping bus through an echo twice and keeps the second pass, so the echoes of the
// end are heard at the start exactly as they would be when the loop plays on.
void loopEcho(Signal& s, double delaySamples, double feedback, double wet) {
    Echo echo(delaySamples / kRate, feedback, wet, 0.4);
    // The first pass drops its output and leaves the samples untouched; it only fills the delay
    // with the loop's tail.
    for (size_t i = 0; i < s.size(); ++i) echo.process(s[i]);
    for (size_t i = 0; i < s.size(); ++i) s[i] = echo.process(s[i]);
}

}  // namespace

Score::Score(int bars, double bpm) : steps_(bars * 16) {
    const double nominal = steps_ * (60.0 / bpm / 4.0) * kRate;
    // Rounds to whole frames, then spreads the difference over all steps. With 8 bars at 120 bpm,
    // 705600 samples are 612.5 frames, which become 613, or 706176 samples, and a step grows from
    // 5512.5 to 5517.
    samples_ = long(std::lround(nominal / kFrame)) * kFrame;
    stepSamples_ = double(samples_) / steps_;
}

void Score::note(Bus bus, Instrument::Kind kind, double hz, double step, double lengthSteps, double velocity,
                 double pan) {
    notes_.push_back({bus, kind, hz, step, lengthSteps, velocity, pan});
}

double Score::line(Bus bus, Instrument::Kind kind, std::string_view text, double step, double velocity,
                   double pan) {
    size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && text[pos] == ' ') ++pos;
        if (pos >= text.size()) break;
        size_t end = text.find(' ', pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view token = text.substr(pos, end - pos);
        const size_t slash = token.find('/');
        if (slash == std::string_view::npos) throw std::invalid_argument("bad token " + std::string(token));
        const double len = std::stod(std::string(token.substr(slash + 1)));
        const std::string_view name = token.substr(0, slash);
        // The note sounds for 92% of its slot while step advances by all of it, leaving a short
        // gap: "A4/2" sounds for 1.84 steps and the next token starts 2 steps later.
        if (name != "-") note(bus, kind, Notes::hz(name), step, len * 0.92, velocity, pan);
        step += len;
        pos = end;
    }
    return step;
}

void Score::chord(Bus bus, Instrument::Kind kind, std::string_view names, double step, double lengthSteps,
                  double velocity) {
    std::vector<std::string_view> parts;
    size_t pos = 0;
    while (pos < names.size()) {
        size_t end = names.find(' ', pos);
        if (end == std::string_view::npos) end = names.size();
        if (end > pos) parts.push_back(names.substr(pos, end - pos));
        pos = end + 1;
    }
    for (size_t i = 0; i < parts.size(); ++i) {
        // Three notes land at -0.4, 0 and 0.4. A single note is centred, which also avoids
        // dividing by zero.
        const double pan = parts.size() > 1 ? -0.4 + 0.8 * double(i) / double(parts.size() - 1) : 0.0;
        note(bus, kind, Notes::hz(parts[i]), step, lengthSteps, velocity, pan);
    }
}

void Score::drums(Instrument::Kind kind, std::string_view pattern, int bar, double velocity, double pan) {
    // A shorter pattern leaves the rest of the bar silent, and characters past the sixteenth are
    // ignored.
    for (size_t i = 0; i < pattern.size() && i < 16; ++i) {
        const char c = pattern[i];
        if (c == '.') continue;
        // Any character other than '.', 'X' and 'o' counts as a normal hit.
        const double v = c == 'X' ? 1.0 : c == 'o' ? 0.5 : 0.8;
        // Bars count from 0, so index 4 of bar 2 falls on step 36.
        note(Bus::Drums, kind, 0.0, bar * 16.0 + double(i), 1.0, velocity * v, pan);
    }
}

void Score::setEcho(Bus bus, double delaySteps, double feedback, double wet) {
    echoes_[size_t(bus)] = {delaySteps, feedback, wet};
}

Stereo Score::render(double peakDb) const {
    std::vector<Stereo> buses(size_t(Bus::Count), Stereo(size_t(samples_)));
    uint64_t seed = 1;
    for (const Note& n : notes_) {
        const double seconds = n.length * stepSamples_ / kRate;
        // Seeds follow the order in which notes were added, so reordering the calls gives notes
        // different seeds.
        Signal s = Instrument::note(n.kind, n.hz, seconds, n.velocity, seed++);
        s.fade(0.0, 0.005);  // every note ends at zero, however it was cut
        // The position is rounded from the exact step each time, so rounding errors do not build
        // up along the loop.
        buses[size_t(n.bus)].mixWrapped(s, std::lround(n.step * stepSamples_), 1.0, n.pan);
    }
    Stereo mix{size_t(samples_)};
    for (size_t b = 0; b < buses.size(); ++b) {
        const EchoSend& e = echoes_[b];
        if (e.wet > 0) {
            // Opposite delay lengths left and right widen the echo.
            loopEcho(buses[b].left, e.delaySteps * stepSamples_, e.feedback, e.wet);
            loopEcho(buses[b].right, (e.delaySteps + 0.5) * stepSamples_, e.feedback, e.wet);
        }
        // The level is applied after the echo, so it scales dry and echoed sound alike.
        mix.add(buses[b], levels_[b]);
    }
    // A gentle saturation keeps drum peaks from dominating the level; tanh is smooth, so the
    // loop stays seamless.
    const float p = mix.peak();
    // Bringing the peak to 1 first makes the curve below act equally on quiet and loud mixes. It
    // maps 1 to 1 and lifts 0.5 to about 0.72.
    if (p > 0) mix.scale(1.0 / p);
    for (Signal* ch : {&mix.left, &mix.right})
        for (size_t i = 0; i < ch->size(); ++i) (*ch)[i] = float(std::tanh(1.6 * (*ch)[i]) / std::tanh(1.6));
    mix.scale(std::pow(10.0, peakDb / 20.0) / mix.peak());
    return mix;
}

}  // namespace snd

// Oscillator is a phase-accumulating tone source. Saw, square and pulse are band-limited with
// polynomial corrections at their jumps, so high notes and fast sweeps do not alias into hiss.
#pragma once

namespace snd {

enum class Wave { Sine, Triangle, Saw, Square, Pulse };

class Oscillator {
public:
    explicit Oscillator(Wave wave, double phase = 0.0, double pulseWidth = 0.25)
        : wave_(wave), phase_(phase), width_(pulseWidth) {}

    // One sample at `freqHz`; the frequency may change every sample (sweeps, vibrato).
    float next(double freqHz);
    // Phase in [0, 1), for recipes that need to sync two oscillators.
    double phase() const { return phase_; }

private:
    Wave wave_;
    double phase_;
    double width_;
};

}  // namespace snd

// Score is a looping piece on a grid of steps (sixteenth notes). Notes go onto buses (drums,
// bass, chords, lead); render() mixes them into one loop whose end flows into its start:
// notes and echoes that ring past the last step continue at the first. The loop length is
// a whole number of MP3 frames (1152 samples), so the encoded file needs no padding of its own.
#pragma once

#include <string_view>
#include <vector>

#include "Instrument.h"
#include "Stereo.h"

namespace snd {

class Score {
public:
    enum class Bus { Drums, Bass, Chords, Lead, Count };

    // `bpm` is the aim; the step length is adjusted by a hair to make the loop whole frames.
    Score(int bars, double bpm);

    int steps() const { return steps_; }
    long samples() const { return samples_; }

    void note(Bus bus, Instrument::Kind kind, double hz, double step, double lengthSteps, double velocity,
              double pan = 0.0);
    // A line of "NOTE/STEPS" tokens ("A4/2 C5/2 -/4"; "-" rests) starting at `step`; returns the
    // step after the line.
    double line(Bus bus, Instrument::Kind kind, std::string_view text, double step, double velocity,
                double pan = 0.0);
    // A chord of note names ("A3 C4 E4"), spread a little across the stereo field.
    void chord(Bus bus, Instrument::Kind kind, std::string_view names, double step, double lengthSteps,
               double velocity);
    // A drum pattern over one bar: 16 characters, '.' silent, 'x' normal, 'X' accented, 'o' soft.
    void drums(Instrument::Kind kind, std::string_view pattern, int bar, double velocity, double pan = 0.0);

    // Bus levels and the lead's echo (in steps).
    void setLevel(Bus bus, double gain) { levels_[size_t(bus)] = gain; }
    void setEcho(Bus bus, double delaySteps, double feedback, double wet);

    // The finished loop, peaking at `peakDb` dBFS.
    Stereo render(double peakDb) const;

private:
    struct Note {
        Bus bus;
        Instrument::Kind kind;
        double hz, step, length, velocity, pan;
    };
    struct EchoSend {
        double delaySteps = 0, feedback = 0, wet = 0;
    };
    int steps_;
    long samples_;
    double stepSamples_;
    std::vector<Note> notes_;
    double levels_[size_t(Bus::Count)] = {1, 1, 1, 1};
    EchoSend echoes_[size_t(Bus::Count)];
};

}  // namespace snd

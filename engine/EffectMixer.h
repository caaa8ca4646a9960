// EffectMixer plays the short sound effects into the device's output, on top of what the
// music put there. Effects are held as one channel of 16-bit samples at the device's rate
// and spread to every output channel as they are mixed: the device is stereo, and holding
// the effects as stereo doubled their memory (about 3 MB) for the same sound.
//
// Up to kVoices effects sound at once; a play beyond that is dropped, as the mixer's
// channels did. play() and stop() come from the game's thread, mix() from the audio thread:
// a lock keeps the voices whole between them.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class EffectMixer {
public:
    using Samples = std::vector<int16_t>;
    static constexpr int kVoices = 32;
    static constexpr int kFullVolume = 128;

    // Starts `samples` at `volume` (0..kFullVolume) under `handle`; false when every voice
    // is busy or there is nothing to play.
    bool play(std::shared_ptr<const Samples> samples, int volume, unsigned handle);
    // Stops the voice playing under `handle`, if one still does.
    void stop(unsigned handle);
    void stopAll();
    // The volume of every effect playing now and of those started later.
    void setVolume(int volume);
    int playing();

    // Adds the voices to `frames` frames of interleaved 16-bit output with `channels`
    // channels, saturating at the sample limits, and lets the voices that end go.
    void mix(int16_t* out, int frames, int channels);

    // An effect from `frames` frames of interleaved samples with `channels` channels: the
    // mean of the channels.
    static Samples downmix(const int16_t* in, int frames, int channels);

private:
    struct Voice {
        std::shared_ptr<const Samples> samples;
        size_t next = 0;
        int volume = 0;
        unsigned handle = 0;
    };
    std::mutex lock_;
    Voice voices_[kVoices];
};

}  // namespace engine

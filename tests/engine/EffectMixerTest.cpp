// The effect mixer adds each effect's one channel to every output channel at the effect
// volume, on top of the music already in the stream, saturating at the sample limits. A
// voice goes on over several device callbacks and lets go at its end; a stop ends only its
// own handle; a play beyond the voices is dropped until one ends.
#include <gtest/gtest.h>

#include <vector>

#include "EffectMixer.h"

using namespace engine;

namespace {

std::shared_ptr<const EffectMixer::Samples> samples(std::vector<int16_t> s) {
    return std::make_shared<const EffectMixer::Samples>(std::move(s));
}

TEST(EffectMixerTest, AddsTheScaledEffectToEveryChannelOverTheMusic) {
    struct Case {
        const char* what;
        int channels, volume;
        std::vector<int16_t> music, effect, heard;
    };
    const Case cases[] = {
        {"stereo at half volume", 2, 64, {100, -100, 7, 7}, {1000, -2000}, {600, 400, -993, -993}},
        {"one output channel at full volume", 1, 128, {5, 5, 5}, {1, 2, 3}, {6, 7, 8}},
        {"saturates both ways", 2, 128, {30000, 30000, -30000, -30000}, {10000, -10000}, {32767, 32767, -32768, -32768}},
        {"silent at volume 0", 2, 0, {1, 2}, {30000}, {1, 2}},
    };
    for (const Case& c : cases) {
        EffectMixer mixer;
        ASSERT_TRUE(mixer.play(samples(c.effect), c.volume, 1)) << c.what;
        std::vector<int16_t> out = c.music;
        mixer.mix(out.data(), static_cast<int>(out.size()) / c.channels, c.channels);
        EXPECT_EQ(out, c.heard) << c.what;
    }
}

TEST(EffectMixerTest, AVoiceGoesOnOverCallbacksAndLetsGoAtItsEnd) {
    EffectMixer mixer;
    ASSERT_TRUE(mixer.play(samples({1, 2, 3, 4, 5}), 128, 7));
    std::vector<int16_t> out(3, 0);
    mixer.mix(out.data(), 3, 1);
    EXPECT_EQ(out, (std::vector<int16_t>{1, 2, 3}));
    EXPECT_EQ(mixer.playing(), 1);
    out.assign(3, 0);
    mixer.mix(out.data(), 3, 1);
    EXPECT_EQ(out, (std::vector<int16_t>{4, 5, 0}));
    EXPECT_EQ(mixer.playing(), 0);
    EXPECT_FALSE(mixer.play(samples({}), 128, 8)) << "nothing to play";
    EXPECT_FALSE(mixer.play(nullptr, 128, 9));
}

TEST(EffectMixerTest, StopEndsOnlyItsOwnHandleAndVolumeReachesWhatPlays) {
    EffectMixer mixer;
    mixer.play(samples({100, 100}), 128, 1);
    mixer.play(samples({10, 10}), 128, 2);
    mixer.stop(1);
    mixer.stop(99);  // never issued
    mixer.setVolume(64);
    std::vector<int16_t> out(2, 0);
    mixer.mix(out.data(), 2, 1);
    EXPECT_EQ(out, (std::vector<int16_t>{5, 5}));
}

TEST(EffectMixerTest, APlayBeyondTheVoicesIsDroppedUntilOneEnds) {
    EffectMixer mixer;
    for (int i = 0; i < EffectMixer::kVoices; ++i) ASSERT_TRUE(mixer.play(samples({1, 1}), 128, i + 1u));
    EXPECT_FALSE(mixer.play(samples({1}), 128, 1000));
    mixer.stop(5);
    EXPECT_TRUE(mixer.play(samples({1}), 128, 1001));
    EXPECT_EQ(mixer.playing(), EffectMixer::kVoices);
}

TEST(EffectMixerTest, DownmixTakesTheMeanOfTheChannels) {
    const std::vector<int16_t> stereo = {100, 300, -5, -6, 32767, 32767};
    EXPECT_EQ(EffectMixer::downmix(stereo.data(), 3, 2), (std::vector<int16_t>{200, -5, 32767}));
    EXPECT_EQ(EffectMixer::downmix(stereo.data(), 6, 1), stereo);
}

}  // namespace

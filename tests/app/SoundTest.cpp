// The sound facade over the recording audio backend: file names by number, the two music
// tracks, handles, and the start-up preload.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Audio.h"
#include "Files.h"
#include "Sound.h"

namespace {

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Audio::init(engine::Audio::Backend::Recording);
        engine::Audio::clearJournal();
    }
    void TearDown() override { engine::Audio::shutdown(); }

    static const engine::Audio::Journal& journal() { return engine::Audio::journal(); }
};

}  // namespace

TEST_F(SoundTest, MusicOneIsTheBattleAndEveryOtherNumberTheMenus) {
    const std::pair<int, const char*> cases[] = {
        {1, "Sound/1.mp3"}, {0, "Sound/2.mp3"}, {2, "Sound/2.mp3"}, {-1, "Sound/2.mp3"}};
    for (auto [n, file] : cases) {
        Sound::playBGM(n);
        EXPECT_EQ(engine::Audio::currentMusic(), file) << n;
    }
    // Starting music while music plays replaces it.
    Sound::playBGM(1);
    Sound::playBGM(0);
    EXPECT_EQ(engine::Audio::currentMusic(), "Sound/2.mp3");
    Sound::pauseBgm();
    EXPECT_TRUE(engine::Audio::musicPaused());
    Sound::resumeBgm();
    EXPECT_FALSE(engine::Audio::musicPaused());
    Sound::stopBgm();
    EXPECT_EQ(engine::Audio::currentMusic(), "");
}

TEST_F(SoundTest, EffectsAreNumberedFilesWithTheirHandles) {
    EXPECT_EQ(Sound::getString(2), "Sound/2.ogg");
    EXPECT_EQ(Sound::getString(56), "Sound/56.ogg");

    const unsigned first = Sound::playEffect(7);
    const unsigned second = Sound::playEffect(7);
    EXPECT_GE(first, 1u);
    EXPECT_NE(first, second);
    EXPECT_EQ(Sound::playEffectLoop(11), 1);  // plays once, like any effect
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "effect Sound/7.ogg"), 2);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "effect Sound/11.ogg"), 1);

    Sound::stopEffect(second);
    EXPECT_EQ(journal().back(), "stop " + std::to_string(second));

    // The kept-for-callers trio asks nothing of the audio service.
    const size_t before = journal().size();
    Sound::playEffectForever(8);
    Sound::stopEffectLoop(first);
    EXPECT_TRUE(Sound::soundDestory());
    EXPECT_EQ(journal().size(), before);
}

// Every file is asked for at start-up; with no sound files around, each one is noted missing.
TEST_F(SoundTest, InitAsksForBothTracksAndEveryEffectAndSetsVolumes) {
    engine::Files::setResourceDirs({});
    engine::Files::clearMissing();
    SYSTEMBGM = 0;
    SYSTEMVOICE = 0;
    Sound::soundInit();
    EXPECT_EQ(SYSTEMBGM, 1);
    EXPECT_EQ(SYSTEMVOICE, 1);
    std::set<std::string> expected = {"Sound/1.mp3", "Sound/2.mp3"};
    for (int n = 2; n <= 56; ++n) expected.insert(Sound::getString(n));
    EXPECT_EQ(engine::Files::missing(), expected);
    EXPECT_TRUE(journal().empty()) << "preloading plays nothing";
    EXPECT_FLOAT_EQ(engine::Audio::effectVolume(), 66.6f);
    EXPECT_FLOAT_EQ(engine::Audio::musicVolume(), 66.6f);

    // The settings board's values pass unchanged.
    Sound::setMusicVolume(33.3f);
    Sound::setEffectVolume(0.0f);
    EXPECT_FLOAT_EQ(engine::Audio::musicVolume(), 33.3f);
    EXPECT_FLOAT_EQ(engine::Audio::effectVolume(), 0.0f);
}

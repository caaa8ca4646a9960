// The audio service with its recording backend: handles are never reused, so stopping an old
// or unknown handle never touches a newer sound; music replaces music; volumes pass through.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Audio.h"
#include "Files.h"

using namespace engine;

class AudioTest : public testing::Test {
protected:
    void SetUp() override {
        Audio::init(Audio::Backend::Recording);
        Audio::clearJournal();
        Files::setResourceDirs({MG_RESOURCES_DIR});
        Files::clearMissing();
    }
    void TearDown() override { Audio::shutdown(); }
};

TEST_F(AudioTest, HandlesAreUniqueAndStoppingStaleOnesIsHarmless) {
    unsigned a = Audio::playEffect("Sound/7.ogg");
    unsigned b = Audio::playEffect("Sound/7.ogg");
    EXPECT_NE(a, b);
    EXPECT_GE(a, 1u);
    Audio::stopEffect(a);
    Audio::stopEffect(0);
    Audio::stopEffect(4000000000u);  // never issued (the machine gun starts from -1)
    const auto& j = Audio::journal();
    EXPECT_EQ(std::count(j.begin(), j.end(), "effect Sound/7.ogg"), 2);
    EXPECT_EQ(std::count(j.begin(), j.end(), "stop " + std::to_string(a)), 1);
}

TEST_F(AudioTest, MusicReplacesPausesAndResumes) {
    Audio::playMusic("Sound/2.mp3", true);
    Audio::playMusic("Sound/1.mp3", true);
    EXPECT_EQ(Audio::currentMusic(), "Sound/1.mp3");
    Audio::pauseMusic();
    EXPECT_TRUE(Audio::musicPaused());
    Audio::resumeMusic();
    EXPECT_FALSE(Audio::musicPaused());
    Audio::stopMusic();
    EXPECT_EQ(Audio::currentMusic(), "");
    Audio::pauseMusic();  // nothing plays: nothing to pause
    EXPECT_FALSE(Audio::musicPaused());
}

TEST_F(AudioTest, VolumesPassThroughAndMissingFilesAreNoted) {
    for (float v : {0.0f, 33.3f, 66.6f, 99.9f}) {
        Audio::setMusicVolume(v);
        Audio::setEffectVolume(v);
        EXPECT_FLOAT_EQ(Audio::musicVolume(), v);
        EXPECT_FLOAT_EQ(Audio::effectVolume(), v);
    }
    Audio::playEffect("Sound/no-such-sound.ogg");
    EXPECT_TRUE(Files::missing().count("Sound/no-such-sound.ogg"));
}

TEST_F(AudioTest, JournalKeepsOnlyTheLatestLines) {
    const size_t extra = 5;
    for (size_t i = 0; i < Audio::kJournalKept + extra; ++i) Audio::stopEffect(static_cast<unsigned>(i + 1));
    const auto& j = Audio::journal();
    ASSERT_EQ(j.size(), Audio::kJournalKept);
    EXPECT_EQ(j.front(), "stop " + std::to_string(extra + 1));
    EXPECT_EQ(j.back(), "stop " + std::to_string(Audio::kJournalKept + extra));
}

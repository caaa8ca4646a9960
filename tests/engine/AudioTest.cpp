// The audio service with its recording backend: handles are never reused, so stopping an old
// or unknown handle never touches a newer sound; music replaces music; volumes pass through.
// With the mixer (on SDL's dummy device), a batch of effects decodes on a worker and gives what
// one-by-one preloads give: each sound held, a missing one noted at once, a damaged one warned;
// and a play sounds there until its own handle stops.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Audio.h"
#include "Files.h"
#include "Log.h"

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

namespace {

// A resources folder of two real effects and one damaged, made for a test and removed after.
struct SoundFolder {
    // One folder per process: the cases run side by side under ctest -j.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("mg-audio-batch-" + std::to_string(getpid()));
    SoundFolder() {
        std::filesystem::create_directories(dir / "Sound");
        for (const char* name : {"Sound/10.ogg", "Sound/11.ogg"})
            std::filesystem::copy_file(std::filesystem::path(MG_RESOURCES_DIR) / name, dir / name,
                                       std::filesystem::copy_options::overwrite_existing);
        FILE* f = std::fopen((dir / "Sound/damaged.ogg").c_str(), "wb");
        if (f) {
            std::fputs("OggS but nothing after it", f);
            std::fclose(f);
        }
    }
    ~SoundFolder() { std::filesystem::remove_all(dir); }
};

struct BatchCase {
    const char* name;
    bool inBatch;  // preloadEffects, or preloadEffect one at a time
};
void PrintTo(const BatchCase& c, std::ostream* os) { *os << c.name; }

class AudioBatchTest : public testing::TestWithParam<BatchCase> {
protected:
    void SetUp() override {
        Audio::init(Audio::Backend::Mixer);
        if (Audio::backend() != Audio::Backend::Mixer) GTEST_SKIP() << "the mixer does not open here";
        Files::setResourceDirs({folder_.dir.string()});
        Files::clearMissing();
    }
    void TearDown() override {
        Audio::shutdown();
        Files::setResourceDirs({MG_RESOURCES_DIR});
        Files::clearMissing();
    }
    SoundFolder folder_;
};

TEST_P(AudioBatchTest, HoldsEveryEffectThatDecodesAndWarnsOfTheOthers) {
    // A missing name is warned of once per process: each case has its own.
    const std::string missing = std::string("Sound/missing-") + GetParam().name + ".ogg";
    const std::vector<std::string> names = {"Sound/10.ogg", "Sound/11.ogg", "Sound/damaged.ogg", missing};
    std::vector<std::string> warnings;
    const LogSink previous = setLogSink([&](const std::string& line) { warnings.push_back(line); });
    if (GetParam().inBatch) {
        Audio::preloadEffects(names);
        EXPECT_TRUE(Audio::effectsDecoding());
        EXPECT_TRUE(Files::missing().count(missing));  // noted before the worker ends
    } else {
        for (const std::string& name : names) Audio::preloadEffect(name);
    }
    EXPECT_TRUE(Audio::effectDecoded("Sound/10.ogg"));
    EXPECT_FALSE(Audio::effectsDecoding());
    EXPECT_TRUE(Audio::effectDecoded("Sound/11.ogg"));
    EXPECT_FALSE(Audio::effectDecoded("Sound/damaged.ogg"));
    EXPECT_FALSE(Audio::effectDecoded(missing));
    setLogSink(previous);
    auto warned = [&](const std::string& part) {
        return std::count_if(warnings.begin(), warnings.end(), [&](const std::string& w) { return w.find(part) != std::string::npos; });
    };
    // The file check may add its own line about the damaged file; the sounds say it once each.
    EXPECT_EQ(warned("cannot open sound Sound/damaged.ogg"), 1);
    EXPECT_EQ(warned("missing sound: " + missing), 1);
    EXPECT_EQ(warned("10.ogg") + warned("11.ogg"), 0);
    // Playing a held effect uses it; asking for the batch again decodes nothing new.
    EXPECT_GE(Audio::playEffect("Sound/10.ogg"), 1u);
    Audio::preloadEffects(names);
    EXPECT_FALSE(Audio::effectsDecoding());
}

// On the device, a play sounds until its handle is stopped; a stale or unknown handle stops
// nothing, and a shutdown silences everything.
TEST(AudioMixerTest, APlaySoundsUntilItsOwnHandleStops) {
    Audio::init(Audio::Backend::Mixer);
    if (Audio::backend() != Audio::Backend::Mixer) GTEST_SKIP() << "the mixer does not open here";
    Files::setResourceDirs({MG_RESOURCES_DIR});
    Audio::preloadEffect("Sound/17.ogg");  // the longest effect: it cannot end during the test
    const unsigned first = Audio::playEffect("Sound/17.ogg");
    const unsigned second = Audio::playEffect("Sound/17.ogg");
    EXPECT_EQ(Audio::effectsSounding(), 2);
    Audio::stopEffect(first);
    Audio::stopEffect(first);
    Audio::stopEffect(second + 1000);
    EXPECT_EQ(Audio::effectsSounding(), 1);
    Audio::setEffectVolume(0);  // silent, yet still sounding out its length
    EXPECT_EQ(Audio::effectsSounding(), 1);
    Audio::shutdown();
    EXPECT_EQ(Audio::effectsSounding(), 0);
}

INSTANTIATE_TEST_SUITE_P(Preloads, AudioBatchTest,
                         testing::Values(BatchCase{"OneByOne", false}, BatchCase{"OnAWorker", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

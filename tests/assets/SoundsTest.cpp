// Every effect is a sound Ogg Vorbis stream of a sensible length, both music files are
// gapless MP3 loops of at least 30 s whose trimmed length is whole frames, and the game's
// audio service opens every one of them.
#include <gtest/gtest.h>

#include "AssetEnv.h"
#include "Audio.h"
#include "Files.h"
#include "Log.h"
#include "Mp3Info.h"
#include "OggVorbisInfo.h"

namespace assets {
namespace {

TEST(ResourceSounds, EffectsAreOggVorbisOfASensibleLength) {
    const AssetList& list = AssetEnv::list();
    std::vector<std::string> problems;
    for (const std::string& name : list.effects()) {
        const std::optional<std::string> bytes = AssetEnv::read(AssetEnv::path(name));
        if (!bytes) {
            problems.push_back(name + ": missing");
            continue;
        }
        const OggVorbisInfo::Result r = OggVorbisInfo::inspect(*bytes);
        if (!r.ok) problems.push_back(name + ": " + r.error);
        else if (r.rate != 44100 || r.channels > 2) problems.push_back(name + ": not 44.1 kHz mono or stereo");
        else if (r.seconds() < 0.05 || r.seconds() > 3.0)
            problems.push_back(name + ": " + std::to_string(r.seconds()) + " s long (0.05 to 3 s expected)");
    }
    EXPECT_TRUE(problems.empty()) << problems.size() << " of " << list.effects().size() << " effects in "
                                  << AssetEnv::resourcesDir() << " are missing or wrong:" << AssetEnv::lines(problems);
}

TEST(ResourceSounds, MusicIsAGaplessMp3Loop) {
    const AssetList& list = AssetEnv::list();
    std::vector<std::string> problems;
    for (const std::string& name : list.music()) {
        const std::optional<std::string> bytes = AssetEnv::read(AssetEnv::path(name));
        if (!bytes) {
            problems.push_back(name + ": missing");
            continue;
        }
        const Mp3Info::Result r = Mp3Info::inspect(*bytes);
        if (!r.ok) problems.push_back(name + ": " + r.error);
        else if (r.rate != 44100) problems.push_back(name + ": not 44.1 kHz");
        else if (r.tagFrames != r.frames)
            problems.push_back(name + ": no information tag, or its frame count " + std::to_string(r.tagFrames) +
                               " is not the " + std::to_string(r.frames) + " frames found");
        else if (r.delay <= 0 || r.padding < 0)
            problems.push_back(name + ": the tag gives no encoder delay and padding to trim");
        else if (r.samples() % 1152 != 0)
            problems.push_back(name + ": " + std::to_string(r.samples()) + " samples once trimmed, not whole frames");
        else if (r.seconds() < 30.0)
            problems.push_back(name + ": " + std::to_string(r.seconds()) + " s long (30 s at least)");
    }
    EXPECT_TRUE(problems.empty()) << "music in " << AssetEnv::resourcesDir() << ":" << AssetEnv::lines(problems);
}

// Opening decodes each effect completely (and reads each music file's start), through the
// same mixer the game plays with; SDL's dummy driver stands in for a sound card.
TEST(ResourceSounds, TheAudioServiceOpensEverySound) {
    engine::Audio::init(engine::Audio::Backend::Mixer);
    if (engine::Audio::backend() != engine::Audio::Backend::Mixer) {
        engine::Audio::shutdown();
        GTEST_SKIP() << "the mixer does not open here, not even on the dummy driver";
    }
    engine::Files::setResourceDirs({AssetEnv::resourcesDir()});
    std::vector<std::string> complaints;
    const engine::LogSink previous = engine::setLogSink([&](const std::string& line) { complaints.push_back(line); });
    for (const std::string& name : AssetEnv::list().effects()) engine::Audio::preloadEffect(name);
    for (const std::string& name : AssetEnv::list().music()) engine::Audio::preloadMusic(name);
    engine::setLogSink(previous);
    engine::Audio::shutdown();
    EXPECT_TRUE(complaints.empty()) << "the audio service could not open:" << AssetEnv::lines(complaints);
}

}  // namespace
}  // namespace assets

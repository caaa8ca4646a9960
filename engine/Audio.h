// Audio is the engine's sound service: one music channel and many short effects.
// On the desktop it plays through SDL2_mixer; in headless runs (or when no audio device
// opens) a recording backend keeps a list of what was played so tests can read it.
//
// Effect handles: every play returns a new handle that is never reused, so stopping a handle
// whose sound has ended, or one never issued, does nothing and can never stop a newer sound.
//
// Volumes: the game passes its values (0, 33.3, 66.6, 99.9) unchanged. We read them as a
// percentage: 0 is silent, 100 is full loudness, values are clamped to 0..100.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Audio {
public:
    enum class Backend { Mixer, Recording };
    // Opens the device (Mixer); falls back to Recording when the device cannot be opened.
    static void init(Backend wanted);
    static void shutdown();
    static Backend backend();

    static void preloadMusic(const std::string& name);
    static void playMusic(const std::string& name, bool loop);  // replaces what plays
    static void stopMusic();
    static void pauseMusic();
    static void resumeMusic();
    static void setMusicVolume(float percent);
    static float musicVolume();
    static const std::string& currentMusic();  // "" when stopped
    static bool musicPaused();

    static void preloadEffect(const std::string& name);
    // The same for many effects at once, decoded on a worker thread so a loading screen goes
    // on meanwhile; a missing file is noted at once, one that does not decode when the worker's
    // results are taken in (by the next use of any effect, or effectDecoded).
    static void preloadEffects(const std::vector<std::string>& names);
    // True while such a batch has not been taken in.
    static bool effectsDecoding();
    // Whether the effect is decoded and held (waits for a batch still decoding).
    static bool effectDecoded(const std::string& name);
    static unsigned playEffect(const std::string& name);  // returns the new handle (>= 1)
    static void stopEffect(unsigned handle);
    static void setEffectVolume(float percent);
    static float effectVolume();
    // How many effects sound on the device now (none with the recording backend).
    static int effectsSounding();

    // What was asked of the service, in order, for tests ("music Sound/2.mp3", "effect Sound/7.ogg",
    // "stop 12", ...). It keeps the latest kJournalKept lines: a long battle plays dozens of
    // effects a frame, and an endless list would grow the heap and the frame time with it.
    using Journal = std::deque<std::string>;
    static constexpr size_t kJournalKept = 16384;
    static const Journal& journal();
    static void clearJournal();

    // Called with every journal line and with every volume change ("music volume 66.6",
    // "effect volume 0"), whatever the backend; nullptr = nobody listens. The runner's
    // --audio-log writes these lines to a file.
    using Listener = std::function<void(const std::string& event)>;
    static void setListener(Listener listener);
};

}  // namespace engine

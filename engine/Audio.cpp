/*
 * Plays music through SDL_mixer's music channel and adds the effects in a callback that runs after
 * the music is mixed. The calls share one State, where files are loaded by name on first use and
 * kept until shutdown. Play, stop, pause and resume requests are logged before the device is
 * touched, so they are recorded without one too. Batches of effects decode on a worker thread, and
 * settleBatch brings the results into State before an effect is looked up.
 */
#include "Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <future>
#include <map>
#include <memory>
#include <set>

#include "EffectMixer.h"
#include "Files.h"
#include "Log.h"

namespace engine {

namespace {

using Effect = std::shared_ptr<const EffectMixer::Samples>;

struct State {
    Audio::Backend backend = Audio::Backend::Recording;
    bool open = false;
    // Null for a file that is missing, could not be opened or was asked for without a device; the
    // null is kept, so the load is not tried again before shutdown.
    std::map<std::string, Mix_Music*> music;
    std::map<std::string, Effect> effects;  // null: missing or does not decode
    int channels = 2;                       // of the device's output
    std::set<std::string> missing;
    std::set<std::string> checked;  // looked at by AssetCheck once
    std::string current;
    bool paused = false;
    float musicVolume = 100, effectVolume = 100;
    // Survives shutdown, so a handle from before a restart of the sound does not match a newer
    // effect.
    unsigned nextHandle = 0;
    EffectMixer mixer;
    Audio::Journal journal;
    Audio::Listener listener;
    // A batch of effects decoding on a worker: names and paths in, one effect (or error) each out.
    struct Decoded {
        Effect effect;
        std::string error;
    };
    std::vector<std::string> batchNames;
    std::future<std::vector<Decoded>> batch;
};

State& st() {
    static State s;
    return s;
}

// The mixer's scale ends at 128, and adding 0.5 rounds to the nearest step: 66.6 gives 85.248 +
// 0.5, cut to 85.
int toMixer(float percent) { return static_cast<int>(std::clamp(percent, 0.0f, 100.0f) / 100.0f * MIX_MAX_VOLUME + 0.5f); }

void tell(const std::string& event) {
    if (st().listener) st().listener(event);
}

// The listener hears the line first, because the push moves the text away. At kJournalKept lines
// the oldest goes before the new one enters, so the size stays within the limit.
void note(std::string line) {
    tell(line);
    Audio::Journal& j = st().journal;
    if (j.size() >= Audio::kJournalKept) j.pop_front();
    j.push_back(std::move(line));
}

void tellVolume(const char* what, float percent) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%s volume %.1f", what, percent);
    tell(buf);
}

bool resolve(const std::string& name, std::string& path) {
    path = Files::fullPath(name);
    if (!path.empty()) {
        // A damaged file is still handed on: the mixer plays what it can decode of it.
        if (st().checked.insert(name).second) Files::checkWhole(name, path);
        return true;
    }
    if (st().missing.insert(name).second) logWarning("missing sound: %s", name.c_str());
    return false;
}

Mix_Music* musicFor(const std::string& name) {
    auto it = st().music.find(name);
    if (it != st().music.end()) return it->second;
    std::string path;
    Mix_Music* m = nullptr;
    if (resolve(name, path) && st().open) {
        m = Mix_LoadMUS(path.c_str());
        if (!m) logWarning("cannot open music %s: %s", name.c_str(), Mix_GetError());
    }
    st().music[name] = m;
    return m;
}

// The mixer decodes the file to the device's rate and channels; the effect keeps one channel.
State::Decoded decodeEffect(const std::string& path, int channels) {
    // This also runs on the worker, so it takes what it needs as arguments and leaves State alone.
    // SDL keeps its error text per thread, so the text is copied into the result here.
    State::Decoded d;
    Mix_Chunk* c = Mix_LoadWAV(path.c_str());
    if (!c) {
        d.error = Mix_GetError();
        return d;
    }
    const int frames = static_cast<int>(c->alen / (sizeof(int16_t) * static_cast<size_t>(channels)));
    d.effect = std::make_shared<const EffectMixer::Samples>(
        EffectMixer::downmix(reinterpret_cast<const int16_t*>(c->abuf), frames, channels));
    Mix_FreeChunk(c);
    return d;
}

// The device's callback has mixed the music (and none of the mixer's own channels) into the
// stream; the effects go on top.
void mixEffects(void*, Uint8* stream, int bytes) {
    // Called on the device's audio thread. With two channels, 4,096 bytes are 2,048 samples, or
    // 1,024 frames.
    const int channels = st().channels;
    st().mixer.mix(reinterpret_cast<int16_t*>(stream), bytes / static_cast<int>(sizeof(int16_t)) / channels, channels);
}

// Takes in the results of a batch decoded on the worker, if one is running (waits for it).
void settleBatch() {
    State& s = st();
    if (!s.batch.valid()) return;
    // get blocks until the worker is done and leaves the future invalid, so each batch is taken in
    // once.
    std::vector<State::Decoded> done = s.batch.get();
    for (size_t i = 0; i < done.size(); ++i) {
        const std::string& name = s.batchNames[i];
        if (!done[i].effect) logWarning("cannot open sound %s: %s", name.c_str(), done[i].error.c_str());
        // A name loaded meanwhile keeps the first effect, as a second load would.
        s.effects.emplace(name, std::move(done[i].effect));
    }
    s.batchNames.clear();
}

// Finds an effect or loads it on the spot, waiting for a running batch first. A failure is stored
// as null and not retried. The reference points into a std::map, so later inserts leave it valid,
// but shutdown does not.
const Effect& effectFor(const std::string& name) {
    settleBatch();
    auto it = st().effects.find(name);
    if (it != st().effects.end()) return it->second;
    std::string path;
    State::Decoded d;
    if (resolve(name, path) && st().open) {
        d = decodeEffect(path, st().channels);
        if (!d.effect) logWarning("cannot open sound %s: %s", name.c_str(), d.error.c_str());
    }
    return st().effects[name] = std::move(d.effect);
}

}  // namespace

void Audio::init(Backend wanted) {
    shutdown();
    State& s = st();
    s.backend = Backend::Recording;
    if (wanted == Backend::Mixer) {
        int frequency = 0, channels = 0;
        Uint16 format = 0;
        // The device may change its rate and channels, never the 16-bit format the effects use.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0 &&
            Mix_QuerySpec(&frequency, &format, &channels) != 0 && format == AUDIO_S16SYS && channels >= 1) {
            Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
            // The channel count must be set before the callback is installed, since mixEffects
            // divides by it.
            s.channels = channels;
            Mix_SetPostMix(mixEffects, nullptr);
            s.open = true;
            s.backend = Backend::Mixer;
        } else {
            logWarning("no audio device (%s): sounds are recorded, not played", SDL_GetError());
        }
    }
}

void Audio::shutdown() {
    State& s = st();
    // The worker must finish before the mixer library it decodes with is closed.
    settleBatch();
    if (s.open) {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltMusic();
    }
    s.mixer.stopAll();
    for (auto& [n, m] : s.music)
        if (m) Mix_FreeMusic(m);
    s.music.clear();
    s.effects.clear();
    if (s.open) {
        Mix_CloseAudio();
        Mix_Quit();
    }
    s.open = false;
    s.current.clear();
    s.paused = false;
}

Audio::Backend Audio::backend() { return st().backend; }

void Audio::preloadMusic(const std::string& name) { musicFor(name); }

void Audio::playMusic(const std::string& name, bool loop) {
    note("music " + name);
    State& s = st();
    s.current = name;
    s.paused = false;
    Mix_Music* m = musicFor(name);
    if (s.open && m) {
        Mix_VolumeMusic(toMixer(s.musicVolume));
        Mix_PlayMusic(m, loop ? -1 : 1);
    }
}

void Audio::stopMusic() {
    note("stop music");
    st().current.clear();
    st().paused = false;
    if (st().open) Mix_HaltMusic();
}

void Audio::pauseMusic() {
    note("pause music");
    if (st().current.empty()) return;
    st().paused = true;
    if (st().open) Mix_PauseMusic();
}

void Audio::resumeMusic() {
    note("resume music");
    if (st().current.empty()) return;
    st().paused = false;
    if (st().open) Mix_ResumeMusic();
}

void Audio::setMusicVolume(float percent) {
    tellVolume("music", percent);
    // Kept as given; only toMixer clamps, so after 150 musicVolume returns 150 while the device
    // gets 128.
    st().musicVolume = percent;
    if (st().open) Mix_VolumeMusic(toMixer(percent));
}

float Audio::musicVolume() { return st().musicVolume; }
const std::string& Audio::currentMusic() { return st().current; }
bool Audio::musicPaused() { return st().paused; }

void Audio::preloadEffect(const std::string& name) { effectFor(name); }

void Audio::preloadEffects(const std::vector<std::string>& names) {
    // State has room for one batch only, so an earlier one is taken in first, which may wait for
    // its worker.
    settleBatch();
    State& s = st();
    std::vector<std::string> paths;
    for (const std::string& name : names) {
        // Skips names already held, nulls included, and repeats within the list, so no file is
        // decoded twice in a batch.
        if (s.effects.count(name) || std::count(s.batchNames.begin(), s.batchNames.end(), name)) continue;
        std::string path;
        // Without a device nothing decodes; a missing file is noted now, as a single preload does.
        if (!resolve(name, path) || !s.open) {
            s.effects[name] = nullptr;
            continue;
        }
        s.batchNames.push_back(name);
        paths.push_back(path);
    }
    if (paths.empty()) return;
    // Paths and channel count go in by value, so the worker reads nothing from State while callers
    // go on using it.
    s.batch = std::async(std::launch::async, [paths = std::move(paths), channels = s.channels] {
        std::vector<State::Decoded> out(paths.size());
        for (size_t i = 0; i < paths.size(); ++i) out[i] = decodeEffect(paths[i], channels);
        SDL_TLSCleanup();  // SDL keeps an error text per thread; this one ends here
        return out;
    });
}

// Stays true after the worker is done, until some call takes the results in.
bool Audio::effectsDecoding() { return st().batch.valid(); }

bool Audio::effectDecoded(const std::string& name) {
    settleBatch();
    auto it = st().effects.find(name);
    return it != st().effects.end() && it->second != nullptr;
}

unsigned Audio::playEffect(const std::string& name) {
    State& s = st();
    // A handle is spent even when nothing sounds, so callers may pass it to stopEffect regardless.
    // Counting starts at 1, and stopEffect ignores 0.
    unsigned handle = ++s.nextHandle;
    note("effect " + name);
    const Effect& e = effectFor(name);
    if (s.open && e) s.mixer.play(e, toMixer(s.effectVolume), handle);
    return handle;
}

void Audio::stopEffect(unsigned handle) {
    note("stop " + std::to_string(handle));
    if (!st().open || handle == 0) return;
    st().mixer.stop(handle);
}

void Audio::setEffectVolume(float percent) {
    tellVolume("effect", percent);
    st().effectVolume = percent;
    // The mixer is told even without an open device; effects started later get the stored
    // percentage through playEffect.
    st().mixer.setVolume(toMixer(percent));
}

float Audio::effectVolume() { return st().effectVolume; }
int Audio::effectsSounding() { return st().mixer.playing(); }

const Audio::Journal& Audio::journal() { return st().journal; }
void Audio::clearJournal() { st().journal.clear(); }
void Audio::setListener(Listener listener) { st().listener = std::move(listener); }

}  // namespace engine

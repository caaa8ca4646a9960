#include "Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <future>
#include <map>
#include <set>

#include "Files.h"
#include "Log.h"

namespace engine {

namespace {

constexpr int kChannels = 32;

struct State {
    Audio::Backend backend = Audio::Backend::Recording;
    bool open = false;
    std::map<std::string, Mix_Music*> music;
    std::map<std::string, Mix_Chunk*> chunks;
    std::set<std::string> missing;
    std::set<std::string> checked;  // looked at by AssetCheck once
    std::string current;
    bool paused = false;
    float musicVolume = 100, effectVolume = 100;
    unsigned nextHandle = 0;
    // The handle each mixer channel was last given: a new sound on a channel overwrites it,
    // so stopping an older handle never stops the newer sound.
    unsigned channelHandle[kChannels] = {};
    Audio::Journal journal;
    Audio::Listener listener;
    // A batch of effects decoding on a worker: names and paths in, one chunk (or error) each out.
    struct Decoded {
        Mix_Chunk* chunk = nullptr;
        std::string error;
    };
    std::vector<std::string> batchNames;
    std::future<std::vector<Decoded>> batch;
};

State& st() {
    static State s;
    return s;
}

int toMixer(float percent) { return static_cast<int>(std::clamp(percent, 0.0f, 100.0f) / 100.0f * MIX_MAX_VOLUME + 0.5f); }

void tell(const std::string& event) {
    if (st().listener) st().listener(event);
}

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

// Takes in the results of a batch decoded on the worker, if one is running (waits for it).
void settleBatch() {
    State& s = st();
    if (!s.batch.valid()) return;
    std::vector<State::Decoded> done = s.batch.get();
    for (size_t i = 0; i < done.size(); ++i) {
        const std::string& name = s.batchNames[i];
        if (!done[i].chunk) logWarning("cannot open sound %s: %s", name.c_str(), done[i].error.c_str());
        // A name loaded meanwhile keeps the first chunk, as a second load would.
        auto [it, added] = s.chunks.emplace(name, done[i].chunk);
        if (!added && done[i].chunk) Mix_FreeChunk(done[i].chunk);
    }
    s.batchNames.clear();
}

Mix_Chunk* chunkFor(const std::string& name) {
    settleBatch();
    auto it = st().chunks.find(name);
    if (it != st().chunks.end()) return it->second;
    std::string path;
    Mix_Chunk* c = nullptr;
    if (resolve(name, path) && st().open) {
        c = Mix_LoadWAV(path.c_str());
        if (!c) logWarning("cannot open sound %s: %s", name.c_str(), Mix_GetError());
    }
    st().chunks[name] = c;
    return c;
}

}  // namespace

void Audio::init(Backend wanted) {
    shutdown();
    State& s = st();
    s.backend = Backend::Recording;
    if (wanted == Backend::Mixer) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
            Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
            Mix_AllocateChannels(kChannels);
            s.open = true;
            s.backend = Backend::Mixer;
        } else {
            logWarning("no audio device (%s): sounds are recorded, not played", SDL_GetError());
        }
    }
}

void Audio::shutdown() {
    State& s = st();
    settleBatch();
    if (s.open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    for (auto& [n, m] : s.music)
        if (m) Mix_FreeMusic(m);
    for (auto& [n, c] : s.chunks)
        if (c) Mix_FreeChunk(c);
    s.music.clear();
    s.chunks.clear();
    if (s.open) {
        Mix_CloseAudio();
        Mix_Quit();
    }
    s.open = false;
    s.current.clear();
    s.paused = false;
    std::fill(std::begin(s.channelHandle), std::end(s.channelHandle), 0u);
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
    st().musicVolume = percent;
    if (st().open) Mix_VolumeMusic(toMixer(percent));
}

float Audio::musicVolume() { return st().musicVolume; }
const std::string& Audio::currentMusic() { return st().current; }
bool Audio::musicPaused() { return st().paused; }

void Audio::preloadEffect(const std::string& name) { chunkFor(name); }

void Audio::preloadEffects(const std::vector<std::string>& names) {
    settleBatch();
    State& s = st();
    std::vector<std::string> paths;
    for (const std::string& name : names) {
        if (s.chunks.count(name) || std::count(s.batchNames.begin(), s.batchNames.end(), name)) continue;
        std::string path;
        // Without a device nothing decodes; a missing file is noted now, as a single preload does.
        if (!resolve(name, path) || !s.open) {
            s.chunks[name] = nullptr;
            continue;
        }
        s.batchNames.push_back(name);
        paths.push_back(path);
    }
    if (paths.empty()) return;
    s.batch = std::async(std::launch::async, [paths = std::move(paths)] {
        std::vector<State::Decoded> out(paths.size());
        for (size_t i = 0; i < paths.size(); ++i) {
            out[i].chunk = Mix_LoadWAV(paths[i].c_str());
            if (!out[i].chunk) out[i].error = Mix_GetError();
        }
        SDL_TLSCleanup();  // SDL keeps an error text per thread; this one ends here
        return out;
    });
}

bool Audio::effectsDecoding() { return st().batch.valid(); }

bool Audio::effectDecoded(const std::string& name) {
    settleBatch();
    auto it = st().chunks.find(name);
    return it != st().chunks.end() && it->second != nullptr;
}

unsigned Audio::playEffect(const std::string& name) {
    State& s = st();
    unsigned handle = ++s.nextHandle;
    note("effect " + name);
    Mix_Chunk* c = chunkFor(name);
    if (s.open && c) {
        int ch = Mix_PlayChannel(-1, c, 0);
        if (ch >= 0 && ch < kChannels) {
            Mix_Volume(ch, toMixer(s.effectVolume));
            s.channelHandle[ch] = handle;
        }
    }
    return handle;
}

void Audio::stopEffect(unsigned handle) {
    note("stop " + std::to_string(handle));
    if (!st().open || handle == 0) return;
    for (int ch = 0; ch < kChannels; ++ch)
        if (st().channelHandle[ch] == handle && Mix_Playing(ch)) Mix_HaltChannel(ch);
}

void Audio::setEffectVolume(float percent) {
    tellVolume("effect", percent);
    st().effectVolume = percent;
    if (st().open) Mix_Volume(-1, toMixer(percent));
}

float Audio::effectVolume() { return st().effectVolume; }

const Audio::Journal& Audio::journal() { return st().journal; }
void Audio::clearJournal() { st().journal.clear(); }
void Audio::setListener(Listener listener) { st().listener = std::move(listener); }

}  // namespace engine

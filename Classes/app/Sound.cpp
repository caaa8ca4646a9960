/*
 * Maps the game's sound numbers to file names and passes each request to the engine's audio
 * service. soundInit() preloads the music and effects and sets the starting volumes, so it belongs
 * before the first sound. The two step variables are reset there too, but playing a sound does not
 * consult them: loudness changes through the volume setters.
 */
#include "Sound.h"

#include <string>
#include <vector>

#include "Audio.h"

int SYSTEMBGM = 1;
int SYSTEMVOICE = 1;

const int mVoice[17][2] = {
    {31, 32},  // crocodile
    {31, 33},  // tortoise
    {35, 36},  // bear
    {39, 40},  // otter
    {41, 6},   // mouse
    {31, 33},  // tortoiseNoCrust
    {31, 36},  // hedgehog
    {23, 23},  // can
    {39, 40},  // otterBoss
    {47, 49},  // boss
    {37, 38},  // mosquito
    {42, 38},  // insect
    {43, 43},  // fly
    {37, 38},  // mosquitoBoss
    {23, 21},  // barrel
    {44, 45},  // piranha
    {31, 53},  // nian
};

namespace {
const char* const kBattleMusic = "Sound/1.mp3";
const char* const kMenuMusic = "Sound/2.mp3";
}  // namespace

void Sound::soundInit() {
    SYSTEMBGM = 1;
    SYSTEMVOICE = 1;
    engine::Audio::preloadMusic(kBattleMusic);
    engine::Audio::preloadMusic(kMenuMusic);
    // The effects decode on a worker while the loading bar runs; the first one played waits.
    std::vector<std::string> effects;
    // Both ends are included, so 55 effects are queued.
    for (int n = kFirstEffect; n <= kLastEffect; ++n) effects.push_back(getString(n));
    engine::Audio::preloadEffects(effects);
    engine::Audio::setEffectVolume(kStartVolume);
    engine::Audio::setMusicVolume(kStartVolume);
}

// Any number other than 1, including 0, gives the menu track.
void Sound::playBGM(int n) { engine::Audio::playMusic(n == 1 ? kBattleMusic : kMenuMusic, true); }

void Sound::stopBgm() { engine::Audio::stopMusic(); }
void Sound::pauseBgm() { engine::Audio::pauseMusic(); }
void Sound::resumeBgm() { engine::Audio::resumeMusic(); }

unsigned Sound::playEffect(int n) { return engine::Audio::playEffect(getString(n)); }

int Sound::playEffectLoop(int n) {
    playEffect(n);
    // A constant, not the handle from playEffect(), so it cannot be used to stop the sound.
    return 1;
}

void Sound::stopEffect(unsigned handle) { engine::Audio::stopEffect(handle); }

void Sound::playEffectForever(int) {}
void Sound::stopEffectLoop(unsigned) {}
bool Sound::soundDestory() { return true; }

float Sound::stepVolume(int step) {
    static const float volumes[4] = {33.3f, 66.6f, 99.9f, 0};
    // A step outside 0 to 3 falls back to the starting volume: 7 gives 66.6.
    return step >= 0 && step < 4 ? volumes[step] : kStartVolume;
}

void Sound::setMusicVolume(float volume) { engine::Audio::setMusicVolume(volume); }
void Sound::setEffectVolume(float volume) { engine::Audio::setEffectVolume(volume); }

std::string Sound::getString(int n) { return "Sound/" + std::to_string(n) + ".ogg"; }

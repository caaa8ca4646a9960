// Sound is the game's one way to make a noise: static calls over the engine's audio service
// that name music and effects by number. Effect n is the file "Sound/n.ogg" (2..56); music 1
// is the battle track "Sound/1.mp3" and every other number the menu track "Sound/2.mp3".
// It also holds mVoice, the walking and attacking sound of every creature species.
#pragma once

#include <string>

// The music and effect steps of the settings board (0..3), 1 at start-up; the game does not
// save them (the desktop program keeps them in its own settings file).
extern int SYSTEMBGM;
extern int SYSTEMVOICE;

// Per species (index 0..16): {walking or idle sound, attacking sound}.
extern const int mVoice[17][2];

class Sound {
public:
    static constexpr int kFirstEffect = 2;
    static constexpr int kLastEffect = 56;
    static constexpr float kStartVolume = 66.6f;

    // Sets the settings board's steps (SYSTEMBGM, SYSTEMVOICE) to 1, preloads both music
    // tracks, then effects 2..56; sets the effect and music volume to 66.6.
    static void soundInit();

    static void playBGM(int n);  // loops; replaces what plays
    static void stopBgm();
    static void pauseBgm();
    static void resumeBgm();

    static unsigned playEffect(int n);  // returns the handle that stopEffect takes
    // Plays the effect once, like playEffect; the "loop" sounds are short enough to restart.
    static int playEffectLoop(int n);
    static void stopEffect(unsigned handle);

    // Kept for the callers that expect them; nothing loops forever and nothing needs freeing.
    static void playEffectForever(int n);
    static void stopEffectLoop(unsigned handle);
    static bool soundDestory();

    // The volume of a settings-board step: 0, 1, 2 → 33.3, 66.6, 99.9; 3 is off.
    static float stepVolume(int step);

    static void setMusicVolume(float volume);
    static void setEffectVolume(float volume);

    static std::string getString(int n);  // "Sound/n.ogg"
};

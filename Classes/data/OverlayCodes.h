// Overlay codes: the one number the battle pushes its overlay scene with, and the only place
// that makes or reads one. A board's code is level × 100 + the board's kind (the New Year
// battle is level 0); an unlock gift's code is level × 100000 + the gift's code (SceneMessage.h),
// the level part only for the numbered levels 1..42.
#pragma once

enum OverlayKind : int {
    kPauseBoard = 0,     // the pause board
    kWinBoard = 1,       // the win board
    kLoseBoard = 2,      // the lose board
    kReviveBoard = 3,    // the revive offer, shown first when the house falls
    kSettingsBoard = 4,  // the settings board
    kNewYearBoard = 5,   // the New Year battle's result
    kGiftBoard = 100,    // the unlock gift (not one of the boards: the back key leaves it alone)
};

constexpr int boardCode(int level, int kind) { return level * 100 + kind; }
// The kind of a board code, 0..99 also for a negative code.
constexpr int boardKindOf(int code) { return code % 100 < 0 ? code % 100 + 100 : code % 100; }
constexpr int boardLevelOf(int code) { return code / 100; }

constexpr int giftOverlayCode(int level, int gift) { return gift + (level >= 1 && level <= 42 ? level * 100000 : 0); }
constexpr int giftLevelOf(int code) { return code / 100000; }
constexpr int giftCodeOf(int code) { return code % 100000; }

// The creature tables shared by every creature class: the species names, the balance values
// of each species, the growth factor of each level, the frame counts of the walkers and the
// heights of the five walking lanes. Species index 0..16: script characters '0'..'9' are
// species 0..9 and 'a'..'g' are species 10..16.
#pragma once

#include "Assert.h"

// Columns of monsterConfig.
enum MonsterColumn { kAttackPower = 1, kDefence = 2, kBaseHealth = 3, kCritResistance = 4, kSpeed = 5, kAttackPause = 6 };

enum Species {
    kCrocodile = 0, kTortoise = 1, kBear = 2, kOtter = 3, kMouse = 4, kTortoiseNoCrust = 5, kHedgehog = 6, kCan = 7,
    kOtterBoss = 8, kBoss = 9, kMosquito = 10, kInsect = 11, kFly = 12, kMosquitoBoss = 13, kBarrel = 14, kPiranha = 15,
    kNian = 16,
};

extern const char nameStr[17][20];
extern const int monsterConfig[17][7];
extern const float monsterGrowthData[43];  // by level 1..42; entry 0 is never used
extern const int crawlConfig[17][4];      // {attackFrames, walkFrames, deadFrames, 0}
extern const int track[5];                // lane heights, lane 0 farthest back
// Flyers, species 10..13 at row species − 10: {attackFrames, walkFrames, deathKind}.
extern const int wInsectConfig[4][3];

// Row `species` (0..16) of the creature table; any other row is a bug.
inline const int* monsterRow(int species) {
    MG_ASSERT(species >= 0 && species < 17);
    return monsterConfig[species];
}

// The species of a script character, or -1 for a character that names none.
int speciesOfCharacter(char c);

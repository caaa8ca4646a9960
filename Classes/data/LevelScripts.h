// LevelScripts is the constant data that drives every battle: for each of the 42 levels the
// wave scripts (one character per creature), the speed list (seconds by which a wave's
// creatures shorten their walk) and the gift tokens hidden in a wave. Row 0 of every table is
// empty and a row ends at its first "-1" (or -1 for speeds); level -1, the New Year battle,
// has its own short lists. The battle takes copies through GameData and never changes these.
#pragma once

namespace LevelScripts {

constexpr int kLevelRows = 43;   // row 0 unused, rows 1..42
constexpr int kMaxWaves = 20;    // a row holds at most 19 waves and its "-1"
constexpr int kLastLevel = 42;
constexpr int kNewYearWaves = 4;
constexpr int kNewYearSpeeds = 5;  // one more than its waves; the battle uses the first four

// Script characters: '0'..'9' walkers, 'a'..'d' flyers, 'e' a barrel (creates nothing),
// 'f' the piranha, 'g' the nian. Returns the species index 0..16, or -1 for any other byte.
int speciesOf(char c);

// True when the character makes a creature in a wave (every species except the barrel).
bool makesCreature(char c);

}  // namespace LevelScripts

extern const char* const battleListConfig[LevelScripts::kLevelRows][LevelScripts::kMaxWaves];
extern const float speedListConfig[LevelScripts::kLevelRows][LevelScripts::kMaxWaves];

// Gift tokens, indexed [level][wave]: "" for a wave without a gift, otherwise three-character
// tokens ("a09".."a11", "d12".."d28") that the wave's creatures carry.
extern const char* const giftListConfig[LevelScripts::kLevelRows][LevelScripts::kMaxWaves];

extern const char* const newYearBattleList[LevelScripts::kNewYearWaves];
extern const float newYearSpeedList[LevelScripts::kNewYearSpeeds];

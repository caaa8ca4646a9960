// The game's world for a benchmark: a scratch writable directory, the generated resources,
// recorded audio, the headless renderer, a first-start save and the four sheets. The battle
// benchmarks also share the step into level 42's last wave.
#pragma once

#include <functional>

class Game;

namespace bench {

// Opens the world once per process; later calls reuse it.
void openWorld();
// Takes the scenes down (the world stays open for the next benchmark).
void resetScenes();

// Level 42 stepped into its last wave until every walker of it is on the field; `each` runs
// after every step of that walk (to toughen the creatures as they arrive).
Game* level42LastWave(const std::function<void(Game*)>& each);

// Owns the frog guard, so that the next battle starts with its frog.
void ownFrog();
// Every creature and the main house all but unkillable (flyers included).
void makeTough(Game* g);
// Keeps three oil barrels burning on the field: each 0.4 s (the life of a ring of flames)
// the ones still standing burst among the creatures and three new ones are stood there.
void keepBarrelsBurning(Game* g, long step);

}  // namespace bench

// HitScore is how every creature class scores a hit and shows it: the gun damage with its
// critical roll, the number that floats above the creature (over "numbers.png") and the
// rising "critical.png" mark. Walkers, swimmers and flyers differ only in where they place
// the pictures and in the order of their steps, so the pieces are separate calls; each
// draws its random numbers in the order the caller makes the calls.
#pragma once

#include "Geometry.h"

namespace engine {
class Node;
}

class HitScore {
public:
    // The creature's child that holds its floating numbers and marks (a FloatAwayGroup).
    static constexpr int kFloatingTag = 8950;

    // Draws the critical roll for gun kind `kind` against `species`: critical when
    // lrand48() % 100 is at most the gun's critical rating over the species' resistance.
    static bool rollCritical(int kind, int species);
    // The health a gun hit takes from a creature of `species` at growth level `level`
    // (doubled when critical). The gun's upgrade level comes from the save record.
    static float gunDamage(int kind, int species, int level, bool critical);
    // Any other hit: the raw amount over the species' defence and the growth factor.
    static float rawDamage(float amount, int species, int level);

    // The number shown for a value: base + a random 0..base−1, with base = (int)(value ×
    // scale); a base of 0 or less is shown as it is.
    static int shownNumber(float value, float scale);

    // "critical.png" on `creature` at `at` + (0, lrand48() % 20): rises 50 in 0.5 s, fades
    // out in 0.3 s and is removed.
    static void showCritical(engine::Node* creature, engine::Vec2 at);
    // The number over "numbers.png" (42 × 56 cells from '0') at `at` + (0, lrand48() % 20),
    // risen and faded the same way.
    static void showNumber(engine::Node* creature, int value, engine::Vec2 at);

    // The growth factor of a creature level (levels outside 1..42 take the nearest end).
    static float growth(int level);
};

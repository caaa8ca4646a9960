// How a species becomes frames: the pose a frame shows, the frame set of a species, the walk
// cycle, and a small fixed-seed random source. Creatures stand on their bottom centre and
// face left, towards the house; each species file only says how its body looks in a given
// pose. The drawing parts are in CreatureShapes.h, the shock treatment in CreatureShock.h.
#pragma once

#include "Art.h"
#include "CreatureDice.h"
#include "CreatureShapes.h"
#include "CreatureShock.h"
#include "Paint.h"

#include <cairo.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace art::creature {

enum class Act { Walk, Attack, Dead, Shock, Attacked };

// One frame of a species: what it does and which frame of that action it is.
struct Pose {
    Act act = Act::Walk;
    int index = 0;
};

// "crocodile" + Walk 2 → "crocodile_Walk2.png".
std::string frameName(const std::string& species, const Pose& pose);

using SpeciesPainter = std::function<void(cairo_t* cr, const Pose& pose)>;

// Registers one frame per pose, all w × h, in `sheet`. Shock frames are drawn by the painter
// (with its startled body) and then lit up with the blue-white treatment of shockOverlay.
void registerFrames(Sheet sheet, const std::string& species, int w, int h, const std::vector<Pose>& poses,
                    const SpeciesPainter& paint);

// Shorthands for the usual frame sets.
std::vector<Pose> walks(int count);
std::vector<Pose> attacks(int first, int last);
std::vector<Pose> deads(int count);
std::vector<Pose> operator+(std::vector<Pose> a, const std::vector<Pose>& b);
const std::vector<Pose> shock = {{Act::Shock, 0}};

// The walk cycle: frame 0 and 2 are the two strides (swing +1 and −1), 1 and 3 the passing
// poses (swing 0) where the body rides highest. The battle plays 0, 1, 2, 1.
double walkSwing(int index);
double walkLift(int index);

}  // namespace art::creature

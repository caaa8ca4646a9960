// The characters of the screen pictures: the beaver ranger who guards the house and guides the
// player, its dragonfly friend, and the marsh's troublemakers as they appear on the title and
// the intro comic. Each is drawn around a given centre at a given size.
#pragma once

#include "ScreenKit.h"

namespace art::critters {

enum class BeaverPose { Wave, Point, Alarmed, Cheer };
// The beaver ranger standing, feet at (cx, feetY), `h` tall including the hat.
void beaver(cairo_t* cr, double cx, double feetY, double h, BeaverPose pose);
// A friendly dragonfly hovering, body centred on (cx, cy), `w` wide wing tip to wing tip.
void dragonfly(cairo_t* cr, double cx, double cy, double w);
// A mosquito facing left, body centred on (cx, cy), `w` wide.
void mosquito(cairo_t* cr, double cx, double cy, double w);
// A crocodile head lurking in the water, facing left; (cx, waterY) is the water line.
void crocodileHead(cairo_t* cr, double cx, double waterY, double w);
// A pair of eyes peering out of the dark, `w` wide.
void peekingEyes(cairo_t* cr, double cx, double cy, double w, double lookX);
// A frog sitting, `w` wide, seat at (cx, seatY).
void frog(cairo_t* cr, double cx, double seatY, double w);

}  // namespace art::critters

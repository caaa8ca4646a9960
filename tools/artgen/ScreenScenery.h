// Marsh scenery for the screen backgrounds: sky, clouds, tree lines, water, reeds, lily pads
// and the guarded house on its stilts. Coordinates are the picture's own, y down.
#pragma once

#include "ScreenKit.h"

namespace art::scenery {

// Sky gradient over the rectangle, with a warm glow near `horizonY`.
void sky(cairo_t* cr, double w, double horizonY, const Rgb& top, const Rgb& bottom);
void cloud(cairo_t* cr, double cx, double cy, double size, double alpha = 1);
// A row of rounded tree crowns standing on `baseY`.
void treeLine(cairo_t* cr, double x0, double x1, double baseY, double height, const Rgb& color, uint32_t seed);
// Marsh water from `topY` down to `bottomY` with light streaks.
void water(cairo_t* cr, double x0, double x1, double topY, double bottomY, uint32_t seed);
// A clump of reeds and cattails growing up from (x, baseY).
void reeds(cairo_t* cr, double x, double baseY, double height, int count, uint32_t seed, bool cattails = true);
void lilyPad(cairo_t* cr, double cx, double cy, double r, double notchDeg = 20, bool flower = false);
void grassTufts(cairo_t* cr, double x0, double x1, double baseY, double height, const Rgb& color, uint32_t seed);
void ripple(cairo_t* cr, double cx, double cy, double rx, double alpha = 0.6);

// The guarded house on stilts, fitted to a box whose bottom edge is where the stilts meet the
// water. `darkAttic` leaves the round attic window dark (someone peeks out of it on the title).
struct HouseLook {
    bool darkAttic = false;
    bool smoke = true;
};
void house(cairo_t* cr, double x, double y, double w, double h, const HouseLook& look = {});
// Where the attic window of `house` sits and how big it is, for the pictures that line up
// with it.
void atticWindow(double x, double y, double w, double h, double& cx, double& cy, double& r);

}  // namespace art::scenery

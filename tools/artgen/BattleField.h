// The battlefield pictures, split by piece: the background, the house, its defences and the
// plants and notes around it.
#pragma once

#include <cairo.h>

namespace art {

// The battle background, 960 × 640: sky, far shore, the marsh lanes and the bank on the left.
void drawBattleBackground(cairo_t* cr, double w, double h);
// The cabin, standing on its lower-left corner at the screen origin.
void drawHouse(cairo_t* cr, double w, double h);

// Defences, drawn in their own frames (placed by their centres around the house).
void drawWoodWall(cairo_t* cr, double w, double h);
void drawIronWall(cairo_t* cr, double w, double h);
void drawFenceFront(cairo_t* cr, double w, double h);
void drawFenceBack(cairo_t* cr, double w, double h);
void drawThornsFront(cairo_t* cr, double w, double h);
void drawThornsBack(cairo_t* cr, double w, double h);
// A mine lying in the shallows; `armed` 0..2 lights its lamp step by step.
void drawMine(cairo_t* cr, double w, double h, int armed);

}  // namespace art

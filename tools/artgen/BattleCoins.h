// The gold coin and the red bag, shared by the head-up display icons and the drops.
#pragma once

#include <cairo.h>

namespace art {

// A gold coin of radius r turned by `turn` radians about its vertical axis (0 = face on).
void drawCoin(cairo_t* cr, double cx, double cy, double r, double turn);
// The red lucky bag with its gold tie, filling a w × h box.
void drawBag(cairo_t* cr, double x, double y, double w, double h);

}  // namespace art

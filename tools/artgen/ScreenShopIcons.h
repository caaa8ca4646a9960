// Icons of the shop's tabs and bundles, made of the battle's own guns and items.
#pragma once

#include <cairo.h>

namespace art::icons {

// A gun (by index, as the battle draws it) centred on (cx, cy), `len` long, turned by `angleDeg`.
void gunAt(cairo_t* cr, int gun, double cx, double cy, double len, double angleDeg);
void shield(cairo_t* cr, double cx, double cy, double h);
void plankWall(cairo_t* cr, double x, double y, double w, double h);

// Tab icons, each filling a w × h picture (they are also the bundle pictures of the shop list).
void weaponsTab(cairo_t* cr, double w, double h);
void itemsTab(cairo_t* cr, double w, double h);
void defencesTab(cairo_t* cr, double w, double h);
void bundlesTab(cairo_t* cr, double w, double h);
// Two coins and "x2": the double-coin bundle.
void doubleCoins(cairo_t* cr, double w, double h);

}  // namespace art::icons

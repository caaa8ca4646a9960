// The New Year reward round's own picture: the glowing slash trail of the demonstration
// hand. It is stretched along x to reach the hand, so it is drawn as one even streak that
// narrows towards both ends.
#include "CreatureFamilies.h"
#include "CreatureKit.h"

namespace art::creature {

namespace {

void streak(cairo_t* cr, double w, double h, double thick, const Rgb& colour, double alpha) {
    double cy = h / 2;
    cairo_move_to(cr, 1, cy);
    cairo_curve_to(cr, w * 0.25, cy - thick, w * 0.75, cy - thick, w - 1, cy);
    cairo_curve_to(cr, w * 0.75, cy + thick, w * 0.25, cy + thick, 1, cy);
    cairo_close_path(cr);
    setColor(cr, colour, alpha);
    cairo_fill(cr);
}

}  // namespace

void registerNewYearRound() {
    beginFamily("creatures-newyear");
    // Same edge and centre colours as the finger's own trail: orange-yellow rim, white core.
    frame(Sheet::NewYear, "finger_line.png", 128, 24, [](cairo_t* cr, double w, double h) {
        streak(cr, w, h, h * 0.62, hex(0xffc800), 0.55);
        streak(cr, w, h, h * 0.42, hex(0xffff00), 0.9);
        streak(cr, w, h, h * 0.2, pal::white, 1);
    });
}

}  // namespace art::creature

// The guarded marsh house: a plank cabin with a gable roof, a round attic window, a porch deck
// and stilts. Drawn in a 200 × 260 local box and scaled to the requested one.
#include "ScreenScenery.h"

#include <cmath>

namespace art::scenery {

namespace {

// Paints a cabin on stilts in a fixed local box of kW by kH and stretches it to the size the
// caller asks for. house sets up that transform once, so the part functions use plain local
// numbers and have to be called inside it. Their order in house is the depth order: the walls
// cover the back of the deck, the roof covers the chimney's foot, and window and door go on last.
// atticWindow repeats the same mapping without drawing, for callers that need the round window's
// place.
constexpr double kW = 200, kH = 260;
// Shared by atticWindowPane, which draws the window, and atticWindow, which reports it, so both
// move together when these change.
constexpr double kAtticX = 100, kAtticY = 66, kAtticR = 20;

void stilts(cairo_t* cr) {
    for (double x : {38.0, 78.0, 122.0, 162.0}) {
        cairo_rectangle(cr, x - 5, 176, 10, 84);
        kit::fillOutlinedGradient(cr, pal::woodDark.lighter(0.1), pal::woodDark.darker(0.3), 2);
    }
    // Naming std::pair in the first element fixes the list's type, and the second pair of braces
    // converts to it.
    for (auto [a, b] : {std::pair{38.0, 78.0}, {122.0, 162.0}}) {
        cairo_move_to(cr, a, 186);
        cairo_line_to(cr, b, 232);
        cairo_move_to(cr, b, 186);
        cairo_line_to(cr, a, 232);
        kit::strokeLine(cr, 5, pal::outline);
        cairo_move_to(cr, a, 186);
        cairo_line_to(cr, b, 232);
        cairo_move_to(cr, b, 186);
        cairo_line_to(cr, a, 232);
        kit::strokeLine(cr, 2.5, pal::woodDark);
    }
}

void walls(cairo_t* cr) {
    kit::woodPlanks(cr, 28, 90, 144, 82, 2, false, 8, pal::wood, 31);
    // Gable above the walls.
    cairo_save(cr);
    // The planks fill a rectangle, and this clip cuts them to the gable. The triangle is built
    // again after the restore because cairo_clip uses up the path, and stroking under the clip
    // would lose the outer half of the line.
    polygon(cr, {{28, 96}, {100, 30}, {172, 96}});
    cairo_clip(cr);
    kit::woodPlanks(cr, 28, 28, 144, 70, 0, false, 8, pal::wood.lighter(0.08), 32);
    cairo_restore(cr);
    polygon(cr, {{28, 96}, {100, 30}, {172, 96}});
    kit::strokeLine(cr, 2.5);
}

void roof(cairo_t* cr) {
    const Rgb tile = hex(0xb4472f);
    for (int side : {-1, 1}) {
        polygon(cr, {{100, 12}, {100 + side * 98, 104}, {100 + side * 86, 114}, {100, 34}});
        kit::fillOutlinedGradient(cr, tile.lighter(0.25), tile.darker(0.15), 3);
        // Shingle rows.
        for (int row = 1; row < 5; ++row) {
            // The divisor is a double on purpose, as whole-number division would give 0 for these
            // rows. Row 1 has t 0.2 and on the right runs from (102, 18.4) to (120.8, 32.4); lower
            // rows get longer and steeper.
            double t = row / 5.0;
            cairo_move_to(cr, 100 + side * 2, 14 + t * 22);
            cairo_line_to(cr, 100 + side * (2 + t * 94), 14 + t * 92);
            kit::strokeLine(cr, 1.5, tile.darker(0.4), 0.6);
        }
    }
    // Ridge cap.
    ellipse(cr, 100, 16, 8, 6);
    kit::fillOutlinedGradient(cr, pal::woodDark.lighter(0.2), pal::woodDark, 2);
}

void chimney(cairo_t* cr, bool smoke) {
    if (smoke) {
        // The highest puff is centred at y -10, so smoke rises about 19 units above the local box
        // and needs room over the house.
        const double puffs[][3] = {{150, 14, 7}, {158, 2, 9}, {170, -10, 11}};
        for (auto& p : puffs) {
            ellipse(cr, p[0], p[1], p[2], p[2] * 0.85);
            setColor(cr, pal::white, 0.55);
            cairo_fill(cr);
        }
    }
    // The foot at y 64 is meant to be overlapped: the roof's upper edge passes from about y 48 to
    // 65 across this width, and roof paints over what lies below it.
    cairo_rectangle(cr, 138, 28, 18, 36);
    kit::fillOutlinedGradient(cr, pal::stone.lighter(0.2), pal::stone.darker(0.2), 2.5);
    cairo_rectangle(cr, 135, 24, 24, 7);
    kit::fillOutlinedGradient(cr, pal::stone.lighter(0.3), pal::stone.darker(0.1), 2.5);
}

void atticWindowPane(cairo_t* cr, bool dark) {
    ellipse(cr, kAtticX, kAtticY, kAtticR + 4, kAtticR + 4);
    kit::fillOutlinedGradient(cr, pal::woodDark.lighter(0.3), pal::woodDark, 2.5);
    ellipse(cr, kAtticX, kAtticY, kAtticR, kAtticR);
    if (dark) {
        cairo_pattern_t* g = cairo_pattern_create_radial(kAtticX, kAtticY + 4, 2, kAtticX, kAtticY, kAtticR);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.16, 0.1, 0.07);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.05, 0.03, 0.02);
        cairo_set_source(cr, g);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
        kit::strokeLine(cr, 2);
        // The dark window ends here and gets no glazing bars.
        return;
    }
    kit::fillGradient(cr, pal::yellow.lighter(0.4), pal::orange);
    kit::strokeLine(cr, 2);
    cairo_move_to(cr, kAtticX - kAtticR, kAtticY);
    cairo_line_to(cr, kAtticX + kAtticR, kAtticY);
    cairo_move_to(cr, kAtticX, kAtticY - kAtticR);
    cairo_line_to(cr, kAtticX, kAtticY + kAtticR);
    kit::strokeLine(cr, 3.5, pal::woodDark);
}

void frontDetails(cairo_t* cr) {
    // Door with a round top.
    cairo_move_to(cr, 44, 170);
    cairo_line_to(cr, 44, 130);
    // With y pointing down, the angles from pi to two pi go over the top, from the left jamb at x
    // 44 to the right one at x 74.
    cairo_arc(cr, 59, 130, 15, M_PI, 2 * M_PI);
    cairo_line_to(cr, 74, 170);
    cairo_close_path(cr);
    kit::fillOutlinedGradient(cr, pal::woodDark.lighter(0.15), pal::woodDark.darker(0.2), 2.5);
    ellipse(cr, 68, 148, 2.5, 2.5);
    kit::fillOutlinedGradient(cr, pal::gold.lighter(0.3), pal::gold, 1);
    // Lit window with shutters.
    for (double sx : {96.0, 148.0}) {
        cairo_rectangle(cr, sx, 108, 8, 34);
        kit::fillOutlinedGradient(cr, pal::grass.darker(0.2), pal::marshDeep, 2);
    }
    cairo_rectangle(cr, 104, 108, 44, 34);
    kit::fillOutlinedGradient(cr, pal::yellow.lighter(0.35), pal::orange, 2.5);
    cairo_move_to(cr, 126, 108);
    cairo_line_to(cr, 126, 142);
    cairo_move_to(cr, 104, 125);
    cairo_line_to(cr, 148, 125);
    kit::strokeLine(cr, 3, pal::woodDark);
    cairo_rectangle(cr, 100, 142, 52, 6);
    kit::fillOutlinedGradient(cr, pal::wood.lighter(0.2), pal::woodDark, 2);
    // A flower box under the window.
    for (int i = 0; i < 4; ++i) {
        ellipse(cr, 108 + i * 12, 140, 4, 3.5);
        kit::fillOutlinedGradient(cr, i % 2 ? pal::red.lighter(0.3) : pal::yellow, pal::orange, 1);
    }
}

void deck(cairo_t* cr) {
    kit::woodPlanks(cr, 6, 168, 188, 14, 3, true, 1, pal::woodDark.lighter(0.2), 33);
    // Railing on the porch's right.
    for (double x : {176.0, 190.0}) {
        cairo_rectangle(cr, x - 2.5, 146, 5, 24);
        kit::fillOutlinedGradient(cr, pal::wood, pal::woodDark, 1.5);
    }
    cairo_rectangle(cr, 172, 146, 22, 4);
    kit::fillOutlinedGradient(cr, pal::wood, pal::woodDark, 1.5);
}

}  // namespace

void atticWindow(double x, double y, double w, double h, double& cx, double& cy, double& r) {
    cx = x + kAtticX * w / kW;
    cy = y + kAtticY * h / kH;
    // Scaled by width alone, so it describes a true circle only if the box keeps the 200 to 260
    // ratio. A 140 by 182 box at the origin gives centre (70, 46.2) and radius 14.
    r = kAtticR * w / kW;
}

void house(cairo_t* cr, double x, double y, double w, double h, const HouseLook& look) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / kW, h / kH);
    stilts(cr);
    deck(cr);
    walls(cr);
    chimney(cr, look.smoke);
    roof(cr);
    atticWindowPane(cr, look.darkAttic);
    frontDetails(cr);
    cairo_restore(cr);
}

}  // namespace art::scenery

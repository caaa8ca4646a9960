// The stage map's scenery: the background tile (repeated every 960 px, every second one
// mirrored), the foreground tile in front of the path, and the house where the path starts.
#include "ScreenMap.h"

#include "ScreenScenery.h"

namespace art::map {

namespace sc = scenery;

namespace {

void islet(cairo_t* cr, double cx, double cy, double rx, uint32_t seed) {
    ellipse(cr, cx, cy + 4, rx * 1.05, rx * 0.22);
    setColor(cr, pal::marshDeep.darker(0.2), 0.35);
    cairo_fill(cr);
    ellipse(cr, cx, cy, rx, rx * 0.2);
    kit::fillOutlinedGradient(cr, pal::grass.lighter(0.1), pal::marsh.darker(0.1), 2.5);
    sc::grassTufts(cr, cx - rx * 0.8, cx + rx * 0.8, cy, rx * 0.18, pal::grass.darker(0.1), seed);
}

void drawBackground(cairo_t* cr, double w, double h) {
    sc::sky(cr, w, 180, hex(0x74c2ea), hex(0xe9f3d2));
    sc::cloud(cr, 180, 60, 120, 0.9);
    sc::cloud(cr, 560, 40, 90, 0.75);
    sc::cloud(cr, 840, 90, 70, 0.7);
    sc::treeLine(cr, 0, w, 178, 90, hex(0x8bb29a), 101);
    sc::treeLine(cr, 0, w, 182, 56, hex(0x5b8a68), 102);
    sc::water(cr, 0, w, 178, h, 103);
    islet(cr, 300, 200, 90, 104);
    islet(cr, 760, 206, 70, 105);
    kit::Dice dice(106);
    for (int i = 0; i < 16; ++i) {
        double x = dice.range(20, w - 20), y = dice.range(230, h - 40);
        double r = 14 + 20 * (y - 200) / h;
        sc::lilyPad(cr, x, y, r, dice.range(10, 40), i % 5 == 0);
    }
    for (int i = 0; i < 8; ++i) sc::ripple(cr, dice.range(40, w - 40), dice.range(240, h - 30), dice.range(20, 40), 0.25);
    sc::reeds(cr, 80, 196, 60, 6, 107);
    sc::reeds(cr, 520, 194, 50, 5, 108);
    sc::reeds(cr, 900, 198, 64, 6, 109);
    islet(cr, 520, 610, 120, 110);
}

void drawForeground(cairo_t* cr, double w, double h) {
    // Low enough to leave the creature markers by the lower buttons (y 221 from the bottom)
    // uncovered.
    sc::reeds(cr, 60, h + 6, 150, 9, 121);
    sc::reeds(cr, 470, h + 6, 110, 7, 122);
    sc::reeds(cr, 880, h + 6, 160, 9, 123);
    sc::lilyPad(cr, 250, h - 20, 40, 20, true);
    sc::lilyPad(cr, 690, h - 14, 46, 25);
    cairo_move_to(cr, 0, h - 18);
    for (double x = 0; x <= w; x += 60) cairo_curve_to(cr, x + 15, h - 30, x + 45, h - 30, x + 60, h - 18);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    kit::fillGradient(cr, pal::grass.darker(0.1), pal::marshDeep);
    cairo_new_path(cr);
    sc::grassTufts(cr, 0, w, h - 16, 30, pal::grass, 124);
}

void drawHouse(cairo_t* cr, double w, double h) {
    // A jetty runs from the porch towards the first stones of the path.
    kit::woodPlanks(cr, 150, h - 140, w - 152, 14, 3, true, 1, pal::woodDark.lighter(0.2), 131);
    for (double x : {176.0, w - 10}) {
        cairo_rectangle(cr, x - 4, h - 128, 8, 76);
        kit::fillOutlinedGradient(cr, pal::woodDark, pal::woodDark.darker(0.3), 2);
    }
    kit::groundShadow(cr, 95, h - 40, 100, 14, 0.35);
    sc::house(cr, 4, h - 300, 190, 247);
    sc::ripple(cr, 60, h - 48, 26, 0.4);
    sc::ripple(cr, 150, h - 46, 26, 0.4);
    sc::reeds(cr, 14, h - 36, 70, 5, 132);
}

}  // namespace

void registerBackdrop() {
    both(Sheet::Stage, "SelectLevel_Ep1.jpg", 960, 640, drawBackground);
    frame(Sheet::Stage, "SelectLevel_Fg.png", 960, 640, drawForeground);
    frame(Sheet::Stage, "SelectLevel_House.png", 230, 330, drawHouse);
}

}  // namespace art::map

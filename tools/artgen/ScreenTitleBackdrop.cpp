// The title page's backdrop: the background picture (shown at 10/7 to fill the screen), the
// waving foreground of water and reeds, and the grassy strip along the bottom edge.
#include "ScreenTitle.h"

#include "ScreenScenery.h"

#include <algorithm>
#include <cmath>

namespace art::title {

namespace sc = scenery;

namespace {

// The lurking thicket in the far woods: a dark hollow where the title's eyes look out.
void thicket(cairo_t* cr, double cx, double cy) {
    const Rgb leaf = hex(0x345c3a);
    kit::Dice dice(7);
    // A leafy mound: overlapping crowns, darker towards the ground.
    for (int i = 0; i < 22; ++i) {
        double a = dice.range(M_PI * 0.95, M_PI * 2.05);
        double r = dice.range(26, 40);
        double bx = cx + std::cos(a) * dice.range(60, 95), by = cy + 18 + std::sin(a) * dice.range(55, 80);
        ellipse(cr, bx, std::min(by, 372.0), r, r * 0.85);
        kit::fillOutlinedGradient(cr, leaf.lighter(0.25), leaf.darker(0.15), 2.5);
    }
    ellipse(cr, cx, cy + 42, 112, 58);
    kit::fillOutlinedGradient(cr, leaf.darker(0.05), leaf.darker(0.3), 2.5);
    // The hollow itself.
    ellipse(cr, cx, cy + 4, 48, 42);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 5, cx, cy + 4, 48);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.02, 0.04, 0.03);
    cairo_pattern_add_color_stop_rgb(g, 0.75, 0.05, 0.09, 0.07);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.1, 0.17, 0.12);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    kit::strokeLine(cr, 3);
    // Pointed leaves drooping over the rim.
    for (int i = 0; i < 7; ++i) {
        double lx = cx - 42 + i * 14, ly = cy - 36 + std::abs(i - 3) * 4.5;
        double len = dice.range(14, 22);
        cairo_move_to(cr, lx - 7, ly - 4);
        cairo_curve_to(cr, lx - 6, ly + len * 0.6, lx - 1, ly + len, lx + 1, ly + len);
        cairo_curve_to(cr, lx + 3, ly + len * 0.6, lx + 7, ly, lx + 7, ly - 4);
        cairo_close_path(cr);
        kit::fillOutlinedGradient(cr, leaf.lighter(0.35), leaf, 1.5);
    }
    for (int i = 0; i < 5; ++i) {
        double bx = cx - 80 + i * 40;
        ellipse(cr, bx, 380 + (i % 2) * 6, 34, 16);
        kit::fillOutlinedGradient(cr, leaf.lighter(0.1), leaf.darker(0.25), 2.5);
    }
}

// The post in the water that the start sign hangs on (the sign's hinge is at (580, 455)).
void signPost(cairo_t* cr) {
    sc::ripple(cr, 582, 600, 34, 0.5);
    cairo_rectangle(cr, 570, 420, 24, 184);
    kit::fillOutlinedGradient(cr, pal::woodDark.lighter(0.25), pal::woodDark.darker(0.2), 3);
    ellipse(cr, 582, 420, 12, 5);
    kit::fillOutlinedGradient(cr, pal::wood.lighter(0.3), pal::wood, 2.5);
    for (double y : {446.0, 464.0}) {
        cairo_move_to(cr, 568, y);
        cairo_line_to(cr, 596, y + 6);
        kit::strokeLine(cr, 5, pal::outline);
        cairo_move_to(cr, 568, y);
        cairo_line_to(cr, 596, y + 6);
        kit::strokeLine(cr, 3, pal::paperDark);
    }
}

void willow(cairo_t* cr) {
    const Rgb leaf = hex(0x4f8a46);
    cairo_move_to(cr, 0, 380);
    cairo_curve_to(cr, 30, 300, 20, 150, 60, 60);
    cairo_line_to(cr, 110, 70);
    cairo_curve_to(cr, 80, 160, 90, 300, 120, 390);
    cairo_close_path(cr);
    kit::fillOutlinedGradient(cr, pal::woodDark.lighter(0.2), pal::woodDark.darker(0.3), 3);
    kit::Dice dice(11);
    for (int i = 0; i < 16; ++i) {
        double x = dice.range(-20, 230), y = dice.range(-20, 120), r = dice.range(40, 70);
        ellipse(cr, x, y, r, r * 0.8);
        kit::fillOutlinedGradient(cr, leaf.lighter(0.25), leaf.darker(0.2), 3);
    }
    // Hanging strands of moss.
    for (int i = 0; i < 14; ++i) {
        double x = dice.range(0, 230), len = dice.range(60, 160);
        cairo_move_to(cr, x, 80);
        cairo_curve_to(cr, x - 6, 80 + len * 0.5, x + 6, 80 + len * 0.7, x, 80 + len);
        kit::strokeLine(cr, 5, leaf.darker(0.1), 0.85);
    }
}

void drawBackground(cairo_t* cr) {
    sc::sky(cr, 960, 395, hex(0x62b8e8), hex(0xfbe6b0));
    sc::cloud(cr, 380, 90, 150, 0.95);
    sc::cloud(cr, 620, 60, 110, 0.8);
    sc::cloud(cr, 90, 200, 90, 0.7);
    sc::treeLine(cr, 0, 960, 395, 120, hex(0x7fa88a), 3);
    sc::treeLine(cr, 0, 960, 400, 80, hex(0x4f7f5e), 4);
    thicket(cr, 457, 301);
    sc::water(cr, 0, 960, 392, 640, 5);
    sc::reeds(cr, 360, 404, 60, 7, 21);
    sc::reeds(cr, 640, 402, 70, 8, 22);
    sc::reeds(cr, 920, 404, 60, 6, 23);
    sc::lilyPad(cr, 420, 470, 40);
    sc::lilyPad(cr, 700, 520, 48, 25, true);
    sc::lilyPad(cr, 330, 560, 34, 15);
    willow(cr);
    // The house on its stilts, left of the scene.
    kit::groundShadow(cr, 165, 566, 150, 18, 0.35);
    sc::house(cr, 30, 206, 270, 351);
    sc::ripple(cr, 100, 566, 30, 0.45);
    sc::ripple(cr, 240, 570, 30, 0.45);
    signPost(cr);
}

// Foreground in the picture's own pixels (shown at 0.94 with its centre at (482, 130)).
void drawForeground(cairo_t* cr, double w, double h) {
    // A band of near water along the bottom, fading in from above.
    cairo_rectangle(cr, 0, h - 96, w, 96);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, h - 96, 0, h);
    cairo_pattern_add_color_stop_rgba(g, 0, pal::marsh.r, pal::marsh.g, pal::marsh.b, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.35, pal::marsh.r, pal::marsh.g, pal::marsh.b, 0.75);
    cairo_pattern_add_color_stop_rgba(g, 1, pal::marshDeep.r, pal::marshDeep.g, pal::marshDeep.b, 0.95);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    kit::Dice dice(9);
    for (int i = 0; i < 40; ++i) {
        double x = dice.range(0, w), y = dice.range(h - 60, h);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + dice.range(20, 60), y);
        kit::strokeLine(cr, 2, pal::white, 0.25);
    }
    sc::lilyPad(cr, 250, h - 40, 46, 20, true);
    sc::lilyPad(cr, 470, h - 22, 40);
    sc::lilyPad(cr, 760, h - 36, 52, 30);
    // Reed clumps framing both sides.
    sc::reeds(cr, 40, h - 20, 250, 9, 41);
    sc::reeds(cr, 120, h - 30, 150, 6, 42);
    sc::reeds(cr, 990, h - 20, 270, 10, 43);
    sc::reeds(cr, 900, h - 28, 160, 6, 44);
    sc::reeds(cr, 620, h - 26, 70, 5, 45, false);
}

void drawBottomStrip(cairo_t* cr, double w, double h) {
    const Rgb bank = hex(0x4d7a34);
    cairo_move_to(cr, 0, h * 0.35);
    for (double x = 0; x <= w; x += 40) cairo_curve_to(cr, x + 10, h * 0.2, x + 30, h * 0.2, x + 40, h * 0.35);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    kit::fillGradient(cr, bank.lighter(0.15), pal::mud.darker(0.3));
    cairo_new_path(cr);
    sc::grassTufts(cr, 0, w, h * 0.4, h * 0.55, pal::grass, 13);
    kit::Dice dice(14);
    for (int i = 0; i < 14; ++i) {
        double x = dice.range(10, w - 10), y = dice.range(h * 0.35, h * 0.6);
        ellipse(cr, x, y, 2.5, 2.5);
        setColor(cr, i % 2 ? pal::yellow : pal::white);
        cairo_fill(cr);
    }
}

}  // namespace

void registerBackdrop() {
    // 672 × 448 shown at 10/7: drawn in screen units and scaled down.
    file("pageBg.jpg", 672, 448, [](cairo_t* cr, double w, double) {
        cairo_scale(cr, w / 960, w / 960);
        drawBackground(cr);
    });
    file("MainMenuFg.png", 1030, 290, drawForeground);
    frame(Sheet::Game, "pageButtom.png", 640, 28, drawBottomStrip);
}

}  // namespace art::title

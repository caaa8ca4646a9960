// The win and lose headings of the result boards. Each is a pair drawn at nearly the same
// place on the board: a back picture (light or storm) centred at (322, 446) and a front
// picture centred at (324, 458). The win board writes its level (or the New Year battle's
// name) at (227, 511), turned 6.71° anticlockwise, so the front picture carries a blank
// plaque there.
#include "ScreenOverlays.h"

#include "ScreenCritters.h"
#include "ScreenKit.h"

#include <cmath>

namespace art::overlays {

namespace {

constexpr double kFrontW = 460, kFrontH = 190;
// The level label's place in the front picture: (227, 511) on the board, less the picture's
// lower left corner (324 - 230, 458 - 95), turned into y-down.
constexpr double kPlaqueX = 227 - (324 - kFrontW / 2);
constexpr double kPlaqueY = kFrontH - (511 - (458 - kFrontH / 2));
constexpr double kPlaqueTurn = -6.71 * M_PI / 180;

void winBack(cairo_t* cr, double w, double h) {
    // Squeezed to the picture's height so the light fades out before its edges.
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.55);
    cairo_scale(cr, 1, h / w * 0.9);
    kit::glow(cr, 0, 0, w * 0.48, pal::yellow, 0.6);
    kit::rays(cr, 0, 0, 30, w * 0.5, 18, pal::yellow.lighter(0.3), 0.85);
    cairo_restore(cr);
    kit::Dice dice(801);
    for (int i = 0; i < 14; ++i) {
        double x = dice.range(20, w - 20), y = dice.range(10, h - 20);
        star(cr, x, y, dice.range(5, 11), 3, 5);
        kit::fillOutlinedGradient(cr, pal::yellow.lighter(0.4), pal::gold, 1.5);
    }
}

void plaque(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, kPlaqueX, kPlaqueY);
    cairo_rotate(cr, kPlaqueTurn);
    roundedRect(cr, -124, -30, 248, 60, 14);
    kit::fillOutlinedGradient(cr, pal::paper.lighter(0.5), pal::paper, 3.5);
    roundedRect(cr, -116, -23, 232, 46, 10);
    kit::strokeLine(cr, 2, pal::paperDark);
    cairo_restore(cr);
}

void winFront(cairo_t* cr, double w, double) {
    plaque(cr);
    kit::Lettering style;
    style.size = 70;
    style.top = pal::yellow.lighter(0.4);
    style.bottom = pal::orange;
    style.outline = 6;
    style.maxWidth = w - 140;
    kit::letters(cr, "VICTORY!", w / 2 + 40, 126, style);
    for (int i = 0; i < 3; ++i) {
        star(cr, w - 90 + i * 32, 40 - (i == 1 ? 12 : 0), 16, 7, 5);
        kit::fillOutlinedGradient(cr, pal::yellow.lighter(0.4), pal::gold, 2.5);
    }
}

void loseBack(cairo_t* cr, double w, double h) {
    const Rgb storm = hex(0x5d6470);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.55);
    cairo_scale(cr, 1, h / w * 0.9);
    kit::glow(cr, 0, 0, w * 0.48, storm, 0.45);
    cairo_restore(cr);
    const double puffs[][3] = {{0.22, 0.38, 52}, {0.4, 0.26, 64}, {0.6, 0.3, 58}, {0.78, 0.42, 48}, {0.5, 0.48, 60}};
    for (auto& p : puffs) {
        ellipse(cr, w * p[0], h * p[1], p[2], p[2] * 0.75);
        kit::fillOutlinedGradient(cr, storm.lighter(0.35), storm.darker(0.1), 3);
    }
    kit::bolt(cr, w * 0.3, h * 0.72, 60, pal::yellow);
    kit::bolt(cr, w * 0.72, h * 0.76, 48, pal::yellow);
    for (int i = 0; i < 10; ++i) {
        double x = w * 0.18 + i * w * 0.07;
        cairo_move_to(cr, x, h * 0.68);
        cairo_line_to(cr, x - 6, h * 0.68 + 18);
        kit::strokeLine(cr, 3, pal::ice, 0.8);
    }
}

void loseFront(cairo_t* cr, double w, double h) {
    // The alarmed guard beside the word.
    critters::beaver(cr, 70, h - 12, 110, critters::BeaverPose::Alarmed);
    kit::Lettering style;
    style.size = 74;
    style.top = hex(0xff9a80);
    style.bottom = pal::red.darker(0.25);
    style.outline = 6;
    style.maxWidth = w - 170;
    kit::letters(cr, "DEFEAT", w / 2 + 60, 120, style);
    kit::Lettering small = style;
    small.size = 28;
    small.top = pal::white;
    small.bottom = pal::paper;
    small.outline = 3.5;
    kit::letters(cr, "The house fell...", w / 2 + 60, 172, small);
}

}  // namespace

void registerResults() {
    frame(Sheet::Game, "EndGameTable21.png", 520, 200, winBack);
    frame(Sheet::Game, "EndGameTable22.png", int(kFrontW), int(kFrontH), winFront);
    frame(Sheet::Game, "EndGameTable12.png", 520, 200, loseBack);
    frame(Sheet::Game, "EndGameTable13.png", int(kFrontW), int(kFrontH), loseFront);
}

}  // namespace art::overlays

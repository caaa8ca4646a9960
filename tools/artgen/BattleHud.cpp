// The head-up display along the top of the battle: coin and bag counters' icons, the pause
// button, the house health bar and the wave bar with its marker.
//
// Bar geometry: the health bar frame is drawn at horizontal scale 0.85 with its left edge at
// 253 − half its width, and the fill ("barGreen.png", 20 px wide) runs from x 64 to 384 at
// scale 16. With a 400 px frame that is local x 13..389 of the frame; the loading screen puts
// the same frame at scale 1 with the fill at local x 6..392. The trough spans 7..393 to hold
// both. The wave bar frame is centred at 789 and its fill grows left from 931 to at most 645,
// i.e. local x 8..294 of a 304 px frame.
#include "Art.h"
#include "BattleArt.h"
#include "BattleCoins.h"
#include "BattleShapes.h"

#include <cmath>

namespace art {

namespace {
const Rgb trough = hex(0x2a1c12);
const Rgb barFill = hex(0x9be03a);  // keeps a strong red channel: the wave bar tints it red
const Rgb crocGreen = hex(0x5fa040);

void barFrame(cairo_t* cr, double w, double h, double innerLeft, double innerRight) {
    double inset = 6;
    roundedRect(cr, 1.5, 1.5, w - 3, h - 3, (h - 3) / 2);
    fillOutlined(cr, pal::wood, 3);
    roundedRect(cr, innerLeft, inset, innerRight - innerLeft, h - 2 * inset, (h - 2 * inset) / 2);
    setColor(cr, trough);
    cairo_fill_preserve(cr);
    outlineStroke(cr, 1.5);
    // a lighter lip along the top of the wood
    cairo_move_to(cr, h / 2, 4);
    cairo_line_to(cr, w - h / 2, 4);
    setColor(cr, pal::white, 0.35);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void barSlice(cairo_t* cr, double w, double h) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    Rgb top = barFill.lighter(0.55), bottom = barFill.darker(0.3);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 0.45, barFill.r, barFill.g, barFill.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // gloss band; the slice is stretched sideways, so it stays a straight stripe
    cairo_rectangle(cr, 0, h * 0.18, w, h * 0.16);
    setColor(cr, pal::white, 0.55);
    cairo_fill(cr);
}

void waveMarker(cairo_t* cr, double w, double h) {
    // a little crocodile head looking left, towards the house
    double cx = w / 2, cy = h / 2;
    cairo_move_to(cr, 3, cy + 2);
    cairo_curve_to(cr, 3, cy - 6, cx - 6, cy - 8, cx, cy - 10);
    cairo_curve_to(cr, cx + 8, cy - 15, w - 3, cy - 10, w - 3, cy + 1);
    cairo_curve_to(cr, w - 3, cy + 11, cx + 4, cy + 12, cx - 2, cy + 9);
    cairo_curve_to(cr, cx - 8, cy + 9, 3, cy + 10, 3, cy + 2);
    cairo_close_path(cr);
    fillOutlined(cr, crocGreen, 2.2);
    // teeth along the jaw
    for (int i = 0; i < 4; ++i) {
        double x = 6 + i * 4;
        polygon(cr, {{x, cy + 3}, {x + 3, cy + 3}, {x + 1.5, cy + 6.5}});
        fillFlatOutlined(cr, pal::white, 1);
    }
    eye(cr, cx + 3, cy - 8, 4.5, -0.7, 0);
    ellipse(cr, 7, cy - 3, 1.4, 1.2);
    setColor(cr, pal::outline);
    cairo_fill(cr);
}

void pauseButton(cairo_t* cr, double w, double h) {
    double cx = w / 2, cy = h / 2, r = w / 2 - 2.5;
    ellipse(cr, cx, cy + 2, r, r);
    setColor(cr, pal::orange.darker(0.45));
    cairo_fill(cr);
    ellipse(cr, cx, cy, r, r);
    fillOutlined(cr, pal::orange, 3);
    ellipse(cr, cx, cy - r * 0.45, r * 0.6, r * 0.3);
    setColor(cr, pal::white, 0.35);
    cairo_fill(cr);
    for (double dx : {-r * 0.3, r * 0.3}) {
        roundedRect(cr, cx + dx - r * 0.14, cy - r * 0.42, r * 0.28, r * 0.84, r * 0.08);
        fillFlatOutlined(cr, pal::paper, 2);
    }
}
}  // namespace

void registerHud() {
    beginFamily("hud");
    frame(Sheet::Game, "CoinIcon.png", 44, 44, [](cairo_t* cr, double w, double h) {
        drawCoin(cr, w / 2, h / 2, w / 2 - 3, 0);
    });
    frame(Sheet::Game, "reds.png", 52, 60, [](cairo_t* cr, double w, double h) { drawBag(cr, 2, 2, w - 4, h - 4); });
    frame(Sheet::Game, "PauseButton.png", 54, 54, pauseButton);
    both(Sheet::Game, "EnergyBars3.png", 400, 34, [](cairo_t* cr, double w, double h) { barFrame(cr, w, h, 7, 393); });
    both(Sheet::Game, "barGreen.png", 20, 20, barSlice);
    frame(Sheet::Game, "EnergyBars2.png", 304, 34, [](cairo_t* cr, double w, double h) { barFrame(cr, w, h, 7, 295); });
    frame(Sheet::Game, "EnergyBars1.png", 36, 32, waveMarker);
}

}  // namespace art

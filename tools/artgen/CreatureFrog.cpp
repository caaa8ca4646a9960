// The frog that guards the house roof and snatches flyers: sitting, snapping, and its long
// sticky tongue. It faces right, towards the creatures; the tongue's root is at (38, 32)
// from its bottom-left corner, in its mouth.
#include "CreatureFamilies.h"
#include "CreatureKit.h"

#include <cmath>

namespace art::creature {

namespace {

const Rgb green = hex(0x6fbf3f);
const Rgb belly = hex(0xe8e8a0);
const Rgb tonguePink = hex(0xe86a7a);
constexpr double kW = 64, kH = 60;
constexpr double kMouthY = kH - 32;

void frog(cairo_t* cr, bool snapping) {
    // Back leg folded at the rear (left), front feet under the chin.
    ellipse(cr, 18, 46, 16, 11);
    fillOutlined(cr, green.darker(0.1), 3);
    ellipse(cr, 12, 56, 12, 4);
    fillOutlined(cr, green.darker(0.2), 2.5);
    // Body, leaning up towards the head on the right.
    smoothShape(cr, {{6, 50}, {10, 30}, {30, 18}, {52, 16}, {62, 26}, {58, 44}, {40, 56}, {14, 57}});
    fillOutlined(cr, green, 3);
    ellipse(cr, 40, 44, 14, 10);
    setColor(cr, belly);
    cairo_fill(cr);
    for (auto [x, y] : Points{{18, 32}, {28, 26}, {14, 42}}) spot(cr, x, y, 3.5, 2.5, green.darker(0.25), 0.8);
    // Eyes bulging on top.
    for (double ex : {36.0, 52.0}) {
        ellipse(cr, ex, 14, 8, 8);
        fillOutlined(cr, green, 2.5);
        eye(cr, ex + 1, 13, 5, 0.6, 0);
    }
    // Mouth: a wide smile, or dropped open when snapping.
    if (snapping) {
        smoothShape(cr, {{30, kMouthY - 2}, {62, kMouthY - 4}, {60, kMouthY + 8}, {40, kMouthY + 10}});
        fillFlatOutlined(cr, hex(0x7a1f2a), 2.5);
        ellipse(cr, 44, kMouthY + 4, 8, 3);
        setColor(cr, tonguePink);
        cairo_fill(cr);
    } else {
        cairo_move_to(cr, 30, kMouthY);
        cairo_curve_to(cr, 40, kMouthY + 5, 52, kMouthY + 4, 61, kMouthY - 3);
        setColor(cr, pal::outline);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        for (double cx : {36.0, 52.0}) spot(cr, cx, kMouthY + 6, 3, 2, hex(0xf08a8a), 0.6);
    }
    // Front feet.
    for (double fx : {36.0, 52.0}) {
        ellipse(cr, fx, 56, 7, 3.5);
        fillOutlined(cr, green.darker(0.1), 2.5);
    }
}

void tongue(cairo_t* cr, double w, double h) {
    double cy = h / 2;
    roundedRect(cr, 0, cy - 4, w - 10, 8, 4);
    fillOutlined(cr, tonguePink, 2);
    ellipse(cr, w - 9, cy, 7.5, 6.5);
    fillOutlined(cr, tonguePink, 2);
    cairo_move_to(cr, 4, cy);
    cairo_line_to(cr, w - 14, cy);
    setColor(cr, tonguePink.darker(0.25));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    shine(cr, w - 11, cy - 2, 3.5, 0.8);
}

}  // namespace

void registerFrog() {
    beginFamily("creatures-frog");
    frame(Sheet::Game, "frog_Stay.png", int(kW), int(kH), [](cairo_t* cr, double, double) { frog(cr, false); });
    frame(Sheet::Game, "frog_Attack.png", int(kW), int(kH), [](cairo_t* cr, double, double) { frog(cr, true); });
    // 150 px long at scale 1: the game stretches it by reach / 150.
    frame(Sheet::Game, "tongue.png", 150, 16, tongue);
}

}  // namespace art::creature

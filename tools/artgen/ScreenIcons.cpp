// The small icons of ScreenKit.h that the screens repeat.
#include "ScreenKit.h"

#include "BattleCoins.h"

#include <algorithm>
#include <cmath>

namespace art::kit {

// Draws small symbols and buttons straight in the caller's coordinates, with geometry and most
// line widths derived from the size passed in, so an icon scales as a whole. Several outlines have
// a minimum width to stay visible on tiny icons. Shapes are layered back to front, and open
// strokes such as the shackle, check and cross are drawn twice, first wide and dark, then narrower
// in colour. The functions build on each other: coin forwards to drawCoin, potion adds a heart and
// battery a bolt.
void coin(cairo_t* cr, double cx, double cy, double r) { drawCoin(cr, cx, cy, r, 0); }

void potion(cairo_t* cr, double cx, double cy, double h, const Rgb& liquid) {
    double r = h * 0.33, bodyY = cy + h * 0.14;
    double neckW = h * 0.2, neckTop = cy - h * 0.42;
    // Flask: round body with a neck.
    cairo_move_to(cr, cx - neckW / 2, neckTop + h * 0.08);
    cairo_line_to(cr, cx - neckW / 2, bodyY - r * 0.85);
    // Runs the long way round, from just left of the neck through the bottom to just right of it.
    // The end angle has two pi taken off so that it is below the start, as a decreasing arc needs.
    cairo_arc_negative(cr, cx, bodyY, r, -M_PI / 2 - 0.35, -M_PI / 2 + 0.35 - 2 * M_PI);
    cairo_line_to(cr, cx + neckW / 2, neckTop + h * 0.08);
    cairo_close_path(cr);
    fillOutlinedGradient(cr, pal::ice.lighter(0.5), pal::ice, std::max(1.5, h * 0.035));
    // Liquid filling the lower body.
    cairo_save(cr);
    ellipse(cr, cx, bodyY, r * 0.84, r * 0.84);
    cairo_clip(cr);
    // Reaches far below the flask; the circular clip of 0.84 r gives the liquid its round bottom
    // and leaves a glass rim.
    cairo_rectangle(cr, cx - r, bodyY - r * 0.3, r * 2, r * 2);
    fillGradient(cr, liquid.lighter(0.25), liquid.darker(0.25));
    cairo_new_path(cr);
    ellipse(cr, cx, bodyY - r * 0.3, r, r * 0.12);
    setColor(cr, liquid.lighter(0.45));
    cairo_fill(cr);
    cairo_restore(cr);
    heart(cr, cx, bodyY + r * 0.25, r * 0.6, pal::white);
    // Cork.
    roundedRect(cr, cx - neckW * 0.7, neckTop - h * 0.04, neckW * 1.4, h * 0.13, h * 0.03);
    fillOutlinedGradient(cr, pal::wood.lighter(0.3), pal::woodDark, std::max(1.5, h * 0.03));
    shine(cr, cx - r * 0.45, bodyY - r * 0.4, r * 0.3, 0.9);
}

void battery(cairo_t* cr, double cx, double cy, double w, double h, double level, const Rgb& charge) {
    double x = cx - w / 2, y = cy - h / 2 + h * 0.08, bh = h * 0.92;
    roundedRect(cr, cx - w * 0.2, cy - h / 2, w * 0.4, h * 0.12, w * 0.06);
    fillOutlinedGradient(cr, pal::metal.lighter(0.4), pal::metalDark, std::max(1.5, w * 0.05));
    roundedRect(cr, x, y, w, bh, w * 0.18);
    fillOutlinedGradient(cr, pal::metalDark.lighter(0.3), pal::metalDark.darker(0.3), std::max(1.5, w * 0.06));
    double inset = w * 0.12, innerH = bh - 2 * inset;
    if (level > 0) {
        // Levels above 1 count as full, and at 0 or below the charge is left out and the bolt
        // turns to stone colour. The bar grows from the bottom: for w 40, h 80 and level 0.5,
        // innerH is 73.6 - 9.6 = 64 and the bar is 32 high.
        double fillH = innerH * std::min(1.0, level);
        roundedRect(cr, x + inset, y + inset + innerH - fillH, w - 2 * inset, fillH, w * 0.08);
        fillGradient(cr, charge.lighter(0.35), charge.darker(0.15));
        cairo_new_path(cr);
    }
    bolt(cr, cx, y + bh / 2, bh * 0.55, level > 0 ? pal::yellow : pal::stone);
    roundedRect(cr, x + w * 0.18, y + w * 0.14, w * 0.18, bh * 0.5, w * 0.08);
    setColor(cr, pal::white, 0.3);
    cairo_fill(cr);
}

void bolt(cairo_t* cr, double cx, double cy, double h, const Rgb& color) {
    double s = h / 2;
    polygon(cr, {{cx + s * 0.25, cy - s}, {cx - s * 0.55, cy + s * 0.12}, {cx - s * 0.02, cy + s * 0.12},
                 {cx - s * 0.3, cy + s}, {cx + s * 0.6, cy - s * 0.2}, {cx + s * 0.05, cy - s * 0.2},
                 {cx + s * 0.35, cy - s}});
    fillOutlinedGradient(cr, color.lighter(0.4), color.darker(0.1), std::max(1.5, h * 0.06));
}

void padlock(cairo_t* cr, double cx, double cy, double h, const Rgb& body) {
    double w = h * 0.78, bodyH = h * 0.58, bodyY = cy + h / 2 - bodyH;
    // Shackle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, bodyY, w * 0.3, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + w * 0.3, bodyY + h * 0.05);
    strokeLine(cr, h * 0.17);
    cairo_move_to(cr, cx - w * 0.3, bodyY + h * 0.05);
    cairo_arc(cr, cx, bodyY, w * 0.3, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + w * 0.3, bodyY + h * 0.05);
    strokeLine(cr, h * 0.1, pal::metal.lighter(0.3));
    // Body.
    roundedRect(cr, cx - w / 2, bodyY, w, bodyH, h * 0.1);
    fillOutlinedGradient(cr, body.lighter(0.35), body.darker(0.2), std::max(1.5, h * 0.05));
    // Keyhole.
    ellipse(cr, cx, bodyY + bodyH * 0.4, h * 0.07, h * 0.07);
    polygon(cr, {{cx - h * 0.04, bodyY + bodyH * 0.42}, {cx + h * 0.04, bodyY + bodyH * 0.42},
                 {cx + h * 0.055, bodyY + bodyH * 0.75}, {cx - h * 0.055, bodyY + bodyH * 0.75}});
    setColor(cr, pal::outline);
    cairo_fill(cr);
    shine(cr, cx - w * 0.25, bodyY + bodyH * 0.25, h * 0.1, 0.6);
}

void giftBox(cairo_t* cr, double x, double y, double w, double h, const Rgb& box, const Rgb& band) {
    double lidH = h * 0.28, lw = std::max(2.0, w * 0.035);
    // Bow loops on top.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, x + w / 2, y + lidH * 0.2);
        // The loops rise about 0.85 lidH above y, so the caller has to leave room over the box.
        // With h 62 lidH is 17.4 and the bow needs roughly 15 units.
        cairo_curve_to(cr, x + w / 2 + side * w * 0.45, y - lidH * 1.1, x + w / 2 + side * w * 0.1,
                       y - lidH * 1.3, x + w / 2, y + lidH * 0.2);
        fillOutlinedGradient(cr, band.lighter(0.3), band.darker(0.1), lw);
    }
    // Box body and lid.
    roundedRect(cr, x + w * 0.06, y + lidH * 0.8, w * 0.88, h - lidH * 0.8, w * 0.05);
    fillOutlinedGradient(cr, box.lighter(0.15), box.darker(0.2), lw);
    cairo_rectangle(cr, x + w * 0.43, y + lidH * 0.8, w * 0.14, h - lidH * 0.8);
    fillOutlinedGradient(cr, band.lighter(0.2), band.darker(0.15), lw * 0.7);
    // The lid reaches down to 1.1 lidH while the body starts at 0.8, so it has to come after the
    // body to hide the seam.
    roundedRect(cr, x, y + lidH * 0.1, w, lidH, w * 0.05);
    fillOutlinedGradient(cr, box.lighter(0.35), box, lw);
    cairo_rectangle(cr, x + w * 0.41, y + lidH * 0.1, w * 0.18, lidH);
    fillOutlinedGradient(cr, band.lighter(0.35), band, lw * 0.7);
    ellipse(cr, x + w / 2, y + lidH * 0.15, w * 0.08, lidH * 0.22);
    fillOutlinedGradient(cr, band.lighter(0.3), band.darker(0.1), lw * 0.7);
    roundedRect(cr, x + w * 0.08, y + lidH * 0.2, w * 0.25, lidH * 0.25, lidH * 0.1);
    setColor(cr, pal::white, 0.35);
    cairo_fill(cr);
}

void checkMark(cairo_t* cr, double cx, double cy, double s, const Rgb& color) {
    // Kept as a lambda because stroking uses up the path and the second pass needs it again. The
    // widths 0.3 s and 0.18 s leave a dark edge of 0.06 s.
    auto path = [&] {
        cairo_move_to(cr, cx - s * 0.42, cy + s * 0.02);
        cairo_line_to(cr, cx - s * 0.12, cy + s * 0.32);
        cairo_line_to(cr, cx + s * 0.45, cy - s * 0.35);
    };
    path();
    strokeLine(cr, s * 0.3);
    path();
    strokeLine(cr, s * 0.18, color);
}

void crossMark(cairo_t* cr, double cx, double cy, double s, const Rgb& color) {
    // Both bars get their dark pass before either gets its colour; finishing one bar at a time
    // would draw a dark edge across the crossing.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, cx - s / 2, cy - s / 2);
        cairo_line_to(cr, cx + s / 2, cy + s / 2);
        cairo_move_to(cr, cx + s / 2, cy - s / 2);
        cairo_line_to(cr, cx - s / 2, cy + s / 2);
        if (pass == 0) strokeLine(cr, s * 0.36); else strokeLine(cr, s * 0.22, color);
    }
}

void heart(cairo_t* cr, double cx, double cy, double s, const Rgb& color) {
    cairo_move_to(cr, cx, cy + s * 0.45);
    cairo_curve_to(cr, cx - s * 0.9, cy - s * 0.1, cx - s * 0.45, cy - s * 0.75, cx, cy - s * 0.3);
    cairo_curve_to(cr, cx + s * 0.45, cy - s * 0.75, cx + s * 0.9, cy - s * 0.1, cx, cy + s * 0.45);
    cairo_close_path(cr);
    setColor(cr, color);
    cairo_fill(cr);
}

void roundButton(cairo_t* cr, double cx, double cy, double r, const Rgb& base) {
    // The dark disc sits lower than the face, reaching 1.08 r below the centre against 0.96 r, and
    // the 0.12 r that shows reads as the button's thickness.
    ellipse(cr, cx, cy + r * 0.08, r, r);
    setColor(cr, base.darker(0.5));
    cairo_fill(cr);
    ellipse(cr, cx, cy, r, r * 0.96);
    fillOutlinedGradient(cr, base.lighter(0.4), base.darker(0.15), std::max(2.0, r * 0.08));
    ellipse(cr, cx, cy - r * 0.45, r * 0.62, r * 0.36);
    setColor(cr, pal::white, 0.3);
    cairo_fill(cr);
}

void slabButton(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgb& base) {
    // The lip is taken out of h, so the button stays inside its box: at h 60 it is 6, the face is
    // 54 high and the dark slab ends at 60. The height has to be greater than the minimum lip of
    // 3.
    double lip = std::max(3.0, h * 0.1);
    roundedRect(cr, x, y + lip, w, h - lip, radius);
    setColor(cr, base.darker(0.5));
    cairo_fill(cr);
    roundedRect(cr, x, y, w, h - lip, radius);
    fillOutlinedGradient(cr, base.lighter(0.35), base.darker(0.1), 3);
    roundedRect(cr, x + w * 0.06, y + 4, w * 0.88, (h - lip) * 0.36, radius * 0.7);
    setColor(cr, pal::white, 0.28);
    cairo_fill(cr);
}

}  // namespace art::kit

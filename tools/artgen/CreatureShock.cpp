/*
 * Paints a picture as if struck by electricity, in layers from back to front. The caller's body
 * callback runs once into an off-screen group, which then serves as the stencil for the halo, as
 * the picture itself and as the stencil for the tint. Bolts and small stars go on top, placed by
 * one dice object seeded by the caller.
 */
#include "CreatureShock.h"

#include "CreatureKit.h"

#include <algorithm>
#include <cmath>

namespace art::creature {

static void crackle(cairo_t* cr, CreatureDice& dice, double x0, double y0, double x1, double y1, double sway, double width) {
    int segments = 5 + int(dice.next() * 3);
    Points pts;
    // The direction turned by a quarter, scaled to length 1 below, so offsets push points sideways
    // off the straight line. A bolt from (0, 0) to (10, 0) gets (0, 1). Coinciding ends skip the
    // division and leave it zero.
    double nx = -(y1 - y0), ny = x1 - x0;
    double len = std::hypot(nx, ny);
    if (len > 0) nx /= len, ny /= len;
    for (int i = 0; i <= segments; ++i) {
        double t = double(i) / segments;
        // Both ends stay put, so the bolt meets the exact points the caller gave.
        double off = (i == 0 || i == segments) ? 0 : dice.range(-sway, sway);
        pts.push_back({x0 + (x1 - x0) * t + nx * off, y0 + (y1 - y0) * t + ny * off});
    }
    // A plain stroke clears the path, so it is rebuilt for each of the three passes, from wide
    // faint blue to a thin white core.
    auto path = [&] {
        cairo_move_to(cr, pts[0].first, pts[0].second);
        for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].first, pts[i].second);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    path();
    cairo_set_source_rgba(cr, 0.25, 0.6, 1, 0.35);
    cairo_set_line_width(cr, width * 4.5);
    cairo_stroke(cr);
    path();
    cairo_set_source_rgba(cr, 0.55, 0.85, 1, 0.9);
    cairo_set_line_width(cr, width * 2);
    cairo_stroke(cr);
    path();
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, width * 0.8);
    cairo_stroke(cr);
}

void shockOverlay(cairo_t* cr, double w, double h, const std::function<void()>& body, std::uint32_t seed) {
    CreatureDice dice(seed);
    // The group collects the body on a transparent layer, so its alpha can act as a mask.
    cairo_push_group(cr);
    body();
    cairo_pattern_t* shape = cairo_pop_group(cr);

    // A blue halo: the silhouette stamped around itself at falling strength.
    double side = std::min(w, h);
    for (int ring = 3; ring >= 1; --ring) {
        // The widest, faintest ring is drawn first. For a side of 100, ring 3 lies 5.4 out at
        // alpha 0.07 and ring 1 lies 1.8 out at 0.21.
        double d = side * 0.018 * ring;
        for (int k = 0; k < 12; ++k) {
            double a = k * M_PI / 6;
            cairo_save(cr);
            cairo_translate(cr, d * std::cos(a), d * std::sin(a));
            cairo_set_source_rgba(cr, 0.35, 0.75, 1, 0.07 * (4 - ring));
            cairo_mask(cr, shape);
            cairo_restore(cr);
        }
    }
    cairo_set_source(cr, shape);
    cairo_paint(cr);
    // The body itself glows blue-white.
    cairo_set_source_rgba(cr, 0.62, 0.86, 1, 0.42);
    cairo_mask(cr, shape);
    // Popping the group handed over a reference, which is released once the last mask is done.
    cairo_pattern_destroy(shape);

    // Bolts: a few across the body and short crackles leaving its edges.
    double unit = std::max(1.0, side / 60);
    for (int i = 0; i < 3; ++i) {
        double y0 = h * dice.range(0.25, 0.75), y1 = h * dice.range(0.25, 0.75);
        crackle(cr, dice, w * dice.range(0.05, 0.2), y0, w * dice.range(0.8, 0.95), y1, side * 0.08, unit);
    }
    for (int i = 0; i < 5; ++i) {
        double a = dice.range(0, 2 * M_PI);
        double cx = w / 2 + std::cos(a) * w * 0.3, cy = h * 0.55 + std::sin(a) * h * 0.3;
        double ex = w / 2 + std::cos(a) * w * 0.47, ey = h * 0.55 + std::sin(a) * h * 0.44;
        crackle(cr, dice, cx, cy, ex, ey, side * 0.05, unit * 0.8);
    }
    for (int i = 0; i < 6; ++i) {
        double cx = w * dice.range(0.1, 0.9), cy = h * dice.range(0.1, 0.9);
        star(cr, cx, cy, unit * 4, unit * 1.2, 4);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.95);
        cairo_fill(cr);
    }
}

}  // namespace art::creature

// Registers the battlefield: background, house, defences, the foreground ferns and the music
// notes that drift up from the cabin.
#include "Art.h"
#include "BattleArt.h"
#include "BattleField.h"
#include "BattleShapes.h"

#include <cmath>

namespace art {

namespace {
const Rgb fern = hex(0x4f9a3c);
const Rgb fernDark = hex(0x357a2e);
const Rgb noteFill = hex(0xfff0a8);

// One fern frond from (x, y) along `angle` (radians, 0 = right, y down), with leaflets on
// both sides that shrink towards its curled tip.
void frond(cairo_t* cr, double x, double y, double angle, double length, double curl, const Rgb& colour) {
    const int steps = 10;
    double seg = length / steps;
    // the leaflets first (one outline around each pair), then the stem over them
    for (int pass = 0; pass < 2; ++pass) {
        double px = x, py = y, a = angle;
        for (int i = 0; i < steps; ++i) {
            double t = double(i) / steps;
            double nx = px + std::cos(a) * seg, ny = py + std::sin(a) * seg;
            // Leaflets shorten along the stem: on a frond 100 long they go from 19 at the root to
            // about 7.5 at the last step.
            double leaf = (1 - t * 0.8) * length * 0.16 + 3;
            for (double side : {-1.0, 1.0}) {
                // Each leaflet stands about 54 degrees off the stem, one to either side.
                double la = a + side * 0.95;
                double tx = nx + std::cos(la) * leaf, ty = ny + std::sin(la) * leaf;
                double bulge = leaf * 0.45;
                cairo_move_to(cr, px, py);
                // The second control point equals the end point, which gives the leaflet a sharp
                // tip.
                cairo_curve_to(cr, px + std::cos(la - side * 0.6) * bulge, py + std::sin(la - side * 0.6) * bulge, tx, ty, tx, ty);
                cairo_curve_to(cr, tx, ty, nx + std::cos(la + side * 0.6) * bulge * 0.6,
                               ny + std::sin(la + side * 0.6) * bulge * 0.6, nx, ny);
                cairo_close_path(cr);
                if (pass == 0) {
                    setColor(cr, pal::outline);
                    cairo_set_line_width(cr, 3);
                    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                    cairo_stroke(cr);
                } else {
                    setColor(cr, side > 0 ? colour : colour.lighter(0.18));
                    cairo_fill(cr);
                }
            }
            px = nx;
            py = ny;
            // Ten such steps add up to the full curl, so the frond ends turned by that angle from
            // its start.
            a += curl / steps;
        }
    }
    // This repeats the arithmetic of the leaflet walk; a change to the step or the curl in one
    // place has to be made in the other, or the stem leaves its leaflets.
    double px = x, py = y, a = angle;
    cairo_move_to(cr, px, py);
    for (int i = 0; i < steps; ++i) {
        px += std::cos(a) * seg;
        py += std::sin(a) * seg;
        cairo_line_to(cr, px, py);
        a += curl / steps;
    }
    setColor(cr, colour.darker(0.35));
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

void fernClump(cairo_t* cr, double w, double h, bool tall) {
    double cx = w / 2, base = h - 6;
    // a small mud tussock the fern grows from
    ellipse(cr, cx, base, w * 0.3, 8);
    fillOutlined(cr, pal::mud, 2);
    const int count = tall ? 6 : 5;
    for (int i = 0; i < count; ++i) {
        // Runs from 0 at the leftmost frond to 1 at the rightmost. The division needs a count of
        // at least 2.
        double t = double(i) / (count - 1);
        // Fans the fronds over the upper half, from 0.25 radians above level on the left, through
        // straight up, to the same on the right.
        double angle = -M_PI + 0.25 + t * (M_PI - 0.5);
        // The outer fronds get 75 % of the full length and the ones nearer the middle more, which
        // rounds the top of the clump.
        double length = (tall ? h * 0.85 : h * 0.75) * (0.75 + 0.25 * std::sin(t * M_PI));
        // Keeps the low fern within half its width. In a 170 by 120 frame this trims only the
        // middle frond, from 90 to 85.
        if (!tall) length = std::min(length, w * 0.5);
        // Opposite signs bend the outer fronds of both halves upwards. A frond exactly in the
        // middle counts as right-hand and bends to the left.
        double curl = (t < 0.5 ? 1 : -1) * 0.9;
        frond(cr, cx + (t - 0.5) * 10, base - 4, angle, length, curl, i % 2 ? fern : fernDark);
    }
}

void note(cairo_t* cr, double w, double h, bool beamed) {
    // Draws a note head tilted up to the right. Heads are added after the stems so that they cover
    // the stems' lower ends.
    auto head = [&](double x, double y) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, -0.4);
        ellipse(cr, 0, 0, 7, 5);
        cairo_restore(cr);
        fillFlatOutlined(cr, noteFill, 2.2);
    };
    if (beamed) {
        double x0 = w * 0.3, x1 = w * 0.78;
        // The beam climbs 4 from left to right, and the stem tops at 10 and 6 follow that slope so
        // both start within its thickness.
        polygon(cr, {{x0 + 4, 7}, {x1 + 4, 3}, {x1 + 4, 10}, {x0 + 4, 14}});
        fillFlatOutlined(cr, noteFill, 2);
        for (double x : {x0, x1}) {
            // Exact comparison works here because x is a copy of x0 or x1.
            double top = x == x0 ? 10 : 6;
            roundedRect(cr, x + 2.5, top, 3.5, h - 10 - top, 1.5);
            fillFlatOutlined(cr, noteFill, 1.8);
        }
        head(x0, h - 9);
        head(x1, h - 12);
    } else {
        double x = w * 0.42;
        roundedRect(cr, x + 2.5, 5, 3.5, h - 14, 1.5);
        fillFlatOutlined(cr, noteFill, 1.8);
        // The flag sweeps out along one curve and returns along another, so it tapers to a point
        // at the lower right.
        cairo_move_to(cr, x + 5, 5);
        cairo_curve_to(cr, x + 16, 10, x + 18, 16, x + 12, 24);
        cairo_curve_to(cr, x + 14, 17, x + 10, 14, x + 5, 13);
        cairo_close_path(cr);
        fillFlatOutlined(cr, noteFill, 1.8);
        head(x, h - 9);
    }
}
}  // namespace

// Each beginFamily call comes before the pictures that belong to it, so a new entry should go
// below the right one.
void registerBattlefield() {
    beginFamily("battlefield");
    file("BackgroundEpisode3.jpg", 960, 640, drawBattleBackground);
    frame(Sheet::Game, "House.png", 270, 460, drawHouse);
    // One painter makes both ferns; the flag switches between five low fronds and six tall ones.
    frame(Sheet::Game, "Fern1.png", 170, 120, [](cairo_t* cr, double w, double h) { fernClump(cr, w, h, false); });
    frame(Sheet::Game, "Fern2.png", 150, 180, [](cairo_t* cr, double w, double h) { fernClump(cr, w, h, true); });
    frame(Sheet::Game, "Notes1.png", 30, 40, [](cairo_t* cr, double w, double h) { note(cr, w, h, false); });
    frame(Sheet::Game, "Notes2.png", 40, 40, [](cairo_t* cr, double w, double h) { note(cr, w, h, true); });

    beginFamily("defences");
    frame(Sheet::Game, "Wood.png", 172, 116, drawWoodWall);
    frame(Sheet::Game, "Iron.png", 190, 124, drawIronWall);
    frame(Sheet::Game, "fence0.png", 168, 84, drawFenceFront);
    frame(Sheet::Game, "fence1.png", 104, 128, drawFenceBack);
    frame(Sheet::Game, "spine0.png", 130, 70, drawThornsFront);
    frame(Sheet::Game, "spine1.png", 120, 84, drawThornsBack);
}

}  // namespace art

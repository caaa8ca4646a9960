// Shots and what they leave: the shotgun blast, the tracer of the automatic guns, the arrow,
// the flamethrower's fireballs, the flyers' spit and its splat, and the big beast's lightning
// ball. Shots point right with their head on the right edge, where the game anchors them.
#include "Art.h"
#include "BattleArt.h"
#include "BattleShapes.h"

#include <cmath>
#include <string>

namespace art {

namespace {
const Rgb tracer = hex(0xfff2a0);
const Rgb spit = hex(0x9bd83a);
const Rgb spitDark = hex(0x5f9a22);
const Rgb plasma = hex(0x7fd8ff);

// A streak fading in from the left, bright at its head (x1, y).
void streak(cairo_t* cr, double x0, double x1, double y, double thick, const Rgb& colour) {
    cairo_pattern_t* g = cairo_pattern_create_linear(x0, 0, x1, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, colour.r, colour.g, colour.b, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.7, colour.r, colour.g, colour.b, 0.8);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 1);
    cairo_set_source(cr, g);
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x1 - thick, y - thick / 2);
    // The cap is a half circle centred thick / 2 before x1, so the tip lands exactly on x1. The
    // body widens from a point at x0 to its full thickness at x1 - thick, so x1 - x0 must exceed
    // thick.
    cairo_arc(cr, x1 - thick / 2, y, thick / 2, -M_PI / 2, M_PI / 2);
    cairo_line_to(cr, x1 - thick, y + thick / 2);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void shotgunBlast(cairo_t* cr, double w, double h) {
    // pellets spreading out as they fly, inside an orange haze
    glowEllipse(cr, w * 0.7, h / 2, w * 0.32, h * 0.45, pal::orange, 0.55);
    // Index 0 is the centre pellet and flies furthest; the others are pairs above and below it,
    // falling back as they spread. Heads and heights are fractions of the picture.
    const double ys[] = {0.5, 0.28, 0.72, 0.14, 0.86};
    const double heads[] = {1.0, 0.93, 0.9, 0.82, 0.8};
    for (int i = 0; i < 5; ++i) {
        double x1 = w * heads[i] - 2, y = h * ys[i];
        // The 0.9 draws the rows towards the middle: at h 44 the top one moves from y 6.2 to 7.7.
        // Each tail starts 6 px further right than the one before.
        streak(cr, w * 0.05 + i * 6, x1, h / 2 + (y - h / 2) * 0.9, 5, tracer);
        ellipse(cr, x1 - 3, h / 2 + (y - h / 2) * 0.9, 3.5, 3.5);
        fillFlatOutlined(cr, pal::yellow, 1.2);
    }
}

void bulletTracer(cairo_t* cr, double w, double h) {
    glowEllipse(cr, w * 0.75, h / 2, w * 0.28, h / 2, pal::orange, 0.6);
    streak(cr, 0, w - 1, h / 2, h * 0.5, tracer);
    roundedRect(cr, w - 14, h / 2 - 3, 13, 6, 3);
    fillFlatOutlined(cr, hex(0xe8b04a), 1.2);
}

void arrowShot(cairo_t* cr, double w, double h) {
    double y = h / 2;
    // motion lines behind
    for (double dy : {-4.0, 4.0}) {
        cairo_move_to(cr, 2, y + dy);
        cairo_line_to(cr, 20, y + dy);
        setColor(cr, pal::white, 0.6);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    roundedRect(cr, 20, y - 1.8, w - 34, 3.6, 1.8);
    fillFlatOutlined(cr, pal::wood, 1.5);
    // The notch at w - 13 sits just ahead of the shaft's end at w - 14, and the tip stops 1.5 px
    // short of the edge, which leaves room for the outline.
    polygon(cr, {{w - 16, y - 6.5}, {w - 1.5, y}, {w - 16, y + 6.5}, {w - 13, y}});
    fillOutlined(cr, pal::metal, 1.6);
    static const Rgb feather = hex(0xe0453a);
    polygon(cr, {{22, y - 1}, {36, y - 1}, {30, y - 8}, {18, y - 8}});
    fillFlatOutlined(cr, feather, 1.4);
    polygon(cr, {{22, y + 1}, {36, y + 1}, {30, y + 8}, {18, y + 8}});
    fillFlatOutlined(cr, feather.darker(0.15), 1.4);
}

void fireBlob(cairo_t* cr, double w, double h, bool core) {
    double cx = w / 2, cy = h / 2, r = w / 2 - 1;
    // The highlight is glow alone, with the same radius as the normal fireball, so both frames
    // match in size and centre.
    if (core) {
        glow(cr, cx, cy, r, pal::yellow, 1);
        glow(cr, cx, cy, r * 0.55, pal::white, 1);
        return;
    }
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.55, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.35, 1, 0.62, 0.15, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.75, 0.88, 0.25, 0.1, 0.85);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.7, 0.15, 0.05, 0);
    cairo_set_source(cr, g);
    Jitter j(7);
    burstPath(cr, cx, cy, r, r * 0.75, 9, 0.3, j, 0.15);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void spitGlob(cairo_t* cr, double w, double h) {
    // flies left: round head on the left, tail to the right
    double cy = h / 2, r = h * 0.36;
    cairo_move_to(cr, r + 2, cy - r);
    cairo_curve_to(cr, w * 0.6, cy - r * 0.8, w * 0.8, cy - 2, w - 2, cy);
    cairo_curve_to(cr, w * 0.8, cy + 2, w * 0.6, cy + r * 0.8, r + 2, cy + r);
    // Runs from the bottom of the head through its left side to the top, where the path began.
    // With the centre at r + 2, the head stops 2 px from the picture's edge.
    cairo_arc(cr, r + 2, cy, r, M_PI / 2, 3 * M_PI / 2);
    cairo_close_path(cr);
    fillOutlined(cr, spit, 2);
    ellipse(cr, w * 0.72, cy - r - 1, 2.5, 2.5);
    fillFlatOutlined(cr, spit, 1.2);
    shine(cr, r * 0.8, cy - r * 0.35, r * 0.45, 0.8);
}

void splat(cairo_t* cr, double w, double h, int step) {
    double cx = w / 2, cy = h / 2;
    Jitter j(500 + step);
    // The blot bursts small, spreads fully and then shrinks slightly as it fades: at 60 px its
    // first radius is 11.9, 21.6 and 20.5 for steps 1 to 3.
    double size = step == 1 ? 0.55 : (step == 2 ? 1.0 : 0.95);
    double alpha = step == 3 ? 0.75 : 1;
    // The parts are painted opaque into a group and faded once as a whole; faded one by one, their
    // overlaps would show through.
    cairo_push_group(cr);
    burstPath(cr, cx, cy, w * 0.36 * size, w * 0.24 * size, 8, 0.2, j, 0.4);
    fillOutlined(cr, spit, 2.2);
    ellipse(cr, cx, cy, w * 0.18 * size, w * 0.16 * size);
    setColor(cr, spitDark.lighter(0.2));
    cairo_fill(cr);
    if (step >= 2) {
        for (int i = 0; i < 6; ++i) {
            // The distance of 24 px does not follow size, so the droplets stay put from step 2 to
            // 3 while shrinking from radius 3.5 to 2.5.
            double a = i * M_PI / 3 + 0.4, d = w * 0.4, r = 3.5 - (step == 3 ? 1 : 0);
            ellipse(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, r, r);
            fillFlatOutlined(cr, spit, 1.4);
        }
    }
    if (step == 3) {
        // drips running down the wall
        for (int i = 0; i < 3; ++i) {
            // Drips at x 20, 30 and 40 are 12, 15 and 18 px long, so the lowest ends at y 54 of
            // 60.
            double x = cx - 10 + i * 10, len = 6 + i * 3;
            roundedRect(cr, x - 2.5, cy + 6, 5, len + 6, 2.5);
            fillFlatOutlined(cr, spit, 1.4);
        }
    }
    shine(cr, cx - w * 0.1, cy - w * 0.1, w * 0.08, 0.8);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

void lightningBall(cairo_t* cr, double w, double h) {
    double cx = w / 2, cy = h / 2, r = w * 0.3;
    glow(cr, cx, cy, w / 2, plasma, 0.7);
    for (int i = 0; i < 6; ++i) {
        double a = i * M_PI / 3 + 0.3;
        // Each bolt starts at half the ball's radius and ends near the picture's edge, turned on
        // by 0.4 radians. The ball is painted afterwards and hides the inner ends.
        bolt(cr, cx + std::cos(a) * r * 0.5, cy + std::sin(a) * r * 0.5, cx + std::cos(a + 0.4) * w * 0.47,
             cy + std::sin(a + 0.4) * h * 0.47, 4, 5, 600 + i, 0.45);
    }
    ellipse(cr, cx, cy, r, r);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, 1, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(g, 0.5, 0.7, 0.93, 1);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.25, 0.6, 0.95);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColor(cr, hex(0x1f4f8f));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // crackle inside the ball
    bolt(cr, cx - r * 0.7, cy + r * 0.1, cx + r * 0.7, cy - r * 0.15, 5, 6, 610, 0.35);
}
}  // namespace

void registerBullets() {
    beginFamily("bullets");
    // The first three are plain image files, the rest frames of the Game sheet. The sizes given
    // here are the w and h that the drawing functions scale to.
    file("WeaponBullet12.png", 120, 44, shotgunBlast);
    file("bullet_1.png", 64, 12, bulletTracer);
    file("WeaponBullet3.png", 100, 18, arrowShot);
    frame(Sheet::Game, "Fireball_normal.png", 48, 48, [](cairo_t* cr, double w, double h) { fireBlob(cr, w, h, false); });
    frame(Sheet::Game, "Fireball_highlight.png", 48, 48, [](cairo_t* cr, double w, double h) { fireBlob(cr, w, h, true); });
    frame(Sheet::Game, "MosquitoSpit.png", 34, 22, spitGlob);
    for (int i = 1; i <= 3; ++i) {
        // i is copied into the function because drawing happens after this loop has ended; its
        // values 1 to 3 are the steps splat() tells apart.
        frame(Sheet::Game, "MosquitoSplat" + std::to_string(i) + ".png", 60, 60,
              [i](cairo_t* cr, double w, double h) { splat(cr, w, h, i); });
    }
    frame(Sheet::Game, "lightingBall.png", 84, 84, lightningBall);
}

}  // namespace art

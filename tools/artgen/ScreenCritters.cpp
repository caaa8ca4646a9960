// The small characters of the screen pictures, each drawn in a local frame of 100 units wide.
#include "ScreenCritters.h"

#include <cmath>

namespace art::critters {

namespace {

// Draws small animals from ellipses, polygons and curves, back to front, so later parts hide the
// roots of earlier ones. The public functions open with beginLocal, which moves the origin to the
// given point and scales 100 units to the wanted width, and close with the matching cairo_restore.
// Wings and the mosquito's abdomen are tilted by building the path under a rotation and restoring
// before the fill; this works because cairo keeps the path outside the saved state. No state is
// kept between calls.
void wing(cairo_t* cr, double cx, double cy, double rx, double ry, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    ellipse(cr, 0, 0, rx, ry);
    cairo_restore(cr);
    kit::fillGradient(cr, pal::white, pal::ice, 0.55);
    kit::strokeLine(cr, 1.4, pal::outline, 0.8);
}

// Leaves a cairo_save open that the caller has to restore. The width must not be zero, since cairo
// rejects a scale of zero and puts the context into an error state.
void beginLocal(cairo_t* cr, double cx, double cy, double w) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, w / 100, w / 100);
}

}  // namespace

void dragonfly(cairo_t* cr, double cx, double cy, double w) {
    const Rgb body = hex(0x38b6c9);
    beginLocal(cr, cx, cy, w);
    // Left and right wings take opposite angles to mirror each other. With y pointing down a
    // positive angle turns clockwise, so the outer tips drop, here by about 26 * sin 0.55 = 13.6.
    wing(cr, -14, -14, 26, 8, -0.55);
    wing(cr, 14, -14, 26, 8, 0.55);
    wing(cr, -12, -6, 22, 7, -0.15);
    wing(cr, 12, -6, 22, 7, 0.15);
    // Abdomen hanging down in segments.
    for (int i = 5; i >= 0; --i) {
        // The loop runs from the tail end upwards so that a segment overlaps the one below it. At
        // i = 5 this gives y 38.5 and radius 2.85, at i = 0 y 6 and radius 4.6.
        double y = 6 + i * 6.5, r = 4.6 - i * 0.35;
        ellipse(cr, 0, y, r, 4.2);
        kit::fillOutlinedGradient(cr, body.lighter(0.3), body.darker(0.2), 1.3);
    }
    ellipse(cr, 0, -2, 7.5, 8);
    kit::fillOutlinedGradient(cr, body.lighter(0.35), body.darker(0.1), 1.5);
    ellipse(cr, 0, -14, 10, 8.5);
    kit::fillOutlinedGradient(cr, body.lighter(0.4), body, 1.5);
    eye(cr, -5.2, -16, 5, 0.3, 0.2);
    eye(cr, 5.2, -16, 5, 0.3, 0.2);
    cairo_move_to(cr, -3, -9.5);
    cairo_curve_to(cr, -1, -7.5, 1, -7.5, 3, -9.5);
    kit::strokeLine(cr, 1.2);
    cairo_restore(cr);
}

void mosquito(cairo_t* cr, double cx, double cy, double w) {
    const Rgb body = hex(0x8a7a6a);
    beginLocal(cr, cx, cy, w);
    // Legs dangling.
    for (int i = 0; i < 3; ++i) {
        double x = -6 + i * 7;
        cairo_move_to(cr, x, 4);
        cairo_line_to(cr, x - 6 + i * 2, 22);
        cairo_line_to(cr, x - 10 + i * 3, 34);
        kit::strokeLine(cr, 1.8);
    }
    wing(cr, 6, -20, 20, 8, -1.1);
    wing(cr, 16, -18, 18, 7, -0.7);
    // Striped abdomen to the right.
    cairo_save(cr);
    cairo_translate(cr, 22, 6);
    cairo_rotate(cr, 0.35);
    ellipse(cr, 0, 0, 19, 8.5);
    cairo_restore(cr);
    kit::fillOutlinedGradient(cr, body.lighter(0.3), body.darker(0.2), 1.6);
    for (int i = 0; i < 3; ++i) {
        // The stripes step 7 right and 2.5 down, a slope of about 0.34 radians, to follow the
        // abdomen's tilt of 0.35.
        double x = 14 + i * 7;
        cairo_move_to(cr, x, -1 + i * 2.5);
        cairo_line_to(cr, x - 2, 10 + i * 2.5);
        kit::strokeLine(cr, 2.4, pal::outline, 0.7);
    }
    ellipse(cr, 2, 0, 9, 8);
    kit::fillOutlinedGradient(cr, body.lighter(0.35), body, 1.6);
    // Head with the long sting pointing left.
    cairo_move_to(cr, -14, 2);
    cairo_line_to(cr, -44, 12);
    kit::strokeLine(cr, 3.5);
    // The thinner metal line stops just short of the first one, which leaves a dark edge at the
    // tip as well as along the sides.
    cairo_move_to(cr, -14, 2);
    cairo_line_to(cr, -43, 11.6);
    kit::strokeLine(cr, 1.6, pal::metalDark);
    ellipse(cr, -10, -2, 9, 8.5);
    kit::fillOutlinedGradient(cr, body.lighter(0.4), body, 1.6);
    ellipse(cr, -13, -5, 4.8, 5.2);
    kit::fillOutlinedGradient(cr, pal::red.lighter(0.4), pal::red.darker(0.2), 1.3);
    ellipse(cr, -14.2, -5, 2, 2.4);
    setColor(cr, pal::black);
    cairo_fill(cr);
    shine(cr, -14.8, -6.4, 1.2, 0.9);
    cairo_move_to(cr, -19, -12);
    cairo_line_to(cr, -9, -9);
    kit::strokeLine(cr, 2.2);
    cairo_restore(cr);
}

void crocodileHead(cairo_t* cr, double cx, double waterY, double w) {
    const Rgb skin = hex(0x5e9a3c);
    beginLocal(cr, cx, waterY, w);
    // Reflection under the water line.
    ellipse(cr, -5, 5, 48, 5);
    setColor(cr, pal::marshDeep.darker(0.3), 0.35);
    cairo_fill(cr);
    // Back ridges trailing to the right.
    for (int i = 0; i < 4; ++i) {
        double x = 30 + i * 8;
        // The peaks sink from 7 to 4 above the water as i grows. The first ridge starts at x 26,
        // inside the skull's outline, so the ridges have to be drawn before it.
        polygon(cr, {{x - 4, 0}, {x, -7 + i}, {x + 4, 0}});
        kit::fillOutlinedGradient(cr, skin.lighter(0.2), skin.darker(0.2), 1.5);
    }
    // Snout and skull above the water.
    cairo_move_to(cr, -50, 0);
    cairo_curve_to(cr, -52, -10, -44, -13, -36, -11);
    cairo_curve_to(cr, -20, -9, -4, -12, 2, -18);
    cairo_curve_to(cr, 8, -30, 26, -30, 30, -16);
    cairo_curve_to(cr, 32, -8, 34, -3, 36, 0);
    cairo_close_path(cr);
    kit::fillOutlinedGradient(cr, skin.lighter(0.3), skin.darker(0.15), 2);
    // Teeth along the water line.
    for (double x = -44; x < -4; x += 7) {
        polygon(cr, {{x, -0.5}, {x + 2.5, -5}, {x + 5, -0.5}});
        fillFlatOutlined(cr, pal::white, 1);
    }
    ellipse(cr, -44, -11, 2.5, 1.8);
    setColor(cr, pal::outline);
    cairo_fill(cr);
    // Eyes on their bumps with a sly lid.
    for (double ex : {10.0, 22.0}) {
        ellipse(cr, ex, -22, 6.5, 6);
        kit::fillOutlinedGradient(cr, skin.lighter(0.35), skin, 1.5);
        ellipse(cr, ex, -22, 4.2, 3.8);
        fillFlatOutlined(cr, pal::yellow, 1);
        // The slit sits 0.8 left of the eye's centre, towards the snout.
        ellipse(cr, ex - 0.8, -21.5, 1.1, 3.2);
        setColor(cr, pal::black);
        cairo_fill(cr);
        cairo_move_to(cr, ex - 5, -25);
        cairo_line_to(cr, ex + 5, -23);
        kit::strokeLine(cr, 2.4, skin.darker(0.25));
    }
    for (double x = -30; x < 30; x += 9) {
        // Spots right of the centre go 6 higher because the skull rises there, while the snout on
        // the left is low.
        ellipse(cr, x, -6 - (x > 0 ? 6 : 0), 2.2, 1.5);
        setColor(cr, skin.darker(0.3), 0.6);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void peekingEyes(cairo_t* cr, double cx, double cy, double w, double lookX) {
    beginLocal(cr, cx, cy, w);
    for (double ex : {-24.0, 24.0}) {
        kit::glow(cr, ex, 0, 30, pal::yellow, 0.25);
        ellipse(cr, ex, 0, 20, 26);
        kit::fillOutlinedGradient(cr, pal::white, hex(0xe8e2c8), 3);
        // Keep lookX between -1 and 1: at the limits the pupil's side lies 8 + 10 = 18 from the
        // eye's centre, still within the white's radius of 20.
        ellipse(cr, ex + lookX * 8, 4, 10, 12);
        setColor(cr, pal::black);
        cairo_fill(cr);
        shine(cr, ex + lookX * 8 - 4, -1, 4, 0.95);
    }
    cairo_restore(cr);
}

void frog(cairo_t* cr, double cx, double seatY, double w) {
    const Rgb skin = hex(0x6cbf3c);
    beginLocal(cr, cx, seatY, w);
    ellipse(cr, 0, -22, 36, 22);
    kit::fillOutlinedGradient(cr, skin.lighter(0.3), skin.darker(0.15), 2);
    ellipse(cr, 0, -16, 22, 13);
    kit::fillGradient(cr, pal::yellow.lighter(0.4), pal::yellow.lighter(0.1));
    // Drops the belly ellipse that fillGradient leaves behind, or the first foot would be filled
    // and outlined together with it.
    cairo_new_path(cr);
    for (int side : {-1, 1}) {
        ellipse(cr, side * 26, -4, 14, 6);
        kit::fillOutlinedGradient(cr, skin.lighter(0.2), skin.darker(0.2), 1.8);
        ellipse(cr, side * 16, -44, 11, 11);
        kit::fillOutlinedGradient(cr, skin.lighter(0.3), skin, 1.8);
        eye(cr, side * 16, -45, 7, 0, 0.1);
    }
    cairo_move_to(cr, -16, -28);
    cairo_curve_to(cr, -6, -20, 6, -20, 16, -28);
    kit::strokeLine(cr, 2);
    cairo_restore(cr);
}

}  // namespace art::critters

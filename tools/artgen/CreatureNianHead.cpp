/*
 * Paints the beast's head in layers from back to front, so each shape covers the base of the one
 * before it: mane, horn, skull, muzzle, eyes, mouth. All positions are offsets from the face
 * centre passed in, and the body code calls it inside its own rotation, so the head tilts with the
 * rearing pose. The expression is read twice, once to choose the eyes and once to choose the
 * mouth, so a new expression has to be considered in both places. Cairo's colour and line width
 * are changed without being saved here.
 */
#include "CreatureNianHead.h"

#include "CreatureKit.h"

#include <cmath>
#include <utility>

namespace art::creature {

namespace {

// These four values are repeated in CreatureNian.cpp for the body; change both sets together or
// head and body stop matching.
const Rgb red = hex(0xd8392b);
const Rgb redDark = hex(0xa82820);
const Rgb gold = hex(0xf6c431);
const Rgb mane = hex(0xf39a1e);

}  // namespace

void nianHead(cairo_t* cr, double cx, double cy, NianFace f) {
    // Mane: a ring of flame-like locks behind the head.
    Points ring;
    // 28 steps of pi/14 make one full turn, and the alternating radii give 14 pointed locks. Keep
    // the count even, or two equal radii meet where the ring closes.
    for (int i = 0; i < 28; ++i) {
        double a = i * M_PI / 14;
        double r = (i % 2 == 0) ? 62 : 48;
        ring.push_back({cx + 6 + std::cos(a) * r, cy + std::sin(a) * r * 0.92});
    }
    polygon(cr, ring);
    fillOutlined(cr, mane, 3);
    Points inner;
    for (int i = 0; i < 20; ++i) {
        // The 0.15 rad offset keeps the inner tips from lining up with the outer ones at the far
        // left and right.
        double a = i * M_PI / 10 + 0.15;
        double r = (i % 2 == 0) ? 52 : 42;
        inner.push_back({cx + 6 + std::cos(a) * r, cy + std::sin(a) * r * 0.92});
    }
    polygon(cr, inner);
    fillOutlined(cr, gold, 2.5);
    // The horn.
    polygon(cr, {{cx - 8, cy - 36}, {cx - 14, cy - 70}, {cx + 8, cy - 38}});
    fillOutlined(cr, pal::paper, 3);
    // Head.
    smoothShape(cr, {{cx - 40, cy - 10}, {cx - 28, cy - 38}, {cx + 10, cy - 44}, {cx + 38, cy - 22}, {cx + 40, cy + 14},
                     {cx + 16, cy + 38}, {cx - 24, cy + 38}, {cx - 46, cy + 18}});
    fillOutlined(cr, red, 3.5);
    // Golden cloud curls on the forehead.
    for (int side = 0; side < 2; ++side) {
        double sx = cx - 6 + side * 24;
        // With y pointing down, pi to 2 pi is the upper half of the circle.
        cairo_arc(cr, sx, cy - 30, 6, M_PI, 2 * M_PI);
        setColor(cr, gold);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // Muzzle and the big nose.
    smoothShape(cr, {{cx - 48, cy + 2}, {cx - 30, cy - 6}, {cx - 6, cy + 4}, {cx - 8, cy + 26}, {cx - 44, cy + 26}});
    fillOutlined(cr, hex(0xf6dcb0), 3);
    ellipse(cr, cx - 42, cy + 2, 10, 8);
    fillOutlined(cr, redDark, 2.5);
    shine(cr, cx - 45, cy - 1, 4, 0.8);

    double ex1 = cx - 20, ex2 = cx + 10, ey = cy - 14;
    switch (f) {
        case NianFace::Dead:
            crossEye(cr, ex1, ey, 6);
            crossEye(cr, ex2, ey - 2, 6);
            break;
        case NianFace::Hurt:
            // Squeezed shut: > <.
            for (auto [x, d] : {std::pair{ex1, 1.0}, std::pair{ex2, -1.0}}) {
                // With d = 1 the wedge points right, with d = -1 left, so the two eyes point at
                // each other.
                cairo_move_to(cr, x - 7 * d, ey - 6);
                cairo_line_to(cr, x + 6 * d, ey);
                cairo_line_to(cr, x - 7 * d, ey + 6);
            }
            setColor(cr, pal::outline);
            cairo_set_line_width(cr, 3.5);
            cairo_stroke(cr);
            break;
        case NianFace::Shocked:
            shockEye(cr, ex1, ey, 10);
            shockEye(cr, ex2, ey - 2, 10);
            break;
        // Angry and Roar share these eyes; only the mouth tells them apart.
        default:
            eye(cr, ex1, ey, 10, -0.6, 0.2);
            eye(cr, ex2, ey - 2, 10, -0.6, 0.2);
            // Bushy golden brows frowning down to the middle.
            polygon(cr, {{ex1 - 12, ey - 16}, {ex1 + 10, ey - 8}, {ex1 + 8, ey - 14}, {ex1 - 10, ey - 22}});
            fillOutlined(cr, gold, 2.5);
            polygon(cr, {{ex2 + 12, ey - 20}, {ex2 - 8, ey - 10}, {ex2 - 6, ey - 16}, {ex2 + 10, ey - 26}});
            fillOutlined(cr, gold, 2.5);
    }
    // Mouth: a fanged grin, wide open when roaring or shocked.
    bool open = f == NianFace::Roar || f == NianFace::Shocked || f == NianFace::Hurt;
    // Hurt opens the mouth too, so the closed grin is left to Angry and Dead.
    if (open) {
        smoothShape(cr, {{cx - 44, cy + 20}, {cx - 10, cy + 16}, {cx - 6, cy + 30}, {cx - 20, cy + 48}, {cx - 40, cy + 42}});
        fillFlatOutlined(cr, hex(0x6a1410), 3);
        ellipse(cr, cx - 26, cy + 38, 10, 5);
        setColor(cr, hex(0xe8707a));
        cairo_fill(cr);
        teeth(cr, cx - 42, cx - 12, cy + 19, 7, 4, 1);
    } else {
        cairo_move_to(cr, cx - 46, cy + 22);
        cairo_curve_to(cr, cx - 34, cy + 30, cx - 18, cy + 30, cx - 6, cy + 22);
        setColor(cr, pal::outline);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        for (double tx : {-38.0, -16.0}) {
            polygon(cr, {{cx + tx - 4, cy + 25}, {cx + tx, cy + 36}, {cx + tx + 4, cy + 25}});
            fillFlatOutlined(cr, pal::white, 1.5);
        }
    }
}

}  // namespace art::creature

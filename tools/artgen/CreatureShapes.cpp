/*
 * Draws the reusable parts that creature pictures are assembled from, onto a cairo context
 * supplied by the caller. Curved parts go through one spline routine that only appends a path,
 * which leaves filling or stroking to whoever asked for it. The other helpers build their path and
 * paint it at once, and those that change line settings or the transform themselves do so between
 * save and restore. Coordinates follow cairo, with y growing downwards, so a negative offset moves
 * up.
 */
#include "CreatureShapes.h"

#include <algorithm>
#include <cmath>

namespace art::creature {

// Turns each stretch between two neighbouring points into one cubic Bezier whose control points
// come from the points on either side, so the curve passes through every point without a corner.
// For x values 0, 6, 12 on an open curve, the last stretch has controls 6 + (12 - 0) / 6 = 8 and
// 12 - (12 - 6) / 6 = 11. Fewer than two points add nothing to the path.
static void catmullRom(cairo_t* cr, const Points& p, bool closed) {
    size_t n = p.size();
    if (n < 2) return;
    auto at = [&](long i) -> std::pair<double, double> {
        // The remainder of a negative number is negative in C++, so n is added before the second
        // remainder: with 5 points, index -1 gives -1, then 4, the last point.
        if (closed) return p[((i % long(n)) + long(n)) % long(n)];
        // An open curve has no neighbour beyond its ends, so the end point stands in for it.
        return p[std::clamp<long>(i, 0, long(n) - 1)];
    };
    cairo_move_to(cr, p[0].first, p[0].second);
    // A closed shape needs one extra stretch from the last point back to the first.
    size_t segments = closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        auto p0 = at(long(i) - 1), p1 = at(long(i)), p2 = at(long(i) + 1), p3 = at(long(i) + 2);
        cairo_curve_to(cr, p1.first + (p2.first - p0.first) / 6, p1.second + (p2.second - p0.second) / 6,
                       p2.first - (p3.first - p1.first) / 6, p2.second - (p3.second - p1.second) / 6, p2.first,
                       p2.second);
    }
    if (closed) cairo_close_path(cr);
}

void smoothShape(cairo_t* cr, const Points& points) { catmullRom(cr, points, true); }
void smoothCurve(cairo_t* cr, const Points& points) { catmullRom(cr, points, false); }

void limb(cairo_t* cr, const Points& points, double width, const Rgb& colour) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    smoothCurve(cr, points);
    setColor(cr, pal::outline);
    // The outline is a wider stroke under the coloured one, so 2.5 units stay visible on each
    // side. The path is preserved because the later strokes reuse it.
    cairo_set_line_width(cr, width + 5);
    cairo_stroke_preserve(cr);
    setColor(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
    // A lighter stripe along the top edge gives the limb the same top light as the bodies.
    cairo_translate(cr, 0, -width * 0.18);
    setColor(cr, colour.lighter(0.3), 0.7);
    cairo_set_line_width(cr, width * 0.35);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Only the right end moves with the tilt. With r = 10 and tilt = 1 the line runs from 1 above cy
// on the left to 7 above it on the right.
void angryBrow(cairo_t* cr, double cx, double cy, double r, double tilt) {
    cairo_save(cr);
    setColor(cr, pal::outline);
    // The floor of 2 keeps the brow visible on very small eyes.
    cairo_set_line_width(cr, std::max(2.0, r * 0.45));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx - r * 1.1, cy - r * (0.1 + 0.0 * tilt));
    cairo_line_to(cr, cx + r * 1.1, cy - r * (0.1 + 0.6 * tilt));
    cairo_stroke(cr);
    cairo_restore(cr);
}

void crossEye(cairo_t* cr, double cx, double cy, double r) {
    cairo_save(cr);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, std::max(2.0, r * 0.4));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx - r, cy - r);
    cairo_line_to(cr, cx + r, cy + r);
    cairo_move_to(cr, cx + r, cy - r);
    cairo_line_to(cr, cx - r, cy + r);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void shockEye(cairo_t* cr, double cx, double cy, double r) {
    ellipse(cr, cx, cy, r, r * 1.1);
    fillFlatOutlined(cr, pal::white, std::max(1.5, r * 0.2));
    ellipse(cr, cx, cy, r * 0.25, r * 0.25);
    setColor(cr, pal::black);
    cairo_fill(cr);
}

// Lays triangles side by side with no gaps and paints them as one path. From x0 = 0 to x1 = 30
// with count = 3, each is 10 wide and the first has its tip at x = 5.
void teeth(cairo_t* cr, double x0, double x1, double y, double size, int count, int dir) {
    double step = (x1 - x0) / count;
    for (int i = 0; i < count; ++i) {
        double a = x0 + i * step;
        cairo_move_to(cr, a, y);
        cairo_line_to(cr, a + step / 2, y + dir * size);
        cairo_line_to(cr, a + step, y);
        cairo_close_path(cr);
    }
    fillFlatOutlined(cr, pal::white, 1.5);
}

void spot(cairo_t* cr, double cx, double cy, double rx, double ry, const Rgb& colour, double alpha) {
    ellipse(cr, cx, cy, rx, ry);
    setColor(cr, colour, alpha);
    cairo_fill(cr);
}

void wing(cairo_t* cr, double x, double y, double len, double width, double angle) {
    cairo_save(cr);
    // Moving the origin to the root before rotating makes the wing turn about its root; the points
    // below can then assume a wing pointing straight up.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    smoothShape(cr, {{-width * 0.25, 0}, {-width * 0.5, -len * 0.6}, {0, -len}, {width * 0.5, -len * 0.7},
                     {width * 0.3, -len * 0.2}});
    cairo_set_source_rgba(cr, 0.85, 0.95, 1, 0.55);
    // The path must survive the fill, since the outline stroke below uses it again.
    cairo_fill_preserve(cr);
    setColor(cr, pal::outline, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Veins.
    cairo_move_to(cr, 0, -2);
    cairo_line_to(cr, 0, -len * 0.85);
    cairo_move_to(cr, 0, -len * 0.45);
    cairo_line_to(cr, width * 0.3, -len * 0.65);
    setColor(cr, pal::outline, 0.45);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    shine(cr, -width * 0.1, -len * 0.65, width * 0.3, 0.7);
    cairo_restore(cr);
}

void dizzyStars(cairo_t* cr, double cx, double cy, double r) {
    for (int i = 0; i < 3; ++i) {
        // The stars sit a third of a turn apart, and the extra 0.4 radians keeps the first from
        // standing exactly above the centre. Scaling the sine by 0.4 flattens the circle into an
        // ellipse, as if seen from the side.
        double a = -M_PI / 2 + i * 2 * M_PI / 3 + 0.4;
        star(cr, cx + std::cos(a) * r, cy + std::sin(a) * r * 0.4, r * 0.35, r * 0.15, 5);
        fillFlatOutlined(cr, pal::yellow, 1.5);
    }
}

void speedLines(cairo_t* cr, double x, double y, double len, int count, double gap) {
    cairo_save(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        // Odd lines are shortened to 0.7 of the length, so the stack has a ragged edge on the
        // right while all lines start at x.
        double l = len * (i % 2 ? 0.7 : 1.0);
        cairo_move_to(cr, x, y + i * gap);
        cairo_line_to(cr, x + l, y + i * gap);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace art::creature

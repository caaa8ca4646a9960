/*
 * Paints two props with cairo: a gold coin seen at any turn about its vertical axis, and a red
 * tied pouch that carries the same coin, face on, as its emblem. Both are built in layers from
 * back to front, so the order of the fills and strokes decides which edges remain visible. Sizes
 * are fractions of the radius or box, with minimum line widths so that small pictures keep an
 * outline. Nothing is kept between calls, but the source colour and line width set here stay set
 * on the caller's context.
 */
#include "BattleCoins.h"
#include "BattleShapes.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {
const Rgb goldDeep = hex(0xd99a1e);
const Rgb goldEdge = hex(0xb07812);
const Rgb bagRed = hex(0xd8342c);
}  // namespace

void drawCoin(cairo_t* cr, double cx, double cy, double r, double turn) {
    double c = std::cos(turn);
    // Turning only squashes the coin sideways, by the cosine. The floor of 0.08 leaves a thin
    // sliver when the coin is edge on, where the cosine is 0 and the ellipse would have no width.
    double face = std::max(std::abs(c), 0.08);
    double thick = r * 0.22 * std::sqrt(1 - c * c);  // the rim shows as the coin turns
    // The rim shows to the right during the first half turn and to the left during the second.
    double side = (std::sin(turn) >= 0) ? 1 : -1;
    double line = std::max(1.5, r * 0.1);
    // the rim: a back face behind the front one, joined to it; stroked first and filled over,
    // so only the outer outline stays
    if (thick > 0.5) {
        double backX = cx + side * thick;
        ellipse(cr, backX, cy, r * face, r);
        // This block spans the gap between the centres of the two ellipses. Taking the smaller x
        // keeps its width positive whichever side the rim is on.
        cairo_rectangle(cr, std::min(cx, backX), cy - r, thick, 2 * r);
        setColor(cr, pal::outline);
        // Half of a stroke falls inside its path and is covered by the fill below, so the doubled
        // width leaves an outer outline of exactly one line.
        cairo_set_line_width(cr, line * 2);
        cairo_stroke_preserve(cr);
        setColor(cr, goldEdge);
        cairo_fill(cr);
    }
    // the face
    ellipse(cr, cx, cy, r * face, r);
    cairo_pattern_t* g = cairo_pattern_create_linear(cx, cy - r, cx, cy + r);
    Rgb hi = pal::gold.lighter(0.45);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 0.5, pal::gold.r, pal::gold.g, pal::gold.b);
    cairo_pattern_add_color_stop_rgb(g, 1, goldDeep.r, goldDeep.g, goldDeep.b);
    // The context takes its own reference to the pattern here, which is why it can be destroyed
    // right after the fill.
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    outlineStroke(cr, line);
    // Past about 75 degrees from face on, the coin is too narrow for detail and stays plain.
    if (face > 0.25) {
        // raised inner ring and a star
        ellipse(cr, cx, cy, r * face * 0.72, r * 0.72);
        setColor(cr, goldDeep);
        cairo_set_line_width(cr, std::max(1.0, r * 0.08));
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, face, 1);
        star(cr, 0, r * 0.04, r * 0.46, r * 0.2, 5);
        // Cairo stores the path already transformed, so the star stays squashed after the restore
        // while later drawing is unaffected.
        cairo_restore(cr);
        setColor(cr, goldDeep);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, face, 1);
        // This smaller star sits up and to the left of the dark one, which peeks out below and to
        // the right as a shadow.
        star(cr, -r * 0.03, -r * 0.02, r * 0.42, r * 0.18, 5);
        cairo_restore(cr);
        setColor(cr, pal::yellow.lighter(0.3));
        cairo_fill(cr);
    }
    // gloss
    shine(cr, cx - r * face * 0.35, cy - r * 0.45, r * 0.3 * std::max(face, 0.4), 0.8);
}

void drawBag(cairo_t* cr, double x, double y, double w, double h) {
    double cx = x + w / 2;
    double neck = y + h * 0.3;
    double line = std::max(2.0, w * 0.05);
    // the pouch
    cairo_move_to(cr, cx - w * 0.16, neck);
    // The control points lie outside the box but the curve never reaches them: halfway down it
    // bulges to about 0.42 w from the centre, inside the half width of 0.5 w.
    cairo_curve_to(cr, cx - w * 0.52, neck + h * 0.12, cx - w * 0.55, y + h * 0.98, cx, y + h * 0.97);
    cairo_curve_to(cr, cx + w * 0.55, y + h * 0.98, cx + w * 0.52, neck + h * 0.12, cx + w * 0.16, neck);
    cairo_close_path(cr);
    fillOutlined(cr, bagRed, line);
    // the ruffled top above the tie
    cairo_move_to(cr, cx - w * 0.16, neck + 2);
    cairo_curve_to(cr, cx - w * 0.34, y + h * 0.12, cx - w * 0.2, y + h * 0.03, cx - w * 0.06, y + h * 0.14);
    cairo_curve_to(cr, cx, y + h * 0.02, cx + w * 0.06, y + h * 0.02, cx + w * 0.08, y + h * 0.14);
    cairo_curve_to(cr, cx + w * 0.2, y + h * 0.03, cx + w * 0.34, y + h * 0.12, cx + w * 0.16, neck + 2);
    cairo_close_path(cr);
    fillOutlined(cr, bagRed.lighter(0.1), line);
    // gold cord and tassel
    roundedRect(cr, cx - w * 0.22, neck - h * 0.03, w * 0.44, h * 0.08, h * 0.04);
    fillOutlined(cr, pal::gold, line * 0.8);
    cairo_move_to(cr, cx + w * 0.14, neck + h * 0.04);
    cairo_curve_to(cr, cx + w * 0.22, neck + h * 0.12, cx + w * 0.3, neck + h * 0.14, cx + w * 0.32, neck + h * 0.2);
    outlineStroke(cr, line * 1.6);
    // The same curve is laid again so that a thin gold stroke runs inside the wide dark one.
    cairo_move_to(cr, cx + w * 0.14, neck + h * 0.04);
    cairo_curve_to(cr, cx + w * 0.22, neck + h * 0.12, cx + w * 0.3, neck + h * 0.14, cx + w * 0.32, neck + h * 0.2);
    setColor(cr, pal::gold);
    cairo_set_line_width(cr, line * 0.7);
    cairo_stroke(cr);
    // a gold coin emblem on the front
    drawCoin(cr, cx, y + h * 0.66, w * 0.2, 0);
    shine(cr, cx - w * 0.24, y + h * 0.5, w * 0.12, 0.5);
}

}  // namespace art

/*
 * Paints shared picture elements straight onto the caller's cairo context and returns nothing
 * else. What links the functions is the context's current path: a shape is laid down, fillGradient
 * paints it and leaves it in place, and strokeLine outlines it and clears it. A path left behind
 * would be painted again with the next shape, so a fill that keeps the path must be followed by a
 * stroke, a clip or cairo_new_path. Larger pieces are built from smaller ones, as woodFrame is
 * from woodPlanks and paperSheet.
 */
#include "ScreenKit.h"

#include <algorithm>
#include <cmath>

namespace art::kit {

// Blends each channel linearly: t = 0 gives a, t = 1 gives b, and 0.25 between 0.2 and 0.6 gives
// 0.3. t is not clamped, so values outside 0..1 extrapolate.
Rgb mix(const Rgb& a, const Rgb& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void fillGradient(cairo_t* cr, const Rgb& top, const Rgb& bottom, double alpha) {
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    // Both x values are 0, so colour changes with y alone. The end is kept at least one unit below
    // the start, which gives a flat or empty path a usable gradient.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, std::max(y1, y0 + 1));
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, alpha);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this drops just the local one. The
    // gradient stays the current source, and callers set a colour before painting anything else.
    cairo_pattern_destroy(g);
}

// Width, round joins and round caps stay set on the context afterwards.
void strokeLine(cairo_t* cr, double width, const Rgb& color, double alpha) {
    setColor(cr, color, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void fillOutlinedGradient(cairo_t* cr, const Rgb& top, const Rgb& bottom, double lineWidth) {
    // The fill goes first because a stroke is centred on the path: its inner half then covers the
    // edge of the fill. A width of 4 reaches 2 units outside the shape.
    fillGradient(cr, top, bottom);
    strokeLine(cr, lineWidth);
}

// Replaces the current path with the outline of s, its ink box centred on the origin, and reports
// the ink width so that letters can test the fit.
static void letterPath(cairo_t* cr, const std::string& s, double size, double& width) {
    cairo_select_font_face(cr, "DejaVu Sans Condensed", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    width = e.width;
    cairo_new_path(cr);
    // The bearings are the offset from the pen to the ink. With a width of 100 and an x bearing of
    // 4 the pen starts at -54, so the ink spans -50..50.
    cairo_move_to(cr, -e.width / 2 - e.x_bearing, -e.height / 2 - e.y_bearing);
    cairo_text_path(cr, s.c_str());
}

void letters(cairo_t* cr, const std::string& s, double cx, double cy, const Lettering& st) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, st.angleDeg * M_PI / 180);
    double size = st.size, width = 0;
    letterPath(cr, s, size, width);
    // The outline adds its width on both sides, so it counts towards the limit. For size 40,
    // outline 4, limit 150 and ink 192 the total is 200, the factor 0.75 and the new size 30.
    if (st.maxWidth > 0 && width + st.outline * 2 > st.maxWidth) {
        size *= st.maxWidth / (width + st.outline * 2);
        letterPath(cr, s, size, width);
    }
    // The outline shrinks in step with the letters, from 4 to 3 in that example, which keeps the
    // total within the limit. st.size must not be zero.
    double o = st.outline * size / st.size;
    if (st.shadow) {
        cairo_save(cr);
        cairo_translate(cr, 0, o * 0.9 + size * 0.04);
        setColor(cr, pal::black, 0.35);
        cairo_set_line_width(cr, o * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
        cairo_restore(cr);
        // cairo_fill used up the path, and cairo_restore does not bring paths back, so the letters
        // are laid out again.
        letterPath(cr, s, size, width);
    }
    if (o > 0) {
        setColor(cr, st.outlineColor);
        // Twice the outline width, because the inner half of the stroke is covered by the gradient
        // fill that follows.
        cairo_set_line_width(cr, o * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    fillGradient(cr, st.top, st.bottom);
    // Gloss on the upper half of the letters.
    cairo_clip(cr);
    cairo_rectangle(cr, -width, -size, width * 2, size * 0.62);
    setColor(cr, pal::white, 0.28);
    cairo_fill(cr);
    cairo_restore(cr);
}

void woodPlanks(cairo_t* cr, double x, double y, double w, double h, double radius, bool horizontal,
                int planks, const Rgb& base, uint32_t seed) {
    // Every draw advances the same generator, so adding, removing or reordering draws changes all
    // the later planks for a given seed.
    Dice dice(seed);
    cairo_save(cr);
    roundedRect(cr, x, y, w, h, radius);
    // The clip keeps the square plank ends inside the rounded corners. The dark fill beneath shows
    // through as the seams between planks.
    cairo_clip_preserve(cr);
    setColor(cr, base.darker(0.35));
    cairo_fill(cr);
    // planks must be positive. Each plank is inset by 1 on every side: with h = 96 and two
    // horizontal planks they cover 1..47 and 49..95, leaving a seam of 2.
    double step = (horizontal ? h : w) / planks;
    for (int i = 0; i < planks; ++i) {
        Rgb tone = base.lighter(dice.range(-0.05, 0.12));
        if (dice.unit() < 0.3) tone = base.darker(dice.range(0.0, 0.1));
        double px = horizontal ? x : x + i * step, py = horizontal ? y + i * step : y;
        double pw = horizontal ? w : step - 2, ph = horizontal ? step - 2 : h;
        cairo_rectangle(cr, px + 1, py + 1, pw - (horizontal ? 2 : 0), ph - (horizontal ? 0 : 2));
        fillGradient(cr, tone.lighter(0.15), tone.darker(0.1));
        // fillGradient kept the plank's rectangle, which would otherwise be stroked together with
        // the first grain line.
        cairo_new_path(cr);
        // Grain: a few long wavy lines along the plank.
        setColor(cr, base.darker(0.3), 0.35);
        cairo_set_line_width(cr, 1.2);
        for (int g = 0; g < 3; ++g) {
            double off = dice.range(0.2, 0.8) * step;
            double wave = dice.range(1.0, 3.0), phase = dice.range(0, 6.28);
            double len = horizontal ? w : h;
            for (double t = 0; t <= len; t += 6) {
                // a runs along the plank and b across it. One full wave takes about 232 units (37
                // times 2 pi), sampled every 6.
                double a = t, b = off + std::sin(t / 37 + phase) * wave;
                double gx = horizontal ? x + a : px + b, gy = horizontal ? py + b : y + a;
                if (t == 0) cairo_move_to(cr, gx, gy); else cairo_line_to(cr, gx, gy);
            }
            cairo_stroke(cr);
        }
        // A knot now and then.
        if (dice.unit() < 0.5) {
            double len = horizontal ? w : h;
            double along = dice.range(0.15, 0.85) * len, across = dice.range(0.35, 0.65) * step;
            double kx = horizontal ? x + along : px + across, ky = horizontal ? py + across : y + along;
            // The longer radius follows the grain, so knots stretch along the plank in either
            // direction.
            ellipse(cr, kx, ky, horizontal ? step * 0.16 : step * 0.1, horizontal ? step * 0.1 : step * 0.16);
            setColor(cr, base.darker(0.4), 0.5);
            cairo_fill(cr);
        }
    }
    // Ends the clip before the outline is drawn, or the outer half of the stroke would be cut off.
    cairo_restore(cr);
    roundedRect(cr, x, y, w, h, radius);
    strokeLine(cr, 3);
}

void woodFrame(cairo_t* cr, double x, double y, double w, double h, double border, double radius,
               uint32_t seed) {
    // Planks are about 48 high but never fewer than three: h = 240 gives 5, h = 100 gives 3.
    woodPlanks(cr, x, y, w, h, radius, true, std::max(3, (int)(h / 48)), pal::wood, seed);
    // Light bevel on the frame.
    roundedRect(cr, x + 3, y + 3, w - 6, h - 6, radius - 2);
    strokeLine(cr, 2, pal::white, 0.25);
    // The paper covers the middle of the boards, so it comes last. Its corners tighten with the
    // border: radius 24 and border 20 give 12, and the result never drops below 4.
    paperSheet(cr, x + border, y + border, w - 2 * border, h - 2 * border, std::max(4.0, radius - border * 0.6));
}

void paperSheet(cairo_t* cr, double x, double y, double w, double h, double radius) {
    roundedRect(cr, x, y, w, h, radius);
    fillGradient(cr, pal::paper.lighter(0.3), pal::paper);
    cairo_save(cr);
    // With the clip on, just the inner half of the 10 wide stroke shows, a 5 wide band. The path
    // outlives cairo_restore and is still there for the final outline.
    cairo_clip_preserve(cr);
    // Inner shade along the edges, as if the paper were set into the frame.
    cairo_set_line_width(cr, 10);
    setColor(cr, pal::paperDark, 0.45);
    cairo_stroke_preserve(cr);
    cairo_restore(cr);
    strokeLine(cr, 2.5);
}

void ribbon(cairo_t* cr, double cx, double cy, double w, double h, const Rgb& color) {
    double tail = h * 0.8, drop = h * 0.3;
    double x0 = cx - w / 2, x1 = cx + w / 2, y0 = cy - h / 2, y1 = cy + h / 2;
    // Tails behind the band.
    for (int side : {-1, 1}) {
        double ex = side < 0 ? x0 : x1;
        // side mirrors the shape. The tail starts under the band, which later hides its inner end,
        // and the middle point at 0.65 of the tail length cuts the notch.
        polygon(cr, {{ex - side * tail * 0.4, y0 + drop}, {ex + side * tail, y0 + drop},
                     {ex + side * tail * 0.65, (y0 + y1) / 2 + drop}, {ex + side * tail, y1 + drop},
                     {ex - side * tail * 0.4, y1 + drop}});
        fillOutlinedGradient(cr, color.darker(0.2), color.darker(0.4), 3);
        // The darkest triangle joins the band's lower edge to the lowered tail and reads as the
        // fold.
        polygon(cr, {{ex, y1}, {ex - side * tail * 0.4, y1 + drop}, {ex - side * tail * 0.4, y1}});
        setColor(cr, color.darker(0.55));
        cairo_fill(cr);
    }
    // The band, slightly arched.
    cairo_move_to(cr, x0, y0);
    // Both long edges use the same lift, so the band bends without changing thickness. The crest
    // rises 0.09 of h, three quarters of the control point offset.
    cairo_curve_to(cr, cx - w / 4, y0 - h * 0.12, cx + w / 4, y0 - h * 0.12, x1, y0);
    cairo_line_to(cr, x1, y1);
    cairo_curve_to(cr, cx + w / 4, y1 - h * 0.12, cx - w / 4, y1 - h * 0.12, x0, y1);
    cairo_close_path(cr);
    fillOutlinedGradient(cr, color.lighter(0.3), color.darker(0.1), 3);
}

void nails(cairo_t* cr, double x, double y, double w, double h, double inset, double r) {
    for (double nx : {x + inset, x + w - inset})
        for (double ny : {y + inset, y + h - inset}) {
            ellipse(cr, nx, ny, r, r);
            fillOutlinedGradient(cr, pal::metal.lighter(0.5), pal::metalDark, 1.5);
        }
}

void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Scaling a unit circle turns the round gradient into an elliptical one. rx and ry must not be
    // zero, since cairo rejects such a scale.
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void rays(cairo_t* cr, double cx, double cy, double r0, double r1, int count, const Rgb& color,
          double alpha, double phaseDeg) {
    cairo_save(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
    cairo_pattern_add_color_stop_rgba(g, 0, color.r, color.g, color.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, color.r, color.g, color.b, 0);
    cairo_set_source(cr, g);
    // Rays are as wide as the gaps between them: 12 rays stand 30 degrees apart and each spans 15,
    // or 7.5 either side of its axis.
    double half = M_PI / count / 2;
    for (int i = 0; i < count; ++i) {
        double a = phaseDeg * M_PI / 180 + i * 2 * M_PI / count;
        cairo_move_to(cr, cx + r0 * std::cos(a), cy + r0 * std::sin(a));
        cairo_line_to(cr, cx + r1 * std::cos(a - half), cy + r1 * std::sin(a - half));
        cairo_line_to(cr, cx + r1 * std::cos(a + half), cy + r1 * std::sin(a + half));
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void sparkle(cairo_t* cr, double cx, double cy, double r, double alpha) {
    glow(cr, cx, cy, r * 0.8, pal::white, alpha * 0.6);
    cairo_move_to(cr, cx, cy - r);
    // Both control points sit close to the centre, which pulls each side inwards and leaves four
    // thin points.
    cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
    cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
    cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
    cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
    cairo_close_path(cr);
    setColor(cr, pal::white, alpha);
    cairo_fill(cr);
}

// The disc ends exactly where the gradient reaches zero alpha, so no rim shows.
void glow(cairo_t* cr, double cx, double cy, double r, const Rgb& color, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, color.r, color.g, color.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, color.r, color.g, color.b, 0);
    cairo_set_source(cr, g);
    ellipse(cr, cx, cy, r, r);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

}  // namespace art::kit

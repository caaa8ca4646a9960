/*
 * Builds shapes as cairo paths and paints them with palette colours. The path helpers add to the
 * context's current path, and the fill helpers then consume it, so each shape is built and painted
 * before the next begins. Eyes, boards and buttons are layers of these same helpers, painted from
 * back to front. Colour, line width and line join stay changed on the context after most calls;
 * text restores them.
 */
#include "Paint.h"

#include <cmath>

namespace art {

Rgb hex(unsigned rgb) {
    // Each byte is scaled to 0..1, so 0x3b2414 gives about 0.23, 0.14 and 0.08.
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

namespace pal {
const Rgb outline = hex(0x3b2414);
const Rgb marsh = hex(0x5f8f4e);
const Rgb marshDeep = hex(0x2f5e44);
const Rgb grass = hex(0x8cbf3f);
const Rgb mud = hex(0x7a5a3a);
const Rgb wood = hex(0xb07a44);
const Rgb woodDark = hex(0x7a4f2a);
const Rgb stone = hex(0x9a9a8e);
const Rgb metal = hex(0x8d99a6);
const Rgb metalDark = hex(0x4b5563);
const Rgb gold = hex(0xf6c431);
const Rgb red = hex(0xd63b2f);
const Rgb orange = hex(0xf08a24);
const Rgb yellow = hex(0xffe14d);
const Rgb sky = hex(0x8fd3f0);
const Rgb ice = hex(0xbfeaff);
const Rgb white = hex(0xffffff);
const Rgb black = hex(0x141414);
const Rgb paper = hex(0xf4e3bd);
const Rgb paperDark = hex(0xd9bf8a);
}  // namespace pal

void setColor(cairo_t* cr, const Rgb& c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // The radius is capped at half the shorter side so that opposite corners cannot overlap: a 60
    // by 20 box with radius 15 gets 10.
    double r = std::min(radius, std::min(w, h) / 2);
    // Without a new sub-path, cairo would draw a line from the previous current point to the first
    // arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // The unit circle is stretched only while the path is built. Restoring before any stroke keeps
    // the outline equally thick all round. Both radii must be nonzero, as cairo rejects a scale of
    // zero.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void polygon(cairo_t* cr, const std::vector<std::pair<double, double>>& points) {
    if (points.empty()) return;
    cairo_move_to(cr, points[0].first, points[0].second);
    for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].first, points[i].second);
    cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
    for (int i = 0; i < points * 2; ++i) {
        // Corners alternate between the outer and inner radius, starting straight up. Five points
        // make ten corners, 36 degrees apart.
        double a = -M_PI / 2 + i * M_PI / points;
        double r = (i % 2 == 0) ? outer : inner;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void fillOutlined(cairo_t* cr, const Rgb& base, double lineWidth) {
    double x0, y0, x1, y1;
    // The gradient follows the height of the path itself, so the shading fits a shape of whatever
    // size or position. It reaches the plain base colour at 55 percent and ends slightly darker.
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    Rgb top = base.lighter(0.35);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 0.55, base.r, base.g, base.b);
    Rgb bottom = base.darker(0.15);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this only gives up the local one.
    cairo_pattern_destroy(g);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, lineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void fillFlatOutlined(cairo_t* cr, const Rgb& base, double lineWidth) {
    setColor(cr, base);
    cairo_fill_preserve(cr);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, lineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void shine(cairo_t* cr, double cx, double cy, double r, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    // The ellipse joins whatever path is current, so callers should have consumed theirs before
    // asking for a highlight.
    ellipse(cr, cx, cy, r, r);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void text(cairo_t* cr, const std::string& s, double cx, double cy, double size, const Rgb& fill,
          const Rgb& stroke, double strokeWidth) {
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    // Centres the visible ink rather than the advance box. With cx = 100, width 40 and x_bearing
    // 2, the pen starts at 78 and the ink spans 80 to 120.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, s.c_str());
    if (strokeWidth > 0) {
        setColor(cr, stroke);
        // The stroke is centred on the letter edge and the fill later covers its inner half, so
        // doubling leaves the full strokeWidth visible outside.
        cairo_set_line_width(cr, strokeWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    setColor(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

void eye(cairo_t* cr, double cx, double cy, double r, double dx, double dy) {
    ellipse(cr, cx, cy, r, r);
    fillFlatOutlined(cr, pal::white, std::max(1.0, r * 0.18));
    // At r = 10 and dx = 1 the pupil moves 3.5 and has radius 5, reaching 8.5, so it stays inside
    // the white.
    ellipse(cr, cx + dx * r * 0.35, cy + dy * r * 0.35, r * 0.5, r * 0.5);
    setColor(cr, pal::black);
    cairo_fill(cr);
    shine(cr, cx + dx * r * 0.35 - r * 0.18, cy + dy * r * 0.35 - r * 0.18, r * 0.22, 0.9);
}

void board(cairo_t* cr, double x, double y, double w, double h) {
    // A 400 by 300 board gets a border of 15, while a 200 by 100 one would get 5 and is raised to
    // 6.
    double border = std::max(6.0, std::min(w, h) * 0.05);
    roundedRect(cr, x, y, w, h, border * 2);
    fillOutlined(cr, pal::wood, 3);
    roundedRect(cr, x + border, y + border, w - 2 * border, h - 2 * border, border * 1.4);
    fillFlatOutlined(cr, pal::paper, 2);
}

void button(cairo_t* cr, double x, double y, double w, double h, const Rgb& base) {
    double r = std::min(w, h) * 0.3;
    // The dark base ends at y + h and the face at y + 0.9h, so a strip of a tenth of the height
    // shows below as the raised edge.
    roundedRect(cr, x, y + h * 0.08, w, h * 0.92, r);
    setColor(cr, base.darker(0.4));
    cairo_fill(cr);
    roundedRect(cr, x, y, w, h * 0.9, r);
    fillOutlined(cr, base, 3);
    roundedRect(cr, x + w * 0.1, y + h * 0.08, w * 0.8, h * 0.25, r * 0.6);
    setColor(cr, pal::white, 0.35);
    cairo_fill(cr);
}

}  // namespace art

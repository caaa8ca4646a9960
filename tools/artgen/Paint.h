// Shared drawing primitives and the palette of the generated art. Every family draws with
// these so the whole game keeps one cartoon marsh look: flat fills with a soft top light,
// a dark brown outline, and a small set of colours.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace art {

struct Rgb {
    double r, g, b;
    Rgb lighter(double t) const { return {r + (1 - r) * t, g + (1 - g) * t, b + (1 - b) * t}; }
    Rgb darker(double t) const { return {r * (1 - t), g * (1 - t), b * (1 - t)}; }
};

Rgb hex(unsigned rgb);

// The palette. Names say what they are used for first.
namespace pal {
extern const Rgb outline;     // dark brown line around every shape
extern const Rgb marsh;       // marsh water green
extern const Rgb marshDeep;
extern const Rgb grass;
extern const Rgb mud;
extern const Rgb wood;
extern const Rgb woodDark;
extern const Rgb stone;
extern const Rgb metal;
extern const Rgb metalDark;
extern const Rgb gold;
extern const Rgb red;
extern const Rgb orange;
extern const Rgb yellow;
extern const Rgb sky;
extern const Rgb ice;
extern const Rgb white;
extern const Rgb black;
extern const Rgb paper;       // boards and popups
extern const Rgb paperDark;
}  // namespace pal

void setColor(cairo_t* cr, const Rgb& c, double alpha = 1);

// Paths (only build the path; call fillOutlined or cairo_fill afterwards).
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void polygon(cairo_t* cr, const std::vector<std::pair<double, double>>& points);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points);

// Fills the current path with `base`, lit from the top (a vertical gradient from a lighter
// tone to `base`), then strokes it with the outline colour. The path is consumed.
void fillOutlined(cairo_t* cr, const Rgb& base, double lineWidth = 3);
// Same without the light gradient.
void fillFlatOutlined(cairo_t* cr, const Rgb& base, double lineWidth = 3);
// A round highlight spot, for eyes, gloss on coins and buttons.
void shine(cairo_t* cr, double cx, double cy, double r, double alpha = 0.6);

// Text in the game's bold cartoon lettering, centred on (cx, cy), with an outline.
void text(cairo_t* cr, const std::string& s, double cx, double cy, double size, const Rgb& fill,
          const Rgb& stroke = pal::outline, double strokeWidth = 3);

// A cartoon eye (white, pupil looking towards dx, dy in -1..1).
void eye(cairo_t* cr, double cx, double cy, double r, double dx = 0, double dy = 0);

// A board/panel: rounded paper rectangle with a wooden border, used by popups and boards.
void board(cairo_t* cr, double x, double y, double w, double h);
// A round-cornered button face in a colour with its bevel.
void button(cairo_t* cr, double x, double y, double w, double h, const Rgb& base);

}  // namespace art

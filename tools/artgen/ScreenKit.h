// Drawing helpers shared by the screen pictures (title, map, shop, popups, overlays, rewards):
// gradients, cartoon lettering, wooden and paper panels, ribbons and the small icons that
// several screens repeat (coins, potions, batteries, padlocks, gift boxes, light rays).
#pragma once

#include "Paint.h"

#include <cairo.h>

#include <cstdint>
#include <string>

namespace art::kit {

// A tiny fixed-seed generator, so scattered details (grain, grass, stars) come out the same on
// every run. Each picture makes its own, nothing is shared between pictures.
class Dice {
public:
    explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    double unit() {  // [0, 1)
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) / 16777216.0;
    }
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }

private:
    uint32_t state_;
};

Rgb mix(const Rgb& a, const Rgb& b, double t);

// Fills the current path, keeping it, with a vertical gradient over the path's extents.
void fillGradient(cairo_t* cr, const Rgb& top, const Rgb& bottom, double alpha = 1);
// Strokes and consumes the current path.
void strokeLine(cairo_t* cr, double width, const Rgb& color = pal::outline, double alpha = 1);
// Gradient fill plus the dark outline; consumes the path.
void fillOutlinedGradient(cairo_t* cr, const Rgb& top, const Rgb& bottom, double lineWidth);

// Cartoon lettering: drop shadow, thick dark outline, gradient fill and a glossy top half.
// `maxWidth` > 0 shrinks the size until the word fits; `angleDeg` turns it (clockwise).
struct Lettering {
    double size = 40;
    Rgb top = pal::yellow;
    Rgb bottom = pal::orange;
    double outline = 4;
    Rgb outlineColor = pal::outline;
    double maxWidth = 0;
    double angleDeg = 0;
    bool shadow = true;
};
void letters(cairo_t* cr, const std::string& s, double cx, double cy, const Lettering& style);

// A wooden board made of planks (horizontal planks when `horizontal`), with grain and outline.
void woodPlanks(cairo_t* cr, double x, double y, double w, double h, double radius, bool horizontal,
                int planks, const Rgb& base = pal::wood, uint32_t seed = 1);
// A wooden frame with a paper inset: the boards of popups.
void woodFrame(cairo_t* cr, double x, double y, double w, double h, double border, double radius,
               uint32_t seed = 1);
// A paper sheet with a soft inner shade.
void paperSheet(cairo_t* cr, double x, double y, double w, double h, double radius);
// A ribbon banner centred on (cx, cy) with folded tails on both ends.
void ribbon(cairo_t* cr, double cx, double cy, double w, double h, const Rgb& color);
// Nail heads in the corners of a board.
void nails(cairo_t* cr, double x, double y, double w, double h, double inset, double r);

// A soft dark ellipse under things standing on the ground.
void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.3);
// Alternating light rays around (cx, cy).
void rays(cairo_t* cr, double cx, double cy, double r0, double r1, int count, const Rgb& color,
          double alpha, double phaseDeg = 0);
// A four-pointed twinkle.
void sparkle(cairo_t* cr, double cx, double cy, double r, double alpha = 1);
// A radial glow from `color` at the centre to transparent at `r`.
void glow(cairo_t* cr, double cx, double cy, double r, const Rgb& color, double alpha);

// Small icons, sized by their main measure.
void coin(cairo_t* cr, double cx, double cy, double r);
void potion(cairo_t* cr, double cx, double cy, double h, const Rgb& liquid);
void battery(cairo_t* cr, double cx, double cy, double w, double h, double level, const Rgb& charge);
void bolt(cairo_t* cr, double cx, double cy, double h, const Rgb& color);
void padlock(cairo_t* cr, double cx, double cy, double h, const Rgb& body);
void giftBox(cairo_t* cr, double x, double y, double w, double h, const Rgb& box, const Rgb& band);
void checkMark(cairo_t* cr, double cx, double cy, double size, const Rgb& color);
void crossMark(cairo_t* cr, double cx, double cy, double size, const Rgb& color);
void heart(cairo_t* cr, double cx, double cy, double size, const Rgb& color);
// A glossy round button face.
void roundButton(cairo_t* cr, double cx, double cy, double r, const Rgb& base);
// A glossy rectangular button face with a darker lower lip.
void slabButton(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgb& base);

}  // namespace art::kit

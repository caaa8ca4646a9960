// Drawing helpers shared by the battle pictures: fire, bursts, clouds, glows and a small
// fixed-seed random source, so every explosion, flame and puff is built from the same parts.
#pragma once

#include "Paint.h"

#include <cairo.h>

#include <cstdint>

namespace art {

// A deterministic random source (fixed seed per picture), so the output never changes.
class Jitter {
public:
    explicit Jitter(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    // A number in [0, 1).
    double next();
    // A number in [lo, hi).
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    std::uint32_t state_;
};

Rgb mix(const Rgb& a, const Rgb& b, double t);

// A soft round glow fading to nothing at radius r.
void glow(cairo_t* cr, double cx, double cy, double r, const Rgb& c, double alpha = 1);
// Same, squeezed into an ellipse.
void glowEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, const Rgb& c, double alpha = 1);

// A spiky burst path: `points` spikes between radius inner and outer, turned by `turn`
// radians, each spike's length varied by the jitter source.
void burstPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn,
               Jitter& jitter, double spread = 0.25);

// A flame path standing on (cx, baseY): a round belly and `tongues` licking tips up to
// height h. `phase` (0..1) shifts the tips so consecutive frames flicker.
void flamePath(cairo_t* cr, double cx, double baseY, double w, double h, int tongues, double phase);
// A three-layer cartoon flame (red outline layer, orange body, yellow core) on that path.
void flame(cairo_t* cr, double cx, double baseY, double w, double h, int tongues, double phase,
           bool outlined = true);

// A cloud path built from a row of overlapping puffs across [x, x + w] around cy; every puff
// grown by `grow`. The same seed always gives the same puffs.
void cloudPath(cairo_t* cr, double x, double cy, double w, double h, int puffs, std::uint32_t seed,
               double grow = 0);
// A filled cloud with one clean outline around the union of its puffs (the outline is a
// grown copy painted underneath, so the inner puff edges never show).
void cloud(cairo_t* cr, double x, double cy, double w, double h, int puffs, std::uint32_t seed,
           const Rgb& fill, double alpha = 1, double lineWidth = 3);

// A fiery explosion ball: burst, orange ball, yellow core, white heart, with `t` in 0..1
// running from the first flash to the dying smoke.
void fireball(cairo_t* cr, double cx, double cy, double r, double t, std::uint32_t seed);

// A jagged lightning line from (x0, y0) to (x1, y1) in `segments` steps.
void boltPath(cairo_t* cr, double x0, double y0, double x1, double y1, int segments, double sway,
              Jitter& jitter);
// A drawn bolt: wide blue glow, white core.
void bolt(cairo_t* cr, double x0, double y0, double x1, double y1, int segments, double sway,
          std::uint32_t seed, double width = 1);

// A thin stroke in the outline colour.
void outlineStroke(cairo_t* cr, double width);

}  // namespace art

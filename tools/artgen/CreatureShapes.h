// The drawing parts of the creatures: smooth organic outlines, outlined limbs, faces (angry,
// dead, shocked), teeth, wings and the little comic marks (stars, speed lines).
#pragma once

#include "Paint.h"

#include <cairo.h>

#include <utility>
#include <vector>

namespace art::creature {

using Points = std::vector<std::pair<double, double>>;

// A closed smooth outline through the points (a Catmull-Rom spline); build the path only.
void smoothShape(cairo_t* cr, const Points& points);
// An open smooth curve through the points.
void smoothCurve(cairo_t* cr, const Points& points);

// A thick rounded stroke with the outline around it: arms, legs, tails and antennae.
void limb(cairo_t* cr, const Points& points, double width, const Rgb& colour);

// Faces. An angry brow slants down towards the snout (to the left).
void angryBrow(cairo_t* cr, double cx, double cy, double r, double tilt = 1);
// A dead eye: a dark x.
void crossEye(cairo_t* cr, double cx, double cy, double r);
// A wide shocked eye: small pupil, white all round.
void shockEye(cairo_t* cr, double cx, double cy, double r);
// A row of triangular teeth pointing down (dir = 1) or up (dir = -1) from the edge y.
void teeth(cairo_t* cr, double x0, double x1, double y, double size, int count, int dir = 1);
// Spots, stripes and other markings, clipped to the last outlined shape: callers do the clip.
void spot(cairo_t* cr, double cx, double cy, double rx, double ry, const Rgb& colour, double alpha = 1);

// A translucent insect wing from its root (x, y), `len` long, turned by `angle` (radians,
// 0 = straight up, positive leans back to the right).
void wing(cairo_t* cr, double x, double y, double len, double width, double angle);

// Small stars and a spiral circling over a head (stunned), and sweat/impact marks.
void dizzyStars(cairo_t* cr, double cx, double cy, double r);
void speedLines(cairo_t* cr, double x, double y, double len, int count, double gap);

}  // namespace art::creature

/*
 * Builds and paints cartoon effects on a cairo context in two tiers. The path builders append
 * geometry to the current path and leave colour and painting to the caller; the painters stack
 * such paths from back to front. A cairo fill or stroke consumes the path, so the shape is rebuilt
 * for each layer, and where two layers must share one random shape a new Jitter starts from the
 * same seed. Layers that fade together go through a cairo group, so one alpha applies to the
 * finished picture.
 */
#include "BattleShapes.h"

#include <algorithm>
#include <cmath>

namespace art {

double Jitter::next() {
    // Unsigned wrap-around keeps the state within 32 bits. Each call moves the sequence on by one
    // step, so adding or dropping a call changes all the numbers after it.
    state_ = state_ * 1664525u + 1013904223u;
    // The low bits of such a generator repeat quickly, so eight are dropped; the other 24 give at
    // most 16777215 / 16777216, which stays below 1.
    return (state_ >> 8) / double(1u << 24);
}

// t is not clamped: 0 gives a, 1 gives b, and values outside that range run past the two colours.
Rgb mix(const Rgb& a, const Rgb& b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void glow(cairo_t* cr, double cx, double cy, double r, const Rgb& c, double alpha) {
    glowEllipse(cr, cx, cy, r, r, c, alpha);
}

void glowEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, const Rgb& c, double alpha) {
    // A zero scale is a matrix cairo cannot invert and would put the context into an error state,
    // so an empty glow draws nothing.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.45, c.r, c.g, c.b, alpha * 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void burstPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn,
               Jitter& jitter, double spread) {
    for (int i = 0; i < points * 2; ++i) {
        double a = turn + i * M_PI / points;
        // Even corners are spikes, odd ones notches. With spread 0.22 a spike ends between 0.78
        // and 1 times outer, so inner must stay below that for the star to keep its teeth.
        double r = (i % 2 == 0) ? outer * (1 - spread + spread * jitter.next()) : inner;
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void flamePath(cairo_t* cr, double cx, double baseY, double w, double h, int tongues, double phase) {
    double r = w / 2;
    double bellyY = baseY - r;
    // Without a new sub-path, cairo would draw a line from any earlier current point to the start
    // of the arc.
    cairo_new_sub_path(cr);
    // With y pointing down, this arc runs from the right side under the belly to the left side,
    // where the first tongue starts.
    cairo_arc(cr, cx, bellyY, r, 0, M_PI);
    double x = cx - r, y = bellyY;
    for (int i = 0; i < tongues; ++i) {
        double middle = (tongues - 1) / 2.0;
        // Middle tongues are the tallest: with three, closeness is 0.5, 1, 0.5, which gives height
        // factors of 0.775, 1, 0.775 before the wave.
        double closeness = tongues > 1 ? 1 - std::abs(i - middle) / (middle + 1) : 1;
        // The sine has a period of 1 in phase, so a loop from 0 to 1 joins up; the 1.9 step per
        // tongue keeps neighbours from swaying together.
        double wave = std::sin(phase * 2 * M_PI + i * 1.9);
        double tipH = h * (0.55 + 0.45 * closeness) * (0.9 + 0.1 * wave);
        double tipX = cx - r + (i + 0.5) * (w / tongues) + wave * w * 0.07 + (i - middle) * w * 0.04;
        double tipY = baseY - tipH;
        double valleyX = cx - r + (i + 1) * (w / tongues);
        // The last valley drops to the belly line at the right side, exactly where the arc began,
        // so closing the path adds no visible edge.
        double valleyY = (i == tongues - 1) ? bellyY : bellyY - (h - r) * 0.25 - r * 0.2;
        cairo_curve_to(cr, x, y - (y - tipY) * 0.55, tipX - w * 0.05, tipY + (y - tipY) * 0.35, tipX, tipY);
        cairo_curve_to(cr, tipX + w * 0.03, tipY + (valleyY - tipY) * 0.45, valleyX, valleyY - (valleyY - tipY) * 0.2,
                       valleyX, valleyY);
        x = valleyX;
        y = valleyY;
    }
    cairo_close_path(cr);
}

void flame(cairo_t* cr, double cx, double baseY, double w, double h, int tongues, double phase, bool outlined) {
    static const Rgb deepRed = hex(0xd8321f);
    flamePath(cr, cx, baseY, w, h, tongues, phase);
    if (outlined) {
        fillFlatOutlined(cr, deepRed, std::max(1.5, w * 0.05));
    } else {
        setColor(cr, deepRed);
        cairo_fill(cr);
    }
    // Each inner layer is smaller, has one tongue fewer (but at least one) and runs at a shifted
    // phase, so the layers do not flicker in step.
    flamePath(cr, cx, baseY - w * 0.04, w * 0.74, h * 0.74, std::max(1, tongues - 1), phase + 0.3);
    setColor(cr, pal::orange);
    cairo_fill(cr);
    flamePath(cr, cx, baseY - w * 0.08, w * 0.46, h * 0.48, std::max(1, tongues - 2), phase + 0.6);
    setColor(cr, pal::yellow);
    cairo_fill(cr);
    glowEllipse(cr, cx, baseY - w * 0.3, w * 0.22, h * 0.16, pal::white, 0.7);
}

void cloudPath(cairo_t* cr, double x, double cy, double w, double h, int puffs, std::uint32_t seed, double grow) {
    Jitter j(seed);
    double bottom = cy + h * 0.5;
    double endR = h * 0.3;
    double spacing = puffs > 1 ? (w - 2 * endR) / (puffs - 1) : 0;
    for (int i = 0; i < puffs; ++i) {
        double t = puffs > 1 ? double(i) / (puffs - 1) : 0.5;
        double middle = 1 - std::abs(t - 0.5) * 2;  // 1 in the middle, 0 at the ends
        // Puffs swell towards the middle, and the 0.62 floor makes neighbours overlap. For w 200,
        // h 60 and 5 puffs the spacing is 41, so the radius is at least 25.4; the cap of h / 2 on
        // the next line wins if both apply.
        double r = std::max(endR + (h * 0.5 - endR) * middle * j.range(0.8, 1.0), spacing * 0.62);
        r = std::min(r, h * 0.5);
        double px = x + endR + i * spacing;
        double py = bottom - r - (h * 0.5 - r) * 0.2 * j.next();
        // Only the radius takes grow. The centres and the random draws do not depend on it, so a
        // grown copy lines up with the plain one.
        ellipse(cr, px, py, r + grow, r + grow);
    }
    // a flat belly joins the puffs
    roundedRect(cr, x + endR * 0.4 - grow, bottom - h * 0.42 - grow, w - endR * 0.8 + 2 * grow, h * 0.42 + 2 * grow,
                h * 0.21 + grow);
}

void cloud(cairo_t* cr, double x, double cy, double w, double h, int puffs, std::uint32_t seed, const Rgb& fill,
           double alpha, double lineWidth) {
    // Painted straight to the target with alpha, the dark copy would show through the body; the
    // group is finished opaque and then faded once.
    cairo_push_group(cr);
    cloudPath(cr, x, cy, w, h, puffs, seed, lineWidth);
    setColor(cr, pal::outline);
    cairo_fill(cr);
    cloudPath(cr, x, cy, w, h, puffs, seed);
    double top = cy - h * 0.5, bottom = cy + h * 0.5;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
    Rgb hi = fill.lighter(0.35), lo = fill.darker(0.12);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 0.6, fill.r, fill.g, fill.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

static double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

namespace {
// The smoke of an explosion: a ring of puffs around a filled middle, one outline around all.
void smokePuffs(cairo_t* cr, double cx, double cy, double r, double t, std::uint32_t seed, const Rgb& colour) {
    const int ring = 8;
    auto puffs = [&](double grow, bool tops) {
        // Reseeding in each pass puts the outline, body and highlights on the same puffs.
        Jitter pj(seed);
        for (int i = 0; i < ring + 3; ++i) {
            bool middle = i >= ring;
            double a = middle ? (i - ring) * 2.1 + 0.5 : i * 2 * M_PI / ring + pj.range(-0.25, 0.25);
            // The ring drifts outwards with t, from about 0.32 r to 0.74 r, while the three middle
            // puffs stay put and cover the hole it leaves.
            double d = middle ? r * 0.18 : r * (0.32 + 0.42 * t) * pj.range(0.85, 1.1);
            double pr = r * (middle ? 0.34 : 0.26 + 0.16 * t) * pj.range(0.8, 1.15);
            double px = cx + std::cos(a) * d, py = cy + std::sin(a) * d * 0.85 - t * r * 0.12;
            if (tops)
                ellipse(cr, px - pr * 0.2, py - pr * 0.3, pr * 0.5, pr * 0.38);
            else
                ellipse(cr, px, py, pr + grow, pr + grow);
        }
    };
    puffs(2.5, false);
    setColor(cr, pal::outline);
    cairo_fill(cr);
    puffs(0, false);
    setColor(cr, colour);
    cairo_fill(cr);
    puffs(0, true);
    setColor(cr, colour.lighter(0.28));
    cairo_fill(cr);
}
}  // namespace

void fireball(cairo_t* cr, double cx, double cy, double r, double t, std::uint32_t seed) {
    Jitter j(seed);
    static const Rgb smokeDark = hex(0x6a5a50), smokeLight = hex(0xb0a89e), fireRed = hex(0xe04326);

    // The first flash, behind everything.
    if (t < 0.2) glow(cr, cx, cy, r * 1.15, hex(0xfff3b0), 1 - t * 5);

    // Smoke gathers behind the fire and takes over as it dies.
    double smoke = clamp01((t - 0.22) / 0.22);
    if (smoke > 0) {
        // The smoke appears between t 0.22 and 0.44, brightens from 0.4 on, and is still at 60%
        // when t reaches 1.
        Rgb sc = mix(smokeDark, smokeLight, clamp01((t - 0.4) / 0.6));
        cairo_push_group(cr);
        smokePuffs(cr, cx, cy, r, t, seed + 7, sc);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, smoke * (1 - 0.4 * clamp01((t - 0.8) / 0.2)));
    }

    // The fire ball: spiky and hot at first, then shrinking into the smoke.
    double fire = 1 - clamp01((t - 0.8) / 0.15);
    if (fire > 0) {
        // The ball grows from 0.7 r to full size by t 0.3, then shrinks to 0.55 r between 0.35 and
        // 0.75; at t 0.55 it is 0.775 r.
        double grow = 0.7 + 0.3 * clamp01(t / 0.3);
        double shrink = 1 - 0.45 * clamp01((t - 0.35) / 0.4);
        double R = r * grow * shrink;
        double cool = clamp01((t - 0.35) / 0.45);
        cairo_push_group(cr);
        // The number of draws from j does not depend on t, so one seed keeps the same spikes
        // through all frames and they merely change size.
        burstPath(cr, cx, cy, R, R * 0.74, 11, j.range(0, 1), j, 0.22);
        fillFlatOutlined(cr, mix(fireRed, hex(0xb2402a), cool), std::max(2.0, r * 0.045));
        burstPath(cr, cx, cy - R * 0.04, R * 0.8, R * 0.64, 9, j.range(0, 1), j, 0.2);
        setColor(cr, mix(pal::orange, fireRed, cool * 0.6));
        cairo_fill(cr);
        ellipse(cr, cx, cy - R * 0.06, R * 0.5, R * 0.46);
        setColor(cr, mix(pal::yellow, pal::orange, cool));
        cairo_fill(cr);
        glow(cr, cx, cy - R * 0.08, R * 0.45, pal::white, clamp01(1 - t * 2.2));
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, fire);
    }

    // Flying embers.
    if (t > 0.15 && t < 0.95) {
        // A separate stream keeps each ember on its own angle from frame to frame while its
        // distance grows with t.
        Jitter ej(seed + 31);
        for (int i = 0; i < 7; ++i) {
            double a = ej.range(0, 2 * M_PI);
            double d = r * (0.6 + 0.6 * t) * ej.range(0.85, 1.15);
            double er = std::max(1.5, r * 0.06 * (1.1 - t));
            ellipse(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, er, er);
            fillFlatOutlined(cr, pal::yellow, 1.2);
        }
    }
}

void boltPath(cairo_t* cr, double x0, double y0, double x1, double y1, int segments, double sway, Jitter& jitter) {
    double dx = x1 - x0, dy = y1 - y0;
    double len = std::hypot(dx, dy);
    // Unit normal of the line, left at zero for a bolt of no length to avoid dividing by zero.
    double nx = len > 0 ? -dy / len : 0, ny = len > 0 ? dx / len : 0;
    cairo_move_to(cr, x0, y0);
    for (int i = 1; i < segments; ++i) {
        double t = double(i) / segments;
        // The sine pins both ends and gives full sway halfway: with sway 10, a point a quarter of
        // the way along moves at most about 7.
        double off = jitter.range(-sway, sway) * std::sin(t * M_PI);
        cairo_line_to(cr, x0 + dx * t + nx * off, y0 + dy * t + ny * off);
    }
    cairo_line_to(cr, x1, y1);
}

void bolt(cairo_t* cr, double x0, double y0, double x1, double y1, int segments, double sway, std::uint32_t seed,
          double width) {
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    static const Rgb blueGlow = hex(0x6fc8ff), cyan = hex(0xbff4ff);
    const double widths[] = {11, 6, 2.4};
    const Rgb colours[] = {blueGlow, cyan, pal::white};
    const double alphas[] = {0.35, 0.85, 1};
    for (int layer = 0; layer < 3; ++layer) {
        // The same seed for each layer makes the three strokes follow one zigzag, widest first so
        // the white core ends up on top.
        Jitter j(seed);
        boltPath(cr, x0, y0, x1, y1, segments, sway, j);
        setColor(cr, colours[layer], alphas[layer]);
        cairo_set_line_width(cr, widths[layer] * width);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// Consumes the current path and leaves the colour, width, join and cap set on the context; callers
// that need the old values must save them.
void outlineStroke(cairo_t* cr, double width) {
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

}  // namespace art

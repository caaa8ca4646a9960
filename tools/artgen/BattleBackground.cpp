// The battle background: a calm sky over a far tree line, the open marsh where the creatures
// wade and swim in from the right, and the muddy bank on the left that carries the house.
// The top 90 px stay plain sky for the head-up display; the creature lanes lie in the
// bottom 250 px.
#include "BattleField.h"
#include "BattleShapes.h"

#include <cmath>

namespace art {

namespace {
const Rgb skyTop = hex(0x72c2ea);
const Rgb skyLow = hex(0xd8f1ea);
const Rgb hills = hex(0x8fb9a6);
const Rgb trees = hex(0x3f7a4a);
const Rgb treesDark = hex(0x2e5e3c);
const Rgb waterFar = hex(0x9cc9b0);
const Rgb waterNear = hex(0x4f8a5c);
const Rgb lily = hex(0x5fa83c);
const Rgb pink = hex(0xf2a0c0);
const Rgb reed = hex(0x7aa33a);
const Rgb cattail = hex(0x7a4a26);

// Sky, trees, mist, water's edge and far reeds are placed from this height, whereas the bank, log,
// pads and near reeds have fixed coordinates and do not move with it.
constexpr double horizon = 352;  // where the far shore meets the water

void sky(cairo_t* cr, double w) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, horizon);
    cairo_pattern_add_color_stop_rgb(g, 0, skyTop.r, skyTop.g, skyTop.b);
    cairo_pattern_add_color_stop_rgb(g, 1, skyLow.r, skyLow.g, skyLow.b);
    cairo_set_source(cr, g);
    // Paints 10 px past the horizon; water() later covers the surplus, so no gap can show between
    // the two.
    cairo_rectangle(cr, 0, 0, w, horizon + 10);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    glow(cr, 760, 150, 120, hex(0xfff4c8), 0.45);
    // soft clouds, kept below the head-up display strip
    const double clouds[][4] = {{380, 130, 170, 46}, {640, 200, 130, 36}, {60, 205, 120, 32}, {830, 110, 110, 34}};
    std::uint32_t seed = 3;
    for (const auto& c : clouds) cloud(cr, c[0], c[1], c[2], c[3], 5, seed++, pal::white, 0.8, 0);
}

// Paints back to front: hills, a pale row of crowns, a darker row, cypresses, mist. One generator
// supplies the crowns and then the cypress heights, so an extra draw in the crown loop changes the
// shapes after it.
void treeLine(cairo_t* cr, double w) {
    // far blue hills
    cairo_move_to(cr, 0, horizon);
    cairo_line_to(cr, 0, 262);
    cairo_curve_to(cr, 160, 220, 300, 250, 420, 268);
    cairo_curve_to(cr, 560, 230, 720, 222, 960, 258);
    cairo_line_to(cr, w, horizon);
    cairo_close_path(cr);
    setColor(cr, hills);
    cairo_fill(cr);
    // rounded tree crowns and a few tall cypresses
    Jitter j(11);
    for (int layer = 0; layer < 2; ++layer) {
        Rgb c = layer == 0 ? trees.lighter(0.18) : trees;
        // The bases are 354 and 348, so with the random lift of up to 18 px the pale crowns centre
        // at y 310 to 328 and the darker ones, 3 px smaller in radius, at 300 to 318.
        double base = horizon + 2 - layer * 6;
        for (double x = -20; x < w + 40; x += j.range(34, 52)) {
            double r = j.range(20, 32) - layer * 3;
            ellipse(cr, x, base - 26 - layer * 4 - j.range(0, 18), r, r * 0.9);
            setColor(cr, c);
            cairo_fill(cr);
        }
        // Steps of up to 52 px can leave gaps between the crowns; this strip closes them at the
        // foot.
        cairo_rectangle(cr, 0, base - 28, w, 30);
        setColor(cr, c);
        cairo_fill(cr);
    }
    const double cypress[] = {330, 470, 585, 760, 905};
    for (double x : cypress) {
        double hgt = j.range(80, 110);
        cairo_move_to(cr, x, horizon - 20 - hgt);
        cairo_curve_to(cr, x + 18, horizon - 40 - hgt * 0.5, x + 16, horizon - 20, x + 10, horizon - 10);
        cairo_line_to(cr, x - 10, horizon - 10);
        cairo_curve_to(cr, x - 16, horizon - 20, x - 18, horizon - 40 - hgt * 0.5, x, horizon - 20 - hgt);
        cairo_close_path(cr);
        setColor(cr, treesDark);
        cairo_fill(cr);
    }
    // mist where the trees meet the water
    cairo_pattern_t* g = cairo_pattern_create_linear(0, horizon - 30, 0, horizon + 6);
    // The band runs from y 322 to 358, but water() is painted afterwards from 352 down, so the
    // mist is cut off at about 0.38 alpha.
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0.45);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, horizon - 30, w, 36);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void water(cairo_t* cr, double w, double h) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, horizon, 0, h);
    cairo_pattern_add_color_stop_rgb(g, 0, waterFar.r, waterFar.g, waterFar.b);
    cairo_pattern_add_color_stop_rgb(g, 0.35, pal::marsh.r, pal::marsh.g, pal::marsh.b);
    cairo_pattern_add_color_stop_rgb(g, 1, waterNear.r, waterNear.g, waterNear.b);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, horizon, w, h - horizon);
    cairo_fill(cr);
    // reflections of the tree line and light ripples, denser towards the viewer
    Jitter j(21);
    for (int i = 0; i < 46; ++i) {
        double t = j.next();
        // Squaring t crowds the ripples towards the horizon: at height 640, t = 0.5 gives y 429, a
        // quarter of the way down. The same t makes them longer, thicker and fainter, here 55 px
        // long, 2.25 px wide and alpha 0.20.
        double y = horizon + 8 + t * t * (h - horizon - 12);
        double x = j.range(-40, w);
        double len = 20 + t * 70;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + len * 0.3, y - 2, x + len * 0.7, y + 2, x + len, y);
        setColor(cr, pal::white, 0.14 + 0.12 * (1 - t));
        cairo_set_line_width(cr, 1.5 + t * 1.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    // darker weed patches under the surface
    const double patches[][4] = {{520, 470, 90, 14}, {760, 540, 120, 16}, {640, 610, 110, 14}, {420, 590, 80, 12}};
    for (const auto& p : patches) {
        ellipse(cr, p[0], p[1], p[2], p[3]);
        setColor(cr, pal::marshDeep, 0.28);
        cairo_fill(cr);
    }
}

void lilyPad(cairo_t* cr, double x, double y, double r, bool flower) {
    cairo_move_to(cr, x, y);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The squash applies to the arc alone. Restoring the matrix before the stroke keeps the
    // outline equally thick all round.
    cairo_scale(cr, 1, 0.42);
    // The arc leaves out 0.45 radians on the right. As the path began at the centre, the lines to
    // and from the arc turn that gap into the pad's notch.
    cairo_arc(cr, 0, 0, r, 0.35, 2 * M_PI - 0.1);
    cairo_restore(cr);
    cairo_close_path(cr);
    fillOutlined(cr, lily, 1.8);
    if (flower) {
        for (int i = 0; i < 5; ++i) {
            double a = -M_PI / 2 + (i - 2) * 0.5;
            cairo_save(cr);
            cairo_translate(cr, x - r * 0.2, y - 3);
            cairo_rotate(cr, a + M_PI / 2);
            ellipse(cr, 0, -5, 3, 6);
            fillFlatOutlined(cr, pink, 1.2);
            cairo_restore(cr);
        }
        ellipse(cr, x - r * 0.2, y - 3, 2.5, 2.5);
        setColor(cr, pal::yellow);
        cairo_fill(cr);
    }
}

void reeds(cairo_t* cr, double x, double base, double height, int stems, std::uint32_t seed) {
    Jitter j(seed);
    for (int i = 0; i < stems; ++i) {
        double sx = x + j.range(-14, 14), hgt = height * j.range(0.6, 1.0), lean = j.range(-12, 12);
        cairo_move_to(cr, sx, base);
        cairo_curve_to(cr, sx, base - hgt * 0.5, sx + lean * 0.5, base - hgt * 0.8, sx + lean, base - hgt);
        setColor(cr, pal::outline);
        cairo_set_line_width(cr, 4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // Keeps the path so that the 2 px reed colour goes over the 4 px outline, leaving a 1 px
        // rim on either side.
        cairo_stroke_preserve(cr);
        setColor(cr, reed);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        if (i % 2 == 0) {
            cairo_save(cr);
            cairo_translate(cr, sx + lean * 0.85, base - hgt * 0.88);
            // atan2(lean, hgt) is the lean measured from the vertical, so the head tilts with its
            // stem, though a little less.
            cairo_rotate(cr, std::atan2(lean, hgt) * 0.8);
            roundedRect(cr, -3.5, -10, 7, 20, 3.5);
            fillOutlined(cr, cattail, 1.6);
            cairo_restore(cr);
        }
    }
}

void bank(cairo_t* cr) {
    // a low mud shore under the house; its edge meets the water near x 320 at the bottom
    auto edge = [&](double inset) {
        // inset pulls the shore down from the top and in from the water, while the left side and
        // the bottom at 640 stay put. Drawing with 0 and then 10 leaves a mud rim of about 10 px
        // along the shore.
        cairo_move_to(cr, 0, 404 + inset);
        cairo_curve_to(cr, 120, 396 + inset, 250, 410 + inset, 318 - inset, 452);
        cairo_curve_to(cr, 362 - inset, 490, 352 - inset, 570, 322 - inset, 640);
        cairo_line_to(cr, 0, 640);
        cairo_close_path(cr);
    };
    edge(0);
    fillOutlined(cr, pal::mud, 3);
    edge(10);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 404, 0, 640);
    Rgb top = pal::grass, bottom = pal::grass.darker(0.3);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    // wet mud lip along the water, and its reflection
    cairo_move_to(cr, 318, 452);
    // These points repeat edge(0) and must change together with it, or the lip leaves the shore.
    cairo_curve_to(cr, 362, 490, 352, 570, 322, 640);
    setColor(cr, pal::mud.darker(0.25));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // grass blades on the shore
    Jitter j(5);
    for (int i = 0; i < 30; ++i) {
        double x = j.range(220, 330), y = j.range(420, 630);
        // Approximates the shore with two straight lines: 300 to 340 for y 420 to 500, then 330
        // falling slowly to 323.5. A blade at (325, 440) has edgeX 310 and is dropped because it
        // would stand in the water, so fewer than 30 may appear.
        double edgeX = y < 500 ? 300 + (y - 420) * 0.5 : 330 - (y - 500) * 0.05;
        if (x > edgeX - 8) continue;
        polygon(cr, {{x - 5, y}, {x - 2, y - 10}, {x, y - 2}, {x + 3, y - 12}, {x + 5, y}});
        setColor(cr, pal::grass.lighter(0.2));
        cairo_fill(cr);
    }
}

void floatingLog(cairo_t* cr, double x, double y, double len) {
    roundedRect(cr, x, y, len, 18, 9);
    fillOutlined(cr, pal::woodDark, 2.5);
    ellipse(cr, x + len - 8, y + 9, 7, 9);
    fillFlatOutlined(cr, pal::wood, 2);
    ellipse(cr, x + len - 8, y + 9, 3, 4);
    setColor(cr, pal::outline, 0.5);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // A ripple at the waterline, wider than the log: for len 90 it reaches 9 px past either end.
    ellipse(cr, x + len / 2, y + 18, len * 0.6, 4);
    setColor(cr, pal::white, 0.25);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}
}  // namespace

void drawBattleBackground(cairo_t* cr, double w, double h) {
    // The order is back to front: water() must follow treeLine() to cut off the tree strip below
    // the horizon, and the near reeds must follow bank() to stand in front of its edge.
    sky(cr, w);
    treeLine(cr, w);
    water(cr, w, h);
    // far shore reeds and floating life, kept small near the horizon
    reeds(cr, 430, horizon + 8, 40, 6, 1);
    reeds(cr, 700, horizon + 6, 34, 5, 2);
    reeds(cr, 900, horizon + 10, 46, 7, 3);
    floatingLog(cr, 560, 392, 90);
    const double pads[][3] = {{480, 430, 22}, {520, 446, 14}, {690, 420, 18}, {840, 470, 26}, {600, 500, 24},
                              {430, 520, 20}, {900, 560, 28}, {720, 600, 30}, {500, 628, 26}};
    int i = 0;
    // Gives a flower to the second, fifth and eighth pad.
    for (const auto& p : pads) lilyPad(cr, p[0], p[1], p[2], (i++ % 3) == 1);
    bank(cr);
    reeds(cr, 334, 486, 70, 7, 4);
    reeds(cr, 950, 520, 90, 8, 5);
}

}  // namespace art

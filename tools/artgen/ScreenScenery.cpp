/*
 * Paints the landscape pieces that scenes are layered from, each straight onto the caller's cairo
 * context in the caller's coordinates. Nothing is kept between calls, and later pieces cover
 * earlier ones, so the caller works from back to front. As y grows downwards, plants and trees
 * rise from baseY towards smaller values. The scattered pieces build their own dice from a seed,
 * so changing one does not reshuffle another. Paths are cleared after plain gradient fills so that
 * they cannot leak into the next shape.
 */
#include "ScreenScenery.h"

#include <cmath>

namespace art::scenery {

using kit::Dice;

void sky(cairo_t* cr, double w, double horizonY, const Rgb& top, const Rgb& bottom) {
    cairo_rectangle(cr, 0, 0, w, horizonY);
    kit::fillGradient(cr, top, bottom);
    cairo_new_path(cr);
    // The glow is centred on the horizon and not clipped, so its lower half falls below the sky.
    // Land or water should be painted afterwards to cover it.
    kit::glow(cr, w * 0.5, horizonY, w * 0.45, pal::yellow.lighter(0.5), 0.35);
}

void cloud(cairo_t* cr, double cx, double cy, double s, double alpha) {
    // Each puff is an x offset, a y offset and a radius in units of s. With s = 100 the first sits
    // 55 left and 10 down, 32 in radius across and 27.2 in height.
    const double puffs[][3] = {{-0.55, 0.1, 0.32}, {-0.2, -0.15, 0.42}, {0.2, -0.05, 0.38},
                               {0.52, 0.12, 0.28}, {0.0, 0.18, 0.35}};
    cairo_save(cr);
    // The puffs are painted opaque into a group and faded once as a whole, so alpha applies evenly
    // to the finished cloud.
    cairo_push_group(cr);
    for (auto& p : puffs) ellipse(cr, cx + p[0] * s, cy + p[1] * s, p[2] * s, p[2] * s * 0.85);
    kit::fillGradient(cr, pal::white, pal::sky.lighter(0.55));
    cairo_new_path(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// The height must be above zero, because it also sets the step along x and the loop would
// otherwise never reach x1.
void treeLine(cairo_t* cr, double x0, double x1, double baseY, double height, const Rgb& color, uint32_t seed) {
    Dice dice(seed);
    cairo_move_to(cr, x0, baseY);
    double x = x0;
    while (x < x1) {
        double r = height * dice.range(0.25, 0.45);
        double top = baseY - height * dice.range(0.6, 1.0);
        // Both control points lie at top, which the curve approaches but does not touch: between
        // two dips at 0.3 of the height, a crown with top at the full height peaks at about 0.83.
        // Stepping 1.6 r for a crown 2 r wide makes neighbours overlap.
        cairo_curve_to(cr, x, top, x + r * 2, top, x + r * 2, baseY - height * 0.3);
        x += r * 1.6;
    }
    cairo_line_to(cr, x1, baseY);
    cairo_line_to(cr, x1, baseY + 4);
    cairo_line_to(cr, x0, baseY + 4);
    cairo_close_path(cr);
    kit::fillGradient(cr, color.lighter(0.12), color.darker(0.12));
    cairo_new_path(cr);
}

void water(cairo_t* cr, double x0, double x1, double topY, double bottomY, uint32_t seed) {
    cairo_rectangle(cr, x0, topY, x1 - x0, bottomY - topY);
    kit::fillGradient(cr, pal::marsh.lighter(0.25), pal::marshDeep);
    cairo_new_path(cr);
    Dice dice(seed);
    // One streak per 6000 square pixels, so 600 by 200 gives 20. A strip of zero height gives
    // none, which also keeps the division by the height below from running.
    int streaks = (int)((x1 - x0) * (bottomY - topY) / 6000);
    for (int i = 0; i < streaks; ++i) {
        double y = dice.range(topY + 6, bottomY);
        // Depth runs from 0 at the far shore to 1 at the near edge, making nearer streaks longer,
        // thicker and fainter. Halfway down they are 20 to 50 px long, 2.25 wide and 0.17 opaque.
        double depth = (y - topY) / (bottomY - topY);
        double len = 20 + 60 * depth * dice.unit();
        double x = dice.range(x0, x1);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + len, y);
        kit::strokeLine(cr, 1.5 + depth * 1.5, pal::white, 0.12 + 0.1 * (1 - depth));
    }
    // A bright band where the water meets the far shore.
    cairo_rectangle(cr, x0, topY, x1 - x0, 5);
    setColor(cr, pal::white, 0.18);
    cairo_fill(cr);
}

void reeds(cairo_t* cr, double x, double baseY, double height, int count, uint32_t seed, bool cattails) {
    Dice dice(seed);
    for (int i = 0; i < count; ++i) {
        double bx = x + dice.range(-height * 0.18, height * 0.18);
        double h = height * dice.range(0.55, 1.0);
        double lean = dice.range(-0.25, 0.25) * h;
        Rgb c = kit::mix(pal::grass, pal::marshDeep, dice.range(0.0, 0.5));
        double w = std::max(3.0, height * 0.045);
        // A blade: two curves meeting at the tip.
        cairo_move_to(cr, bx - w, baseY);
        cairo_curve_to(cr, bx - w, baseY - h * 0.5, bx + lean * 0.5, baseY - h * 0.8, bx + lean, baseY - h);
        cairo_curve_to(cr, bx + lean * 0.5 + w * 0.4, baseY - h * 0.8, bx + w, baseY - h * 0.5, bx + w, baseY);
        cairo_close_path(cr);
        kit::fillOutlinedGradient(cr, c.lighter(0.25), c.darker(0.2), std::max(1.2, w * 0.35));
        // The dice are rolled only when cattails are wanted, so switching the flag also changes
        // the blades drawn after the first one.
        if (cattails && dice.unit() < 0.4) {
            double tx = bx + lean * 0.8, ty = baseY - h * 0.85;
            roundedRect(cr, tx - w * 1.3, ty - h * 0.09, w * 2.6, h * 0.18, w * 1.3);
            kit::fillOutlinedGradient(cr, pal::mud.lighter(0.15), pal::woodDark.darker(0.2), std::max(1.2, w * 0.35));
        }
    }
}

void lilyPad(cairo_t* cr, double cx, double cy, double r, double notchDeg, bool flower) {
    // This is half the notch's opening, measured from straight up. With 20 degrees the arc runs
    // from -70 to 250, leaving a gap of 40.
    double n = notchDeg * M_PI / 180;
    cairo_move_to(cr, cx, cy);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, 0.45);
    cairo_arc(cr, 0, 0, r, -M_PI / 2 + n, -M_PI / 2 + 2 * M_PI - n);
    // The squash is undone before the outline is stroked, so the line keeps an even width. The
    // path itself survives the restore.
    cairo_restore(cr);
    cairo_close_path(cr);
    kit::fillOutlinedGradient(cr, pal::grass.lighter(0.2), pal::marsh.darker(0.1), std::max(1.5, r * 0.06));
    for (int i = 0; i < 5; ++i) {
        // Each vein sits in the middle of a fifth of the leaf, so none falls in the notch: with n
        // at 20 degrees the fifths are 64 wide and the first vein is at -38. Its y is flattened by
        // the same 0.45 as the leaf.
        double a = -M_PI / 2 + n + (i + 0.5) * (2 * M_PI - 2 * n) / 5;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a) * r * 0.75, cy + std::sin(a) * r * 0.75 * 0.45);
        kit::strokeLine(cr, std::max(1.0, r * 0.03), pal::marshDeep, 0.4);
    }
    if (flower) {
        for (int i = 0; i < 6; ++i) {
            double a = i * M_PI / 3;
            ellipse(cr, cx + std::cos(a) * r * 0.18, cy - r * 0.15 + std::sin(a) * r * 0.09, r * 0.16, r * 0.09);
            kit::fillOutlinedGradient(cr, pal::white, hex(0xf7b6c8), 1.2);
        }
        ellipse(cr, cx, cy - r * 0.17, r * 0.08, r * 0.06);
        setColor(cr, pal::yellow);
        cairo_fill(cr);
    }
}

void grassTufts(cairo_t* cr, double x0, double x1, double baseY, double height, const Rgb& color, uint32_t seed) {
    Dice dice(seed);
    // The step is a share of the height, so the height must be above zero for the loop to end.
    for (double x = x0; x < x1; x += height * dice.range(0.25, 0.6)) {
        double h = height * dice.range(0.5, 1.0), lean = dice.range(-0.4, 0.4) * h;
        cairo_move_to(cr, x - h * 0.12, baseY);
        cairo_curve_to(cr, x - h * 0.08, baseY - h * 0.4, x + lean * 0.6, baseY - h * 0.8, x + lean, baseY - h);
        cairo_curve_to(cr, x + lean * 0.5, baseY - h * 0.7, x + h * 0.08, baseY - h * 0.4, x + h * 0.12, baseY);
        cairo_close_path(cr);
        kit::fillGradient(cr, color.lighter(0.3), color.darker(0.15));
        cairo_new_path(cr);
    }
}

void ripple(cairo_t* cr, double cx, double cy, double rx, double alpha) {
    ellipse(cr, cx, cy, rx, rx * 0.22);
    kit::strokeLine(cr, std::max(1.5, rx * 0.05), pal::white, alpha);
    // The inner ring keeps nearly the same flatness as the outer: with rx = 50 they measure 50 by
    // 11 and 30 by 6.5.
    ellipse(cr, cx, cy, rx * 0.6, rx * 0.13);
    kit::strokeLine(cr, std::max(1.0, rx * 0.04), pal::white, alpha * 0.7);
}

}  // namespace art::scenery

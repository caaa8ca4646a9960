// The path on the stage map: coloured and grey stepping stones, the level buttons (passed,
// newest or locked; the game writes the number and puts the lock on), the spinning light of
// the newest level and the signs between the episodes.
#include "ScreenMap.h"

#include "ScreenKit.h"

#include <cmath>
#include <string>
#include <vector>

namespace art::map {

namespace {

// A pebble outline through `n` jittered points, smoothed into curves.
void pebblePath(cairo_t* cr, double cx, double cy, double rx, double ry, uint32_t seed) {
    kit::Dice dice(seed);
    const int n = 9;
    std::vector<std::pair<double, double>> p;
    for (int i = 0; i < n; ++i) {
        // Each point lies at 0.86 to 1.06 of the radius. In a 56 px wide frame rx is 24.6, so the
        // outline reaches at most 26.1 px from the centre and stays inside the 28 px half width.
        double a = i * 2 * M_PI / n, k = dice.range(0.86, 1.06);
        p.push_back({cx + std::cos(a) * rx * k, cy + std::sin(a) * ry * k});
    }
    // The curve runs through the midpoints between neighbouring points, and each point only pulls
    // it outwards as a double control point, which keeps the joins free of corners. The indices
    // wrap, so mid(9) equals mid(0) and the last segment ends where the first began.
    auto mid = [&](int i) {
        auto& a = p[i % n];
        auto& b = p[(i + 1) % n];
        return std::pair{(a.first + b.first) / 2, (a.second + b.second) / 2};
    };
    auto m0 = mid(0);
    cairo_move_to(cr, m0.first, m0.second);
    for (int i = 1; i <= n; ++i) {
        auto& c = p[i % n];
        auto m = mid(i);
        cairo_curve_to(cr, c.first, c.second, c.first, c.second, m.first, m.second);
    }
    cairo_close_path(cr);
}

// Painted from back to front: a dark oval below as shadow, the body, a pale patch up and to the
// left as the lit side, then the moss. The moss has its own dice, so switching it on or off leaves
// the outline unchanged.
void stone(cairo_t* cr, double w, double h, const Rgb& color, uint32_t seed, bool moss) {
    double cx = w / 2, cy = h * 0.5, rx = w * 0.44, ry = h * 0.36;
    ellipse(cr, cx, cy + ry * 0.75, rx * 1.05, ry * 0.45);
    setColor(cr, pal::marshDeep.darker(0.3), 0.45);
    cairo_fill(cr);
    pebblePath(cr, cx, cy, rx, ry, seed);
    kit::fillOutlinedGradient(cr, color.lighter(0.35), color.darker(0.25), 2.5);
    pebblePath(cr, cx - rx * 0.12, cy - ry * 0.3, rx * 0.55, ry * 0.38, seed + 1);
    setColor(cr, pal::white, 0.22);
    cairo_fill(cr);
    if (moss) {
        kit::Dice dice(seed * 7);
        for (int i = 0; i < 4; ++i) {
            ellipse(cr, cx + dice.range(-rx * 0.6, rx * 0.6), cy - ry * 0.55 + dice.range(-2, 3), 5, 3);
            setColor(cr, pal::grass.lighter(0.1), 0.9);
            cairo_fill(cr);
        }
    }
}

void levelButton(cairo_t* cr, double w, double h, const Rgb& face, bool passed) {
    double cx = w / 2, cy = h - 75;
    kit::groundShadow(cr, cx, h - 12, 54, 11, 0.45);
    ellipse(cr, cx, h - 16, 42, 11);
    kit::fillOutlinedGradient(cr, pal::stone.lighter(0.2), pal::stone.darker(0.3), 2.5);
    // This dark disc is the same size as the wooden one below but sits 5 px lower, so only a
    // crescent shows and reads as the button's thickness.
    ellipse(cr, cx, cy + 5, 58, 57);
    setColor(cr, pal::woodDark.darker(0.4));
    cairo_fill(cr);
    ellipse(cr, cx, cy, 58, 57);
    kit::fillOutlinedGradient(cr, pal::wood.lighter(0.25), pal::woodDark, 3);
    ellipse(cr, cx, cy, 46, 45);
    // The light starts off centre, up and to the left. The outer circle of 48 is a little larger
    // than the face of 46 by 45, so the gradient covers the face to its rim.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - 10, cy - 16, 6, cx, cy, 48);
    Rgb light = face.lighter(0.3), dark = face.darker(0.35);
    cairo_pattern_add_color_stop_rgb(g, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so ours can be released here. The fill
    // above preserved the path for the outline that follows.
    cairo_pattern_destroy(g);
    kit::strokeLine(cr, 2.5);
    ellipse(cr, cx, cy - 24, 30, 13);
    setColor(cr, pal::white, 0.22);
    cairo_fill(cr);
    if (passed)
        for (int i = -1; i <= 1; ++i) {
            // In a 130 by 150 frame the stars stand at x 41, 65 and 89, with the middle one at y
            // 19 and the outer two at y 25, forming an arch.
            star(cr, cx + i * 24, cy - 56 + std::abs(i) * 6, 11, 5, 5);
            kit::fillOutlinedGradient(cr, pal::yellow.lighter(0.3), pal::gold, 2);
        }
}

void episodeSign(cairo_t* cr, double w, double h, int number) {
    // Planks and nails share one rectangle starting at y 38. The number's badge spans y 2 to 46,
    // so it must come later to overlap the top edge.
    kit::woodPlanks(cr, 2, 38, w - 4, h - 40, 8, true, 2, pal::woodDark.lighter(0.15), 140 + number);
    kit::nails(cr, 2, 38, w - 4, h - 40, 7, 2.2);
    ellipse(cr, w / 2, 24, 22, 22);
    kit::fillOutlinedGradient(cr, pal::yellow, pal::gold.darker(0.2), 2.5);
    ellipse(cr, w / 2, 24, 16, 16);
    kit::fillOutlinedGradient(cr, pal::red.lighter(0.2), pal::red.darker(0.2), 1.5);
    kit::Lettering style;
    style.size = 24;
    style.top = pal::white;
    style.bottom = pal::paper;
    style.outline = 2.5;
    style.shadow = false;
    kit::letters(cr, std::to_string(number), w / 2, 24, style);
    for (int side : {-1, 1}) {
        star(cr, w / 2 + side * 34, 30, 7, 3, 5);
        kit::fillOutlinedGradient(cr, pal::yellow, pal::gold, 1.5);
    }
}

}  // namespace

void registerPath() {
    const unsigned colours[] = {0x8fa08a, 0xc9ad7c, 0x8aa2b8, 0xc27a5c, 0xa694c2,
                                0x5fae9c, 0xe09a4a, 0xe08aa0, 0xdcc04a, 0xd9d6cc};
    // The bound must match the ten colours above. Index and colour are captured by value, so each
    // picture keeps its own. Stones 1, 4 and 7 get no moss.
    for (int i = 0; i < 10; ++i)
        frame(Sheet::Stage, "SelectLevel_Rocks" + std::to_string(i) + ".png", 56, 40,
              [i, colour = colours[i]](cairo_t* cr, double w, double h) { stone(cr, w, h, hex(colour), 200 + i, i % 3 != 1); });
    for (int i = 0; i < 2; ++i)
        frame(Sheet::Stage, "SelectLevel_Rocks_grey" + std::to_string(i) + ".png", 56, 40,
              [i](cairo_t* cr, double w, double h) { stone(cr, w, h, hex(i ? 0x7d7d7a : 0x8e8e8a), 230 + i, false); });
    frame(Sheet::Stage, "SelectLevel_Elements3.png", 130, 150, [](cairo_t* cr, double w, double h) {
        levelButton(cr, w, h, hex(0x4e9a3a), true);
    });
    frame(Sheet::Stage, "SelectLevel_Elements4.png", 130, 150, [](cairo_t* cr, double w, double h) {
        levelButton(cr, w, h, hex(0xc8702c), false);
    });
    frame(Sheet::Stage, "UnlockedIcons1.png", 220, 220, [](cairo_t* cr, double w, double h) {
        kit::glow(cr, w / 2, h / 2, w / 2, pal::yellow, 0.55);
        kit::rays(cr, w / 2, h / 2, 20, w / 2, 14, pal::yellow.lighter(0.4), 0.9);
    });
    // Signs stand between episodes, so the numbering starts at 2.
    for (int n = 2; n <= 4; ++n)
        frame(Sheet::Stage, "episode" + std::to_string(n) + ".png", 168, 84,
              [n](cairo_t* cr, double w, double h) { episodeSign(cr, w, h, n); });
}

}  // namespace art::map

// The pictures every creature shares in battle: the health bar, the ripple it wades in, and
// the floating "critical" and "miss" marks. (The flames on burning creatures are drawn with
// the battle's fire pictures.)
#include "CreatureFamilies.h"
#include "CreatureKit.h"

#include <cmath>

namespace art::creature {

namespace {

// The bar's frame and its fill share one size so the fill, anchored at the bar's corner,
// lines up with the inside of the frame at full health.
constexpr int kBarW = 64, kBarH = 12;
constexpr double kBarInset = 2.5;

void healthBarFrame(cairo_t* cr, double w, double h) {
    roundedRect(cr, 1, 1, w - 2, h - 2, (h - 2) / 2);
    fillFlatOutlined(cr, hex(0x2a1a14), 2);
}

void healthBarFill(cairo_t* cr, double w, double h) {
    double x = kBarInset, y = kBarInset, fw = w - 2 * kBarInset, fh = h - 2 * kBarInset;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + fh);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.55, 0.45);
    cairo_pattern_add_color_stop_rgb(g, 0.5, 0.86, 0.16, 0.12);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.62, 0.08, 0.06);
    roundedRect(cr, x, y, fw, fh, fh / 2);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    roundedRect(cr, x + 2, y + 1, fw - 4, fh * 0.35, fh * 0.2);
    setColor(cr, pal::white, 0.45);
    cairo_fill(cr);
}

void ripple(cairo_t* cr, double w, double h) {
    // Drawn additively in the game, so light colours on transparency: two soft rings.
    for (int i = 0; i < 2; ++i) {
        double rx = w / 2 - 3 - i * w * 0.17, ry = h / 2 - 2 - i * h * 0.17;
        ellipse(cr, w / 2, h / 2, rx, ry);
        cairo_set_source_rgba(cr, 0.7, 0.92, 1, i == 0 ? 0.55 : 0.75);
        cairo_set_line_width(cr, i == 0 ? 3 : 2.5);
        cairo_stroke(cr);
    }
    ellipse(cr, w / 2, h / 2, w * 0.22, h * 0.18);
    cairo_set_source_rgba(cr, 0.6, 0.85, 1, 0.25);
    cairo_fill(cr);
}

void mark(cairo_t* cr, double w, double h, const std::string& word, const Rgb& fill, const Rgb& burst, double size) {
    CreatureDice dice(word);
    Points pts;
    for (int i = 0; i < 22; ++i) {
        double a = i * M_PI / 11;
        double r = (i % 2 == 0) ? 1.0 : dice.range(0.72, 0.82);
        pts.push_back({w / 2 + std::cos(a) * (w / 2 - 3) * r, h / 2 + std::sin(a) * (h / 2 - 3) * r});
    }
    polygon(cr, pts);
    fillOutlined(cr, burst, 2.5);
    text(cr, word, w / 2, h / 2, size, fill, pal::outline, 3);
}

}  // namespace

void registerCreatureEffects() {
    beginFamily("creatures-effects");
    frame(Sheet::Game, "bloodBg.png", kBarW, kBarH, healthBarFrame);
    frame(Sheet::Game, "bloodProgress.png", kBarW, kBarH, healthBarFill);
    frame(Sheet::Game, "WaterRipples1.png", 100, 32, ripple);
    frame(Sheet::Game, "critical.png", 132, 52, [](cairo_t* cr, double w, double h) {
        mark(cr, w, h, "CRITICAL!", pal::yellow, pal::red, 20);
    });
    frame(Sheet::Game, "miss.png", 90, 44, [](cairo_t* cr, double w, double h) {
        mark(cr, w, h, "MISS", pal::white, hex(0x5a8fd0), 20);
    });
}

}  // namespace art::creature

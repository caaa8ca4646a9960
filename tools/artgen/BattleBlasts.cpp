// Explosions and fire: the small hit explosion, the big explosion of grenades and mines, the
// saucer bomb's blast rising from the ground, the burning ground it leaves, and the flames on
// burning creatures.
#include "Art.h"
#include "BattleArt.h"
#include "BattleShapes.h"

#include <cmath>
#include <string>

namespace art {

namespace {
const Rgb dust = hex(0xbfa27a);
const Rgb scorch = hex(0x3a2a20);

// A flat dust ring thrown out along the ground around (cx, y).
void dustRing(cairo_t* cr, double cx, double y, double rx, double ry, double alpha, std::uint32_t seed) {
    if (alpha <= 0) return;
    cairo_push_group(cr);
    cloud(cr, cx - rx, y - ry * 0.5, rx * 2, ry, 7, seed, dust, 1, 2.5);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

// The saucer bomb's blast, standing on the bottom edge of the frame; `t` runs 0..1 over the
// eight frames.
void groundBlast(cairo_t* cr, double w, double h, double t, std::uint32_t seed) {
    double cx = w / 2, ground = h - 10;
    double rise = std::min(1.0, t / 0.45);
    double capR = w * (0.2 + 0.16 * rise);
    double capY = ground - capR - rise * h * 0.3;
    // the stem of smoke and fire under the cap
    if (t > 0.15) {
        double stemW = capR * 0.5 * (1 - 0.3 * t);
        double alpha = std::min(1.0, (t - 0.15) / 0.2) * (1 - std::max(0.0, (t - 0.75) / 0.25) * 0.7);
        cairo_push_group(cr);
        cairo_move_to(cr, cx - stemW, ground);
        cairo_curve_to(cr, cx - stemW * 0.6, ground - (ground - capY) * 0.5, cx - stemW * 0.4, capY + capR * 0.4,
                       cx - stemW * 0.5, capY);
        cairo_line_to(cr, cx + stemW * 0.5, capY);
        cairo_curve_to(cr, cx + stemW * 0.4, capY + capR * 0.4, cx + stemW * 0.6, ground - (ground - capY) * 0.5,
                       cx + stemW, ground);
        cairo_close_path(cr);
        fillOutlined(cr, t < 0.5 ? pal::orange : hex(0x8a7466), 2.5);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
    dustRing(cr, cx, ground - 6, w * (0.22 + 0.26 * rise), 26 + 10 * rise, t < 0.1 ? 0 : 1 - t * 0.6, seed + 3);
    fireball(cr, cx, capY, capR, t, seed);
    if (t < 0.25) glowEllipse(cr, cx, ground - 20, w * 0.45, h * 0.3, hex(0xfff6c0), 1 - t * 4);
}

// Burning ground: a scorched patch with a row of flames. Drawn twice as wide as it shows,
// since the game squeezes it to half its width.
void burningGround(cairo_t* cr, double w, double h, double phase) {
    double ground = h - 10;
    ellipse(cr, w / 2, ground, w * 0.46, 9);
    setColor(cr, scorch, 0.85);
    cairo_fill(cr);
    const double xs[] = {0.24, 0.5, 0.76, 0.37, 0.63};
    const double hs[] = {0.62, 0.95, 0.7, 0.5, 0.55};
    for (int i = 0; i < 5; ++i) {
        double fh = (h - 16) * hs[i] * (0.88 + 0.12 * std::sin((phase + i * 0.27) * 2 * M_PI));
        double fw = w * (i < 3 ? 0.34 : 0.26);
        flame(cr, w * xs[i], ground, fw, fh, 3, phase + i * 0.21);
    }
    for (int i = 0; i < 6; ++i) {
        double x = w * (0.15 + 0.14 * i), y = ground - h * (0.5 + 0.35 * std::fmod(phase + i * 0.37, 1.0));
        ellipse(cr, x, y, 3, 3);
        fillFlatOutlined(cr, pal::yellow, 1.2);
    }
}
}  // namespace

void registerBlasts() {
    beginFamily("blasts");
    for (int i = 0; i < 4; ++i) {
        frame(Sheet::Game, "explode" + std::to_string(i) + ".png", 64, 64, [i](cairo_t* cr, double w, double h) {
            fireball(cr, w / 2, h / 2, w * 0.4, i / 3.0, 100 + i);
        });
    }
    for (int i = 0; i < 4; ++i) {
        frame(Sheet::Game, "explodeBig" + std::to_string(i) + ".png", 240, 240, [i](cairo_t* cr, double w, double h) {
            double t = i / 3.0;
            // a shock ring on the first frames
            if (i < 2) {
                ellipse(cr, w / 2, h / 2, w * (0.3 + 0.16 * i), h * (0.3 + 0.16 * i));
                setColor(cr, pal::white, 0.7 - 0.3 * i);
                cairo_set_line_width(cr, 8 - 3 * i);
                cairo_stroke(cr);
            }
            fireball(cr, w / 2, h / 2, w * 0.36, t, 200 + i);
        });
    }
    for (int i = 1; i <= 8; ++i) {
        frame(Sheet::Game, "B" + std::to_string(i) + ".png", 200, 230, [i](cairo_t* cr, double w, double h) {
            groundBlast(cr, w, h, (i - 1) / 7.0, 300 + i);
        });
    }
    for (int i = 0; i < 4; ++i) {
        frame(Sheet::Game, "FireBig" + std::to_string(i) + ".png", 200, 120, [i](cairo_t* cr, double w, double h) {
            burningGround(cr, w, h, i / 4.0);
        });
    }
    beginFamily("fire");
    for (int i = 0; i < 3; ++i) {
        // stands on its bottom edge behind a burning walker
        frame(Sheet::Game, "bigFire" + std::to_string(i) + ".png", 110, 130, [i](cairo_t* cr, double w, double h) {
            double phase = i / 3.0;
            flame(cr, w * 0.3, h - 4, w * 0.46, h * 0.7, 3, phase + 0.4);
            flame(cr, w * 0.7, h - 4, w * 0.46, h * 0.66, 3, phase + 0.7);
            flame(cr, w * 0.5, h - 2, w * 0.62, h * 0.96, 4, phase);
        });
    }
    for (int i = 0; i < 4; ++i) {
        frame(Sheet::Game, "smallFire" + std::to_string(i) + ".png", 40, 52, [i](cairo_t* cr, double w, double h) {
            flame(cr, w / 2, h - 3, w * 0.7, h * 0.92, 3, i / 4.0);
        });
    }
}

}  // namespace art

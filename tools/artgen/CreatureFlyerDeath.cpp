// The death shared by the mosquito and the insect: a pop of light, a puff of smoke and two
// torn wings fluttering down as the puff thins out.
#include "CreatureFamilies.h"
#include "CreatureKit.h"

#include <cmath>

namespace art::creature {

namespace {

void puff(cairo_t* cr, double cx, double cy, double r, double alpha, CreatureDice& dice) {
    auto balls = [&] {
        CreatureDice same = dice;
        for (int i = 0; i < 7; ++i) {
            double a = i * 2 * M_PI / 7 + same.range(-0.2, 0.2);
            double pr = r * same.range(0.42, 0.58);
            ellipse(cr, cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.45, pr, pr);
        }
        ellipse(cr, cx, cy, r * 0.6, r * 0.55);
    };
    // One outline round the whole cloud: stroke wide, then fill over the inner lines.
    cairo_push_group(cr);
    balls();
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    balls();
    setColor(cr, hex(0xf2f0ea));
    cairo_fill(cr);
    ellipse(cr, cx - r * 0.2, cy - r * 0.25, r * 0.35, r * 0.25);
    setColor(cr, pal::white);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

void poof(cairo_t* cr, double w, double h, int step) {
    CreatureDice dice(0x51de + step);
    double cx = w / 2, cy = h * 0.42;
    if (step == 0) {
        star(cr, cx, cy, 30, 12, 8);
        fillFlatOutlined(cr, pal::yellow, 2.5);
        star(cr, cx, cy, 16, 7, 8);
        setColor(cr, pal::white);
        cairo_fill(cr);
        return;
    }
    static const double radius[] = {0, 24, 30, 34};
    static const double alpha[] = {0, 0.95, 0.7, 0.4};
    puff(cr, cx, cy - step * 3, radius[step], alpha[step], dice);
    // Two torn wings drifting down and apart.
    double fall = step * 9;
    wing(cr, cx - 12 - step * 4, cy + 10 + fall, 16, 10, -2.4 + step * 0.5);
    wing(cr, cx + 12 + step * 4, cy + 8 + fall, 15, 10, 2.2 - step * 0.4);
    // Little sparkles round the first puff.
    if (step == 1)
        for (int i = 0; i < 4; ++i) {
            star(cr, cx + std::cos(i * 1.6) * 34, cy + std::sin(i * 1.6) * 26, 5, 2, 4);
            setColor(cr, pal::yellow);
            cairo_fill(cr);
        }
}

}  // namespace

void registerFlyerDeath() {
    beginFamily("creatures-flyer-death");
    for (int i = 0; i < 4; ++i)
        frame(Sheet::Game, "wInsect_Dead" + std::to_string(i) + ".png", 90, 80,
              [i](cairo_t* cr, double w, double h) { poof(cr, w, h, i); });
}

}  // namespace art::creature

// The hedgehog: a bristling little runner with a lit fuse among its spines. At the house it
// curls into a ball and blows up; the curled ball is also its death.
#include "CreatureFamilies.h"
#include "CreatureKit.h"

#include <cmath>

namespace art::creature {

namespace {

const Rgb spines = hex(0x6e4a2e);
const Rgb face = hex(0xe6c79a);
// Baseline for the feet. A planted paw is centred at kGround - 3 with a half-height of 3.5, so it
// just touches this line.
constexpr double kGround = 77;

// The stick hangs from y - 2 to y + 12 and the wick rises to a spark at (x + 6, y - len). Both
// callers draw it before the spines, which then hide its base. The big flag enlarges only the
// outer yellow star.
void fuse(cairo_t* cr, double x, double y, double len, bool big) {
    roundedRect(cr, x - 4, y - 2, 8, 14, 2);
    fillOutlined(cr, pal::red, 2);
    cairo_move_to(cr, x, y - 2);
    cairo_curve_to(cr, x + 2, y - len * 0.5, x + 8, y - len * 0.6, x + 6, y - len);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    star(cr, x + 6, y - len, big ? 9 : 6, big ? 3.5 : 2.5, 8);
    fillFlatOutlined(cr, pal::yellow, 1.5);
    star(cr, x + 6, y - len, 3, 1.2, 5);
    setColor(cr, pal::white);
    cairo_fill(cr);
}

void spineCoat(cairo_t* cr, double cx, double cy, double rx, double ry, double from, double to, int count) {
    // A fan of pointed spines round an ellipse, from angle `from` to `to`.
    Points pts;
    // Even points lie on the ellipse and odd ones 1.32 times further out, so count spikes need 2 *
    // count + 1 points. With count 9 over 1.3 pi, a spike comes every 26 degrees.
    for (int i = 0; i <= count * 2; ++i) {
        double a = from + (to - from) * i / (count * 2);
        double r = (i % 2 == 0) ? 1.0 : 1.32;
        pts.push_back({cx + std::cos(a) * rx * r, cy + std::sin(a) * ry * r});
    }
    // Closing through the centre turns the fan into a solid wedge. On a full circle this leaves a
    // line from rim to centre, which curledBall covers with its own ellipse.
    pts.push_back({cx, cy});
    polygon(cr, pts);
    fillOutlined(cr, spines, 2.5);
}

void hedgehog(cairo_t* cr, double swing, double lift, bool shocked) {
    double up = lift;
    double raise = up > 0 ? 4 : 0;
    auto leg = [&](double hipX, double s, double l, const Rgb& c) {
        // Positive s moves the foot 8 px left, which is forward. The hip rises with the body but
        // the foot is measured from the ground, so the leg stretches when the body lifts.
        double fx = hipX - s * 8, fy = kGround - 4 - l;
        limb(cr, {{hipX, 62 - up}, {fx, fy}}, 8, c);
        ellipse(cr, fx - 3, fy + 1, 6, 3.5);
        fillOutlined(cr, c, 2);
    };
    leg(44, -swing, 0, face.darker(0.25));
    // The far rear leg shares swing and raise with the near front leg drawn last, so diagonal
    // pairs step together. In a passing pose this pair lifts 4 px while the other pair stays
    // planted.
    leg(74, swing, raise, face.darker(0.25));
    fuse(cr, 70, 20 - up, 14, false);
    // Cairo's y axis points down, so these angles sweep over the back, starting and ending
    // slightly below the ellipse's centre.
    spineCoat(cr, 58, 50 - up, 31, 26, M_PI * 0.85, M_PI * 2.15, 9);
    // Face and belly in front of the spines.
    smoothShape(cr, {{44, 34 - up}, {30, 40 - up}, {8, 52 - up}, {12, 58 - up}, {34, 66 - up}, {66, 68 - up},
                     {82, 60 - up}, {52, 56 - up}});
    fillOutlined(cr, face, 2.5);
    ellipse(cr, 8, 52 - up, 4, 3.5);
    fillOutlined(cr, pal::black, 1.5);
    if (shocked)
        shockEye(cr, 28, 45 - up, 5);
    else {
        eye(cr, 28, 45 - up, 4.5, -0.8, 0);
        angryBrow(cr, 28, 40 - up, 5, 1.1);
    }
    cairo_move_to(cr, 12, 58 - up);
    cairo_curve_to(cr, 18, 60 - up, 22, 60 - up, 26, 57 - up);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    leg(36, swing, raise, face);
    leg(64, -swing, 0, face);
}

void curledBall(cairo_t* cr) {
    // Rolled up tight, the fuse burning down; eyes squeezed shut.
    fuse(cr, 62, 22, 12, true);
    spineCoat(cr, 50, 50, 27, 25, 0, M_PI * 2, 14);
    ellipse(cr, 50, 50, 27, 25);
    fillOutlined(cr, spines.lighter(0.1), 2.5);
    ellipse(cr, 36, 56, 14, 12);
    fillOutlined(cr, face, 2.5);
    crossEye(cr, 34, 54, 3.5);
    ellipse(cr, 24, 60, 3, 2.5);
    fillOutlined(cr, pal::black, 1.2);
    for (int i = 0; i < 2; ++i) {
        ellipse(cr, 38 + i * 14, 74, 6, 3.5);
        fillOutlined(cr, face.darker(0.2), 2);
    }
}

}  // namespace

void registerHedgehog() {
    beginFamily("creatures-hedgehog");
    registerFrames(Sheet::Game, "hedgehog", 100, 80, walks(4) + deads(1) + shock, [](cairo_t* cr, const Pose& pose) {
        switch (pose.act) {
            // Doubling walkLift raises the body 2 px in frames 1 and 3 and leaves it at 0 in the
            // strides.
            case Act::Walk: hedgehog(cr, walkSwing(pose.index), walkLift(pose.index) * 2, false); break;
            case Act::Dead: curledBall(cr); break;
            default: hedgehog(cr, 0, 3, true);
        }
    });
}

}  // namespace art::creature

// The tortoise under its domed shell, the soft tortoise left when the shell breaks off, and
// the shell itself ("crust.png") that flies away.
#include "CreatureFamilies.h"
#include "CreatureKit.h"

#include <cmath>

namespace art::creature {

namespace {

const Rgb skin = hex(0x9cc25a);
const Rgb bareSkin = hex(0xe7b9a0);
const Rgb shell = hex(0x8a6a34);
const Rgb shellPlate = hex(0xc9a04e);
constexpr double kGround = 97;

struct Body {
    double swing = 0, lift = 0;
    double neck = 0;   // how far the head reaches out (0 rest, 1 full)
    double bite = 0;   // mouth opening 0..1
    bool bare = false;
    bool dead = false, shocked = false;
};

void leg(cairo_t* cr, double hipX, double hipY, double swing, double raise, const Rgb& c) {
    double footX = hipX - swing * 10, footY = kGround - 6 - raise;
    limb(cr, {{hipX, hipY}, {footX + 1, (hipY + footY) / 2}, {footX, footY}}, 15, c);
    ellipse(cr, footX - 2, footY + 2, 10, 5);
    fillOutlined(cr, c, 2.5);
    for (int i = 0; i < 3; ++i) {  // toenails
        ellipse(cr, footX - 10 + i * 4, footY + 4, 1.8, 1.5);
        setColor(cr, pal::paper);
        cairo_fill(cr);
    }
}

void headAndNeck(cairo_t* cr, const Body& b, const Rgb& c) {
    double baseX = 46, baseY = 64 - b.lift;
    double hx = 32 - b.neck * 11, hy = 50 - b.lift - b.neck * 2;
    limb(cr, {{baseX, baseY}, {(baseX + hx) / 2, hy + 8}, {hx + 6, hy + 4}}, 18, c);
    // The head, with the mouth opening as a wedge cut into the front.
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    smoothShape(cr, {{14, -10}, {-2, -15}, {-17, -9}, {-21, 1}, {-16, 9}, {0, 11}, {14, 6}});
    fillOutlined(cr, c, 3);
    if (b.bite > 0) {
        polygon(cr, {{-22, 1}, {-4, 2}, {-22, 2 + 12 * b.bite}});
        fillFlatOutlined(cr, hex(0x8a2b2b), 2);
    } else {
        cairo_move_to(cr, -20, 2);
        cairo_curve_to(cr, -12, 5, -6, 4, -2, 1);
        setColor(cr, pal::outline);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    ellipse(cr, -18, -5, 1.5, 1.2);
    setColor(cr, pal::outline);
    cairo_fill(cr);
    if (b.dead)
        crossEye(cr, -5, -5, 4);
    else if (b.shocked)
        shockEye(cr, -5, -5, 6);
    else {
        eye(cr, -5, -5, 6, -0.6, 0);
        angryBrow(cr, -5, -11, 6, b.bare ? 1.3 : 0.8);
    }
    cairo_restore(cr);
}

// The shell as its own picture, drawn into a box of w × h.
void drawShell(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / 96, h / 62);
    smoothShape(cr, {{4, 56}, {8, 28}, {30, 6}, {60, 4}, {84, 20}, {93, 50}, {86, 60}, {12, 60}});
    fillOutlined(cr, shell, 3);
    // Plates: a middle row of hexagons and a rim of smaller tiles.
    auto plate = [&](double cx, double cy, double r) {
        Points pts;
        for (int i = 0; i < 6; ++i) pts.push_back({cx + r * std::cos(i * M_PI / 3), cy + r * 0.8 * std::sin(i * M_PI / 3)});
        polygon(cr, pts);
        fillOutlined(cr, shellPlate, 2.5);
    };
    plate(48, 18, 12);
    plate(27, 30, 11);
    plate(69, 30, 11);
    plate(48, 40, 12);
    for (int i = 0; i < 6; ++i) {
        roundedRect(cr, 10 + i * 13.5, 50, 12, 8, 3);
        fillOutlined(cr, shellPlate.darker(0.1), 2);
    }
    shine(cr, 38, 14, 12, 0.55);
    cairo_restore(cr);
}

void tortoise(cairo_t* cr, const Body& b) {
    Rgb c = b.bare ? bareSkin : skin;
    double hipY = 74 - b.lift;
    double raise = b.lift > 0 ? 5 : 0;
    leg(cr, 58, hipY, -b.swing, 0, c.darker(0.2));
    leg(cr, 104, hipY, b.swing, raise, c.darker(0.2));
    // Little pointed tail.
    polygon(cr, {{118, 70 - b.lift}, {131, 80 - b.lift}, {116, 82 - b.lift}});
    fillOutlined(cr, c, 2.5);
    headAndNeck(cr, b, c);
    if (b.bare) {
        // The soft back where the shell was: a pale dome with the shell's print on it.
        smoothShape(cr, {{38, 84 - b.lift}, {44, 58 - b.lift}, {70, 40 - b.lift}, {100, 42 - b.lift},
                         {124, 60 - b.lift}, {126, 82 - b.lift}});
        fillOutlined(cr, c, 3);
        cairo_save(cr);
        setColor(cr, c.darker(0.18));
        cairo_set_line_width(cr, 2);
        for (int i = 0; i < 3; ++i) {
            ellipse(cr, 62 + i * 20, 62 - b.lift - (i == 1 ? 6 : 0), 8, 6);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
        shine(cr, 76, 50 - b.lift, 12, 0.5);
        // Belly rim.
        roundedRect(cr, 40, 78 - b.lift, 86, 9, 4);
        fillOutlined(cr, hex(0xf0d8a8), 2.5);
    } else {
        drawShell(cr, 34, 20 - b.lift, 96, 66);
    }
    leg(cr, 50, hipY + 2, b.swing, raise, c);
    leg(cr, 98, hipY + 2, -b.swing, 0, c);
}

void paint(cairo_t* cr, const Pose& pose, bool bare) {
    // Leave room at the left for the neck to reach out.
    cairo_translate(cr, 5, 0);
    Body b;
    b.bare = bare;
    switch (pose.act) {
        case Act::Walk:
            b.swing = walkSwing(pose.index);
            b.lift = walkLift(pose.index) * 2;
            break;
        case Act::Attack: {
            // Reach out with the mouth open, snap shut, (bare ones) pull back snarling.
            static const double neck[] = {0.8, 1.0, 0.3};
            static const double bite[] = {1.0, 0.0, 0.6};
            b.neck = neck[pose.index];
            b.bite = bite[pose.index];
            break;
        }
        case Act::Dead:
            // On its back, legs up.
            cairo_save(cr);
            cairo_translate(cr, 0, 114);
            cairo_scale(cr, 1, -1);
            b.dead = true;
            b.bite = 0.5;
            tortoise(cr, b);
            cairo_restore(cr);
            return;
        default:
            b.shocked = true;
            b.bite = 0.8;
            b.lift = 4;
    }
    tortoise(cr, b);
    if (pose.act == Act::Attack && pose.index == 1) speedLines(cr, 2, 40, 8, 2, 10);
}

}  // namespace

void registerTortoise() {
    beginFamily("creatures-tortoise");
    registerFrames(Sheet::Game, "tortoise", 140, 100, walks(4) + attacks(0, 1),
                   [](cairo_t* cr, const Pose& p) { paint(cr, p, false); });
    registerFrames(Sheet::Game, "tortoiseNoCrust", 140, 100, walks(4) + attacks(0, 2) + deads(1) + shock,
                   [](cairo_t* cr, const Pose& p) { paint(cr, p, true); });
    frame(Sheet::Game, "crust.png", 100, 66, [](cairo_t* cr, double, double) { drawShell(cr, 2, 2, 96, 62); });
}

}  // namespace art::creature

// The mouse: a small grey gunner with big ears and a flared blunderbuss. It stops at a
// distance and shoots; the muzzle sits at the left edge, 52 px above its feet, where the
// game puts the mirrored muzzle flash.
#include "CreatureFamilies.h"
#include "CreatureKit.h"

#include <cmath>

namespace art::creature {

namespace {

const Rgb fur = hex(0x9c9aa4);
const Rgb pink = hex(0xf0a0a8);
const Rgb hat = hex(0x4a6b3a);
constexpr double kH = 104, kGround = 101;
constexpr double kMuzzleY = kH - 52;

struct Body {
    double swing = 0, lift = 0;
    int aim = 0;  // 0 carried, 1 aimed, 2 firing (recoil), 3 lowered after the shot
    bool dead = false, shocked = false;
};

void blunderbuss(cairo_t* cr, double muzzleX, double muzzleY, double angle) {
    // Built pointing left from the muzzle; the stock ends 62 px to the right.
    cairo_save(cr);
    cairo_translate(cr, muzzleX, muzzleY);
    cairo_rotate(cr, angle);
    smoothShape(cr, {{40, -2}, {62, -4}, {70, 4}, {66, 10}, {48, 6}, {38, 4}});
    fillOutlined(cr, pal::wood, 2.5);
    polygon(cr, {{0, -7}, {8, -3.5}, {42, -3.5}, {42, 3}, {8, 3}, {0, 7}});
    fillOutlined(cr, pal::metal, 2.5);
    roundedRect(cr, 20, -4.5, 5, 9, 1.5);
    fillOutlined(cr, pal::gold, 1.5);
    cairo_restore(cr);
}

void mouse(cairo_t* cr, const Body& b) {
    double up = b.lift;
    double lean = b.aim == 2 ? 4 : 0;  // recoil pushes the body back
    // Tail curling up behind.
    cairo_move_to(cr, 70, 88 - up);
    cairo_curve_to(cr, 92, 94, 98, 74, 86, 64);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    setColor(cr, pink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    double raise = up > 0 ? 5 : 0;
    auto leg = [&](double hipX, double swing, double lift, const Rgb& c) {
        double fx = hipX - swing * 8, fy = kGround - 4 - lift;
        limb(cr, {{hipX, 84 - up}, {fx, fy}}, 10, c);
        ellipse(cr, fx - 5, fy + 1, 9, 4);
        fillOutlined(cr, pink, 2.5);
    };
    leg(64, -b.swing, 0, fur.darker(0.2));
    // Ears: the far one behind the head.
    ellipse(cr, 72 + lean, 22 - up, 11, 12);
    fillOutlined(cr, fur.darker(0.15), 3);
    ellipse(cr, 58 + lean, 60 - up, 20, 24);  // body
    fillOutlined(cr, fur, 3);
    ellipse(cr, 52 + lean, 66 - up, 11, 15);
    setColor(cr, fur.lighter(0.45));
    cairo_fill(cr);
    leg(52, b.swing, raise, fur);
    double hx = 50 + lean, hy = 34 - up;
    ellipse(cr, hx + 8, hy - 16, 13, 14);
    fillOutlined(cr, fur, 3);
    ellipse(cr, hx + 8, hy - 15, 8, 9);
    setColor(cr, pink);
    cairo_fill(cr);
    smoothShape(cr, {{hx + 16, hy - 10}, {hx + 14, hy + 12}, {hx - 4, hy + 14}, {hx - 22, hy + 5}, {hx - 24, hy},
                     {hx - 10, hy - 12}});
    fillOutlined(cr, fur, 3);
    ellipse(cr, hx - 24, hy + 1, 4, 3.5);
    fillOutlined(cr, pink, 2);
    // A small green cap, peak forward.
    smoothShape(cr, {{hx - 10, hy - 11}, {hx - 2, hy - 19}, {hx + 12, hy - 16}, {hx + 12, hy - 9}});
    fillOutlined(cr, hat, 2.5);
    polygon(cr, {{hx - 10, hy - 11}, {hx - 20, hy - 9}, {hx - 8, hy - 7}});
    fillOutlined(cr, hat.darker(0.2), 2);
    if (b.dead)
        crossEye(cr, hx - 8, hy - 1, 3.5);
    else if (b.shocked)
        shockEye(cr, hx - 8, hy - 1, 5);
    else {
        eye(cr, hx - 8, hy - 1, 4.5, -0.8, 0);
        if (b.aim == 1 || b.aim == 2) {
            // Squinting along the barrel.
            cairo_move_to(cr, hx - 13, hy - 3);
            cairo_line_to(cr, hx - 3, hy - 2);
            setColor(cr, fur.darker(0.1));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
    }
    cairo_save(cr);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 1.2);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, hx - 18, hy + 5 + i * 2);
        cairo_line_to(cr, hx - 30, hy + 4 + i * 4);
    }
    cairo_stroke(cr);
    cairo_restore(cr);

    // The gun: carried slanted across the chest, or aimed level at the muzzle height.
    if (b.dead) return;
    static const double muzzleX[] = {10, 2, 6, 8};
    static const double muzzleY[] = {kMuzzleY + 18, kMuzzleY, kMuzzleY - 3, kMuzzleY + 10};
    static const double angle[] = {-0.35, 0, 0.08, -0.2};
    double mx = muzzleX[b.aim] + lean, my = muzzleY[b.aim] - up;
    limb(cr, {{66 + lean, 52 - up}, {mx + 30, my + 6}}, 8, fur.darker(0.2));
    blunderbuss(cr, mx, my, angle[b.aim]);
    limb(cr, {{52 + lean, 50 - up}, {mx + 52, my + 8 - (b.aim == 0 ? 14 : 0)}}, 8, fur);
    ellipse(cr, mx + 52, my + 7 - (b.aim == 0 ? 14 : 0), 4.5, 4);
    fillOutlined(cr, pink, 2);
    if (b.aim == 2) {
        // Smoke puff left by the shot.
        for (int i = 0; i < 3; ++i) {
            ellipse(cr, 8 + i * 7, my - 12 - i * 4, 6 - i, 5 - i);
            setColor(cr, pal::white, 0.75);
            cairo_fill(cr);
        }
    }
}

void deadMouse(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 70, 38);
    cairo_rotate(cr, M_PI / 2);
    cairo_scale(cr, 0.8, 0.8);
    cairo_translate(cr, -20, -30);
    Body b;
    b.dead = true;
    b.swing = 0.7;
    mouse(cr, b);
    cairo_restore(cr);
    blunderbuss(cr, 6, 94, 0.1);
}

}  // namespace

void registerMouse() {
    beginFamily("creatures-mouse");
    registerFrames(Sheet::Game, "mouse", 96, int(kH), walks(4) + attacks(0, 2) + deads(1) + shock,
                   [](cairo_t* cr, const Pose& pose) {
                       Body b;
                       switch (pose.act) {
                           case Act::Walk:
                               b.swing = walkSwing(pose.index);
                               b.lift = walkLift(pose.index) * 2.5;
                               mouse(cr, b);
                               break;
                           case Act::Attack:
                               b.aim = pose.index + 1;
                               mouse(cr, b);
                               break;
                           case Act::Dead: deadMouse(cr); break;
                           default:
                               b.shocked = true;
                               b.lift = 3;
                               mouse(cr, b);
                       }
                   });
}

}  // namespace art::creature

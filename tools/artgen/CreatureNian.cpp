// The nian, the New Year beast: a red lion-dog with a golden mane, one horn, a bell collar
// and a flaming tail it flings fire from (the game starts its shots at the tail tip, top
// right). It walks in a six-frame cycle, rears and roars to attack, flinches while slashed
// in the reward round and finally collapses.
#include "CreatureFamilies.h"
#include "CreatureKit.h"
#include "CreatureNianHead.h"

#include <cmath>

namespace art::creature {

namespace {

const Rgb red = hex(0xd8392b);
const Rgb redDark = hex(0xa82820);
const Rgb gold = hex(0xf6c431);
const Rgb mane = hex(0xf39a1e);
constexpr double kW = 220, kH = 230, kGround = 226;

struct Body {
    double swing = 0, lift = 0;
    double rear = 0;     // head and chest raised, radians
    double lean = 0;     // whole body shifted forward (+) or back (-)
    double tailFlick = 0;
    NianFace face = NianFace::Angry;
};

void leg(cairo_t* cr, double hipX, double hipY, double swing, double raise, const Rgb& c) {
    double fx = hipX - swing * 16, fy = kGround - 10 - raise;
    limb(cr, {{hipX, hipY}, {(hipX + fx) / 2 + 3, (hipY + fy) / 2}, {fx, fy}}, 24, c);
    smoothShape(cr, {{fx - 18, fy + 9}, {fx - 14, fy - 5}, {fx + 10, fy - 6}, {fx + 13, fy + 9}});
    fillOutlined(cr, gold, 3);
    for (int i = 0; i < 3; ++i) {
        polygon(cr, {{fx - 17 + i * 7, fy + 8}, {fx - 21 + i * 7, fy + 13}, {fx - 13 + i * 7, fy + 9}});
        fillFlatOutlined(cr, pal::white, 1.2);
    }
}

void tail(cairo_t* cr, const Body& b) {
    // A thick tail sweeping up to a flaming tuft in the top-right corner.
    double tx = 186 + b.tailFlick * 5, ty = 34 - b.tailFlick * 4;
    limb(cr, {{172, 140}, {198, 114}, {188, 76}, {tx, ty + 16}}, 20, red);
    // Golden tufts along the tail and a big flame-like one at the tip.
    for (auto [x, y] : Points{{193, 120}, {192, 90}}) {
        smoothShape(cr, {{x - 6, y - 8}, {x + 14, y - 2}, {x + 16, y + 6}, {x - 2, y + 6}});
        fillOutlined(cr, gold, 2.5);
    }
    for (int i = 0; i < 5; ++i) {
        double a = -1.1 + i * 0.55 + b.tailFlick * 0.3;
        double len = i == 2 ? 30 : 24;
        smoothShape(cr, {{tx - 11, ty + 14}, {tx + std::sin(a) * len, ty + 6 - std::cos(a) * len}, {tx + 11, ty + 14}});
        fillOutlined(cr, i % 2 ? gold : mane, 2.5);
    }
    star(cr, tx, ty + 4, 8, 3, 6);
    setColor(cr, pal::yellow);
    cairo_fill(cr);
}

void beast(cairo_t* cr, const Body& b) {
    double up = b.lift;
    double raise = up > 0 ? 8 : 0;
    cairo_save(cr);
    cairo_translate(cr, -b.lean, 0);
    tail(cr, b);
    leg(cr, 96, 176 - up, -b.swing, 0, redDark);
    leg(cr, 176, 176 - up, b.swing, raise, redDark);
    // The body, rotated up at the chest when rearing.
    cairo_save(cr);
    cairo_translate(cr, 170, 170);
    cairo_rotate(cr, b.rear * 0.5);
    cairo_translate(cr, -170, -170);
    Points body{{60, 130 - up}, {110, 110 - up}, {170, 112 - up}, {196, 140 - up}, {186, 186 - up},
                {120, 196 - up}, {70, 186 - up}};
    smoothShape(cr, body);
    fillOutlined(cr, red, 3.5);
    cairo_save(cr);
    smoothShape(cr, body);
    cairo_clip(cr);
    ellipse(cr, 120, 200 - up, 60, 22);
    setColor(cr, hex(0xf6dcb0));
    cairo_fill(cr);
    // Golden scale pattern along the back.
    setColor(cr, gold);
    cairo_set_line_width(cr, 3);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 5; ++i) {
            double x = 100 + i * 18 + row * 9, y = 128 + row * 14 - up;
            cairo_arc(cr, x, y, 7, 0, M_PI);
            cairo_stroke(cr);
        }
    cairo_restore(cr);
    cairo_restore(cr);
    leg(cr, 80, 180 - up, b.swing, raise, red);
    leg(cr, 160, 182 - up, -b.swing, 0, red);
    // Head on top, turned up when rearing, with the bell collar under it.
    cairo_save(cr);
    cairo_translate(cr, 90, 150);
    cairo_rotate(cr, b.rear);
    cairo_translate(cr, -90, -150);
    roundedRect(cr, 40, 124 - up, 60, 12, 6);
    fillOutlined(cr, hex(0x3f7a3a), 2.5);
    ellipse(cr, 66, 142 - up, 9, 9);
    fillOutlined(cr, gold, 2.5);
    cairo_move_to(cr, 62, 146 - up);
    cairo_line_to(cr, 70, 146 - up);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    nianHead(cr, 62, 84 - up, b.face);
    cairo_restore(cr);
    cairo_restore(cr);
}

void collapsed(cairo_t* cr, double t) {
    // Sinking to the ground: t from 0 (sagging) to 1 (flat out).
    Body b;
    b.face = NianFace::Dead;
    b.swing = 0.4;
    cairo_save(cr);
    cairo_translate(cr, 110, kGround);
    cairo_scale(cr, 1 + t * 0.08, 1 - t * 0.38);
    cairo_rotate(cr, -t * 0.12);
    cairo_translate(cr, -110, -kGround);
    beast(cr, b);
    cairo_restore(cr);
    if (t >= 1) dizzyStars(cr, 70, 110, 30);
}

}  // namespace

void registerNian() {
    beginFamily("creatures-nian");
    std::vector<Pose> poses = walks(6) + attacks(0, 4) + deads(4) + shock + std::vector<Pose>{{Act::Attacked, 1}};
    registerFrames(Sheet::NewYear, "nian", int(kW), int(kH), poses, [](cairo_t* cr, const Pose& pose) {
        Body b;
        switch (pose.act) {
            case Act::Walk: {
                // Cycle 0, 1, 2, 3, 1, 5: stride, stand, stride, push off, stand, push off.
                static const double swing[] = {1, 0, -1, -0.6, 0.3, 0.6};
                static const double lift[] = {0, 4, 0, 2, 3, 2};
                b.swing = swing[pose.index];
                b.lift = lift[pose.index];
                b.tailFlick = swing[pose.index] * 0.5;
                beast(cr, b);
                break;
            }
            case Act::Attack: {
                // Rear up, roar twice (2 and 3 alternate), fling fire from the tail.
                static const double rear[] = {0.1, 0.22, 0.16, 0.2, -0.08};
                static const double lean[] = {0, -6, -2, -4, 4};
                static const double flick[] = {0, -0.5, 0.6, -0.3, 1.5};
                b.rear = rear[pose.index];
                b.lean = lean[pose.index];
                b.tailFlick = flick[pose.index];
                b.face = pose.index >= 2 ? NianFace::Roar : NianFace::Angry;
                beast(cr, b);
                break;
            }
            case Act::Dead:
                if (pose.index == 0) {
                    // Recoiling from a hit: also the flinch in the reward round.
                    b.rear = 0.12;
                    b.lean = -6;
                    b.face = NianFace::Hurt;
                    beast(cr, b);
                } else {
                    collapsed(cr, (pose.index - 1) / 2.0);
                }
                break;
            case Act::Attacked:
                b.rear = -0.08;
                b.lean = 0;
                b.face = NianFace::Hurt;
                b.tailFlick = -0.8;
                beast(cr, b);
                break;
            default:
                b.face = NianFace::Shocked;
                b.lift = 4;
                beast(cr, b);
        }
    });
}

}  // namespace art::creature

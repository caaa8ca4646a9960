// The crocodile: a long, low walker with a toothy snout, a ridged back and a heavy tail.
#include "CreatureFamilies.h"
#include "CreatureKit.h"

#include <cmath>

namespace art::creature {

namespace {

const Rgb skin = hex(0x5f9e3c);
const Rgb belly = hex(0xe0d98e);
const Rgb scute = hex(0x3f7a2a);
constexpr double kGround = 87;

struct Body {
    double dx = 0;      // shift of the whole body (lunges)
    double lift = 0;    // rise of the body over the legs
    double jaw = 0;     // jaw opening in degrees
    double swing = 0;   // walk swing -1..1
    double tailWag = 0;
};

// A stubby leg from the hip; `swing` moves the foot forward (+) or back (-), `raise` lifts it.
void leg(cairo_t* cr, double hipX, double hipY, double swing, double raise, bool far) {
    Rgb c = far ? skin.darker(0.25) : skin;
    double footX = hipX - swing * 13, footY = kGround - 4 - raise;
    limb(cr, {{hipX, hipY}, {(hipX + footX) / 2 + 3, (hipY + footY) / 2}, {footX, footY}}, 11, c);
    ellipse(cr, footX - 4, footY + 1, 8, 4);
    fillOutlined(cr, c, 2.5);
}

void tail(cairo_t* cr, const Body& b) {
    double y = 58 - b.lift;
    smoothShape(cr, {{118 + b.dx, y - 14},
                     {140 + b.dx, y - 6 + b.tailWag * 0.3},
                     {153, y + 2 + b.tailWag},
                     {140 + b.dx, y + 10 + b.tailWag * 0.3},
                     {118 + b.dx, y + 14}});
    fillOutlined(cr, skin, 3);
}

void back(cairo_t* cr, const Body& b) {
    double y = -b.lift;
    // Ridge bumps first so the body outline covers their roots.
    for (int i = 0; i < 6; ++i) {
        double x = 58 + i * 13 + b.dx;
        double top = 34 + y - (i == 2 || i == 3 ? 2 : 0);
        polygon(cr, {{x - 6, top + 8}, {x, top - 1}, {x + 6, top + 8}});
        fillOutlined(cr, scute, 2.5);
    }
    smoothShape(cr, {{44 + b.dx, 42 + y},
                     {80 + b.dx, 36 + y},
                     {124 + b.dx, 46 + y},
                     {130 + b.dx, 60 + y},
                     {112 + b.dx, 73 + y},
                     {70 + b.dx, 75 + y},
                     {42 + b.dx, 66 + y}});
    fillOutlined(cr, skin, 3);
    // Belly band and dark back spots.
    cairo_save(cr);
    smoothShape(cr, {{44 + b.dx, 42 + y},
                     {80 + b.dx, 36 + y},
                     {124 + b.dx, 46 + y},
                     {130 + b.dx, 60 + y},
                     {112 + b.dx, 73 + y},
                     {70 + b.dx, 75 + y},
                     {42 + b.dx, 66 + y}});
    cairo_clip(cr);
    ellipse(cr, 85 + b.dx, 78 + y, 50, 10);
    setColor(cr, belly);
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) spot(cr, 66 + i * 16 + b.dx, 48 + y + (i % 2) * 4, 5, 3.5, scute, 0.8);
    cairo_restore(cr);
}

void head(cairo_t* cr, const Body& b, bool dead, bool shocked) {
    double hx = 50 + b.dx, hy = 54 - b.lift;  // hinge of the jaw
    double open = b.jaw * M_PI / 180;
    // Lower jaw turns down around the hinge.
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    cairo_rotate(cr, -open * 0.6);
    smoothShape(cr, {{2, -2}, {-20, 0}, {-44, 2}, {-47, 7}, {-38, 12}, {-10, 13}, {4, 8}});
    fillOutlined(cr, belly.darker(0.05), 3);
    if (b.jaw > 8) teeth(cr, -42, -14, 1, -6, 5, -1);
    cairo_restore(cr);
    // Upper jaw and skull turn up.
    cairo_save(cr);
    cairo_translate(cr, hx, hy);
    cairo_rotate(cr, open * 0.4);
    if (b.jaw > 8 || dead) teeth(cr, -44, -12, 0, 6, 6, 1);
    smoothShape(cr, {{6, -18}, {-14, -18}, {-36, -12}, {-48, -7}, {-49, 1}, {-30, 2}, {0, 2}, {10, -6}});
    fillOutlined(cr, skin, 3);
    ellipse(cr, -43, -9, 2.2, 1.6);  // nostril
    setColor(cr, pal::outline);
    cairo_fill(cr);
    if (b.jaw <= 8 && !dead) {
        // Closed mouth: a grinning line with two teeth poking out.
        cairo_move_to(cr, -46, 0);
        cairo_curve_to(cr, -30, 3, -12, 0, 2, -4);
        setColor(cr, pal::outline);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        teeth(cr, -40, -30, 1.5, 7, 2, 1);
    }
    // The eye bump on top of the skull.
    ellipse(cr, -6, -20, 11, 10);
    fillOutlined(cr, skin, 3);
    if (dead)
        crossEye(cr, -7, -21, 4.5);
    else if (shocked)
        shockEye(cr, -7, -21, 6);
    else {
        eye(cr, -7, -21, 7, -0.7, 0.1);
        angryBrow(cr, -7, -27, 7, 1);
    }
    cairo_restore(cr);
}

void crocodile(cairo_t* cr, const Body& b, bool dead, bool shocked) {
    double hipFront = 62 + b.dx, hipBack = 108 + b.dx, hipY = 66 - b.lift;
    // Diagonal pairs move together; the pair that swings forward is lifted in the passing pose.
    double raiseA = b.lift > 0 ? 5 : 0;
    leg(cr, hipFront + 4, hipY, -b.swing, 0, true);
    leg(cr, hipBack + 4, hipY, b.swing, raiseA, true);
    tail(cr, b);
    back(cr, b);
    head(cr, b, dead, shocked);
    leg(cr, hipFront, hipY + 2, b.swing, raiseA, false);
    leg(cr, hipBack, hipY + 2, -b.swing, 0, false);
}

void deadCrocodile(cairo_t* cr) {
    // Flipped on its back: belly up, legs in the air, tongue out.
    cairo_save(cr);
    cairo_translate(cr, 0, 112);
    cairo_scale(cr, 1, -1);
    Body b;
    b.jaw = 18;
    crocodile(cr, b, true, false);
    cairo_restore(cr);
    // The tongue lolls out of the slack jaw, drawn upright after the flip.
    limb(cr, {{22, 62}, {14, 58}, {9, 52}}, 6, hex(0xe8707a));
}

}  // namespace

void registerCrocodile() {
    beginFamily("creatures-crocodile");
    registerFrames(Sheet::Game, "crocodile", 160, 90, walks(4) + attacks(0, 3) + deads(1) + shock,
                   [](cairo_t* cr, const Pose& pose) {
                       // Room at the left for the lunge.
                       cairo_translate(cr, 6, 0);
                       Body b;
                       switch (pose.act) {
                           case Act::Walk:
                               b.swing = walkSwing(pose.index);
                               b.lift = walkLift(pose.index) * 2;
                               b.tailWag = walkSwing(pose.index + 1) * 4;
                               crocodile(cr, b, false, false);
                               break;
                           case Act::Attack: {
                               static const double jaw[] = {38, 50, 0, 14};
                               static const double dx[] = {4, -6, -9, -2};
                               b.jaw = jaw[pose.index];
                               b.dx = dx[pose.index];
                               b.tailWag = pose.index == 2 ? -5 : 3;
                               crocodile(cr, b, false, false);
                               break;
                           }
                           case Act::Dead: deadCrocodile(cr); break;
                           default:
                               b.jaw = 30;
                               b.lift = 4;
                               crocodile(cr, b, false, true);
                       }
                   });
}

}  // namespace art::creature

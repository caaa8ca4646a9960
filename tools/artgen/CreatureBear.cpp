// The bear: a big brown brute that marches upright hugging a lit bomb, and blows itself up
// at the house.
#include "CreatureFamilies.h"
#include "CreatureKit.h"

#include <cmath>

namespace art::creature {

namespace {

const Rgb fur = hex(0x8a5a34);
const Rgb muzzle = hex(0xd9b07a);
constexpr double kGround = 133;

// One pose of the bear. The defaults give a standing bear hugging its bomb, so each act sets just
// what differs.
struct Body {
    double swing = 0, lift = 0;
    double bombUp = 0;  // 0 hugged at the belly, 1 held over the head
    bool hasBomb = true;
    bool dead = false, shocked = false;
};

// The bear faces left, so a positive swing moves the foot to a smaller x: hip 56 with swing 1 puts
// it at 44. The foot's height comes from kGround and raise, not from the hip, so a lifted body
// stretches the leg instead of pulling the foot off the ground.
void foot(cairo_t* cr, double hipX, double hipY, double swing, double raise, const Rgb& c) {
    double fx = hipX - swing * 12, fy = kGround - 8 - raise;
    limb(cr, {{hipX, hipY}, {(hipX + fx) / 2, (hipY + fy) / 2}, {fx, fy}}, 20, c);
    ellipse(cr, fx - 3, fy + 3, 13, 6);
    fillOutlined(cr, c, 3);
}

// Everything but the spark and the line widths scales with r, so the same bomb serves at 18, 17
// and 11.
void bomb(cairo_t* cr, double cx, double cy, double r, bool sparking) {
    ellipse(cr, cx, cy, r, r);
    fillOutlined(cr, hex(0x34343c), 3);
    shine(cr, cx - r * 0.35, cy - r * 0.35, r * 0.45, 0.7);
    roundedRect(cr, cx + r * 0.2, cy - r * 1.2, r * 0.6, r * 0.45, 2);
    fillOutlined(cr, pal::metal, 2);
    // The fuse curls up and away to the left, clear of the bear's face.
    cairo_move_to(cr, cx + r * 0.5, cy - r * 1.2);
    cairo_curve_to(cr, cx + r * 0.4, cy - r * 1.8, cx - r * 0.4, cy - r * 1.4, cx - r * 0.6, cy - r * 1.9);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Must match the end point of the fuse curve above. For a bomb at (32, 94) with r 18 that is
    // (21.2, 59.8).
    double sx = cx - r * 0.6, sy = cy - r * 1.9;
    star(cr, sx, sy, sparking ? 9 : 6, sparking ? 3.5 : 2.5, 8);
    fillFlatOutlined(cr, pal::yellow, 1.5);
    star(cr, sx, sy, 3.5, 1.5, 5);
    setColor(cr, pal::white);
    cairo_fill(cr);
}

void head(cairo_t* cr, double cx, double cy, const Body& b) {
    // Ears go first so that the skull covers their roots.
    for (double ex : {-16.0, 16.0}) {
        ellipse(cr, cx + ex, cy - 21, 10, 10);
        fillOutlined(cr, fur, 3);
        ellipse(cr, cx + ex, cy - 20, 5, 5);
        setColor(cr, muzzle);
        cairo_fill(cr);
    }
    ellipse(cr, cx, cy, 27, 25);
    fillOutlined(cr, fur, 3);
    ellipse(cr, cx - 17, cy + 7, 15, 11);
    fillOutlined(cr, muzzle, 2.5);
    ellipse(cr, cx - 27, cy + 2, 6, 4.5);
    fillOutlined(cr, pal::black, 2);
    shine(cr, cx - 28, cy + 0.5, 2.5, 0.8);
    // Dead is tested before shocked and wins if both are set.
    if (b.dead) {
        crossEye(cr, cx - 12, cy - 8, 4);
        crossEye(cr, cx + 6, cy - 9, 4);
    } else if (b.shocked) {
        shockEye(cr, cx - 12, cy - 8, 6);
        shockEye(cr, cx + 6, cy - 9, 6);
    } else {
        eye(cr, cx - 12, cy - 8, 5.5, -0.7, 0.1);
        eye(cr, cx + 5, cy - 9, 5.5, -0.7, 0.1);
        angryBrow(cr, cx - 12, cy - 13, 6, -0.9);
        angryBrow(cr, cx + 5, cy - 14, 6, 0.9);
    }
    // Mouth: a snarl, or open wide when shocked or charging.
    if (b.shocked || b.bombUp > 0) {
        ellipse(cr, cx - 16, cy + 15, 7, 5);
        fillFlatOutlined(cr, hex(0x7a1f1f), 2);
    } else {
        cairo_move_to(cr, cx - 24, cy + 13);
        cairo_curve_to(cr, cx - 18, cy + 10, cx - 12, cy + 15, cx - 6, cy + 12);
        setColor(cr, pal::outline);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        teeth(cr, cx - 20, cx - 13, cy + 12.5, 4, 2, 1);
    }
}

void bodyAndBelly(cairo_t* cr, double up) {
    ellipse(cr, 70, 86 - up, 38, 36);
    fillOutlined(cr, fur, 3);
    ellipse(cr, 62, 92 - up, 24, 24);
    setColor(cr, muzzle, 0.85);
    cairo_fill(cr);
}

void paw(cairo_t* cr, double x, double y, const Rgb& c) {
    ellipse(cr, x, y, 8, 7);
    fillOutlined(cr, c, 2.5);
}

// Charging: the bomb held high above the right shoulder, clear of the snarling face.
void chargingBear(cairo_t* cr, const Body& b) {
    // Painted back to front: far leg and arm, body, bomb, then the far paw over the bomb so that
    // it seems to grip it. The coordinates are fixed; b only sets the face.
    foot(cr, 80, 104, 0, 0, fur.darker(0.2));
    limb(cr, {{88, 72}, {108, 62}, {108, 48}}, 15, fur.darker(0.2));
    bodyAndBelly(cr, 0);
    bomb(cr, 96, 40, 17, true);
    paw(cr, 108, 48, fur.darker(0.2));
    head(cr, 50, 58, b);
    limb(cr, {{70, 72}, {82, 62}, {84, 52}}, 15, fur);
    paw(cr, 84, 50, fur);
    foot(cr, 56, 106, 0, 0, fur);
}

void bear(cairo_t* cr, const Body& b) {
    // The charge has its own drawing, so everything below is the hugging or empty-handed bear.
    if (b.bombUp > 0) return chargingBear(cr, b);
    double up = b.lift;
    // Just the near foot leaves the ground while the body is up; the far one stays planted.
    double raise = up > 0 ? 6 : 0;
    double bombX = 32, bombY = 94 - up;
    // The far leg takes the opposite swing, which makes the two feet stride apart.
    foot(cr, 80, 104 - up, -b.swing, 0, fur.darker(0.2));
    bodyAndBelly(cr, up);
    head(cr, 58, 42 - up, b);
    foot(cr, 56, 106 - up, b.swing, raise, fur);
    // This skips the front arm too, since the arm is posed only around the bomb.
    if (!b.hasBomb) return;
    // Hugging the bomb at the belly, the paw on its side.
    bomb(cr, bombX, bombY, 18, false);
    double pawX = bombX + 12, pawY = bombY + 6;
    // The elbow is the midpoint of shoulder and paw, pushed 4 right and 8 down to bend the arm.
    // With no lift, shoulder (66, 70) and paw (44, 100) give (59, 93).
    limb(cr, {{66, 70 - up}, {(66 + pawX) / 2 + 4, (70 - up + pawY) / 2 + 8}, {pawX, pawY}}, 15, fur);
    paw(cr, pawX - 2, pawY, fur);
}

void deadBear(cairo_t* cr) {
    // Flat on its back, the bomb rolled away; drawn rotated a quarter turn.
    cairo_save(cr);
    // Read the transforms from the last to the first: the point (60, 70) of the upright bear
    // becomes the pivot, is shrunk and turned clockwise, and lands at (62, 100). The head ends up
    // at the right, facing up.
    cairo_translate(cr, 62, 100);
    cairo_rotate(cr, M_PI / 2);
    cairo_scale(cr, 0.8, 0.8);
    cairo_translate(cr, -60, -70);
    Body b;
    b.dead = true;
    b.hasBomb = false;
    b.swing = 0.6;
    // The group saves and restores the cairo state itself, so it must open and close inside the
    // outer save and restore.
    cairo_push_group(cr);
    bear(cr, b);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
    cairo_restore(cr);
    // Drawn after the restore, so bomb and stars are placed in frame coordinates and stay upright.
    bomb(cr, 108, 120, 11, false);
    dizzyStars(cr, 80, 58, 16);
}

}  // namespace

void registerBear() {
    beginFamily("creatures-bear");
    registerFrames(Sheet::Game, "bear", 124, 136, walks(4) + attacks(0, 0) + deads(1) + shock,
                   [](cairo_t* cr, const Pose& pose) {
                       Body b;
                       switch (pose.act) {
                           case Act::Walk:
                               b.swing = walkSwing(pose.index);
                               b.lift = walkLift(pose.index) * 3;
                               bear(cr, b);
                               break;
                           case Act::Attack:
                               b.bombUp = 1;
                               b.lift = 2;
                               bear(cr, b);
                               break;
                           case Act::Dead: deadBear(cr); break;
                           default:
                               b.shocked = true;
                               // Any lift above 0 also raises the near foot, so the shocked bear
                               // hops on its far leg.
                               b.lift = 3;
                               bear(cr, b);
                       }
                   });
}

}  // namespace art::creature

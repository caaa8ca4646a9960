// The otter, a slim club-swinging brawler standing on its tail, and its boss: the same build,
// twice the size, darker, with a red bandana, an eye patch and a studded club.
#include "CreatureFamilies.h"
#include "CreatureKit.h"

#include <cmath>

namespace art::creature {

namespace {

// Every pose is drawn in this 110 by 120 space, for the boss as well. A standing foot is centred
// at y 113, just above kGround.
constexpr double kW = 110, kH = 120, kGround = 117;

// What stays the same through all frames of one creature; Body below holds what changes from pose
// to pose. The boss flag also selects the studded club, the eye patch and the bandana.
struct Look {
    Rgb fur, cream;
    bool boss;
};

// The defaults give a standing otter with the club on its shoulder, so paint() sets only what a
// pose changes. The club value indexes three-entry tables in otter() and must stay within 0 to 2.
// If dead and shocked are both set, dead wins.
struct Body {
    double swing = 0, lift = 0;
    int club = 0;  // 0 on the shoulder, 1 raised, 2 smashed down
    bool dead = false, shocked = false;
};

void club(cairo_t* cr, double hx, double hy, double angle, const Look& look) {
    // A club held at (hx, hy), pointing along `angle` (radians, 0 = up).
    cairo_save(cr);
    // Moving the origin to the hand first makes the club turn about its grip, whatever the angle.
    cairo_translate(cr, hx, hy);
    cairo_rotate(cr, angle);
    smoothShape(cr, {{-3, 8}, {-4, -16}, {-9, -34}, {-8, -46}, {0, -51}, {8, -46}, {9, -34}, {4, -16}, {3, 8}});
    fillOutlined(cr, look.boss ? pal::woodDark : hex(0xd9a45c), 2.5);
    if (look.boss) {
        for (int i = 0; i < 4; ++i) {
            // The studs sit 8 px apart along the head and switch sides: the first is at y -44 on
            // the left, the next at -36 on the right.
            double y = -44 + i * 8, x = (i % 2 ? 8 : -8);
            polygon(cr, {{x * 0.8, y - 3}, {x * 1.7, y}, {x * 0.8, y + 3}});
            fillOutlined(cr, pal::metal, 1.5);
        }
    } else {
        ellipse(cr, 2, -34, 2.5, 4);  // a knot
        setColor(cr, pal::woodDark);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void head(cairo_t* cr, double cx, double cy, const Look& look, const Body& b) {
    // The ears come before the skull, which hides their lower parts. Their uneven offsets, -4 and
    // 12, suit a head turned to the left.
    for (double ex : {-4.0, 12.0}) {
        ellipse(cr, cx + ex, cy - 16, 5, 5);
        fillOutlined(cr, look.fur, 2.5);
    }
    ellipse(cr, cx, cy, 18, 17);
    fillOutlined(cr, look.fur, 3);
    ellipse(cr, cx - 10, cy + 6, 12, 9);
    fillOutlined(cr, look.cream, 2.5);
    ellipse(cr, cx - 20, cy + 2, 4, 3);
    fillOutlined(cr, pal::black, 1.5);
    // Whiskers.
    cairo_save(cr);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 1.2);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, cx - 14, cy + 6 + i * 2);
        cairo_line_to(cr, cx - 28, cy + 4 + i * 4);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    if (b.dead) {
        crossEye(cr, cx - 9, cy - 4, 3.5);
        crossEye(cr, cx + 4, cy - 5, 3.5);
    } else if (b.shocked) {
        shockEye(cr, cx - 9, cy - 4, 5);
        shockEye(cr, cx + 4, cy - 5, 5);
    } else {
        eye(cr, cx - 9, cy - 4, 4.5, -0.7, 0);
        angryBrow(cr, cx - 9, cy - 9, 5, -0.9);
        // The patch belongs to this branch only; a dead or shocked boss shows the same pair of
        // eyes as the small otter.
        if (look.boss) {
            // Eye patch on the far eye with its strap.
            ellipse(cr, cx + 4, cy - 5, 5, 5);
            fillFlatOutlined(cr, pal::black, 1.5);
            cairo_move_to(cr, cx - 2, cy - 15);
            cairo_line_to(cr, cx + 17, cy + 2);
            setColor(cr, pal::black);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        } else {
            eye(cr, cx + 4, cy - 5, 4.5, -0.7, 0);
            angryBrow(cr, cx + 4, cy - 10, 5, 0.9);
        }
    }
    // Mouth with a buck tooth.
    cairo_move_to(cr, cx - 18, cy + 11);
    cairo_curve_to(cr, cx - 14, cy + 13, cx - 10, cy + 13, cx - 6, cy + 10);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    // The mouth also opens when the club has come down. It is painted before the tooth so the
    // tooth stays visible on top.
    if (b.shocked || b.club == 2) {
        ellipse(cr, cx - 12, cy + 13, 5, 3.5);
        fillFlatOutlined(cr, hex(0x7a1f1f), 1.5);
    }
    roundedRect(cr, cx - 15, cy + 11, 4, 4, 1);
    fillFlatOutlined(cr, pal::white, 1.2);
    // Drawn last so that the cloth covers the upper end of the patch strap.
    if (look.boss) {
        // Red bandana knotted at the back of the head.
        smoothShape(cr, {{cx - 15, cy - 10}, {cx, cy - 18}, {cx + 15, cy - 12}, {cx + 17, cy - 5}, {cx, cy - 9}});
        fillOutlined(cr, pal::red, 2);
        polygon(cr, {{cx + 15, cy - 8}, {cx + 26, cy - 12}, {cx + 24, cy - 2}});
        fillOutlined(cr, pal::red, 2);
    }
}

// The order of the calls is the depth order, from the tail and far limbs to the near arm and hand.
// The lift raises the hips, body, head and hands but not the feet, so the legs stretch instead of
// the whole figure floating.
void otter(cairo_t* cr, const Look& look, const Body& b) {
    double up = b.lift;
    Rgb far = look.fur.darker(0.2);
    // The thick tail sweeps back to the ground and props the otter up.
    smoothShape(cr, {{70, 84 - up}, {90, 100}, {108, 114}, {96, 116}, {76, 110}, {62, 98 - up}});
    fillOutlined(cr, far, 3);
    // Any lift at all takes the near foot 5 px off the ground, in the shocked pose as well as in
    // the walk.
    double raise = up > 0 ? 5 : 0;
    auto leg = [&](double hipX, double swing, double lift, const Rgb& c) {
        // A positive swing puts the foot left of the hip, which is forward. The two legs get
        // opposite signs: at 0.8 the near foot goes from 50 to 42.8 and the far one from 64 to
        // 71.2.
        double fx = hipX - swing * 9, fy = kGround - 5 - lift;
        limb(cr, {{hipX, 96 - up}, {fx, fy}}, 12, c);
        ellipse(cr, fx - 4, fy + 1, 9, 4);
        fillOutlined(cr, c, 2.5);
    };
    leg(64, -b.swing, 0, far);

    // Club angles and the hands' place for each hold.
    static const double angle[] = {0.95, 0.75, -2.3};
    static const double handX[] = {36, 52, 47};
    static const double handY[] = {82, 58, 74};
    double hx = handX[b.club], hy = handY[b.club] - up;
    // The club is drawn at one of three depths: raised it goes behind the body, on the shoulder
    // between body and head, and smashed down in front of the near leg. The near hand always
    // follows, so it covers the grip.
    if (b.club == 1) club(cr, hx, hy, angle[b.club], look);
    limb(cr, {{64, 62 - up}, {hx + 8, hy + 4}}, 9, far);

    smoothShape(cr, {{40, 52 - up}, {62, 46 - up}, {74, 70 - up}, {72, 100 - up}, {56, 107 - up}, {40, 100 - up},
                     {35, 74 - up}});
    fillOutlined(cr, look.fur, 3);
    ellipse(cr, 50, 82 - up, 12, 20);
    setColor(cr, look.cream);
    cairo_fill(cr);
    if (b.club == 0) club(cr, hx, hy, angle[b.club], look);
    head(cr, 46, 36 - up, look, b);
    leg(50, b.swing, raise, look.fur);
    if (b.club == 2) club(cr, hx, hy, angle[b.club], look);
    limb(cr, {{50, 60 - up}, {hx + 2, hy + 2}}, 9, look.fur);
    ellipse(cr, hx, hy, 5.5, 5);
    fillOutlined(cr, look.fur, 2);
    if (b.club == 2) {
        // The impact star has a fixed place beside the smashed club's tip and ignores the lift, so
        // it fits only while attack poses leave the lift at 0.
        star(cr, 12, 110, 10, 4, 6);
        fillFlatOutlined(cr, pal::yellow, 1.5);
    }
}

void paint(cairo_t* cr, const Pose& pose, const Look& look) {
    Body b;
    switch (pose.act) {
        case Act::Walk:
            b.swing = walkSwing(pose.index);
            b.lift = walkLift(pose.index) * 2.5;
            otter(cr, look, b);
            break;
        case Act::Attack:
            b.club = pose.index == 0 ? 1 : 2;
            otter(cr, look, b);
            break;
        case Act::Dead:
            // Flat on its back, head to the left, club dropped.
            cairo_save(cr);
            // Cairo applies the last of these calls to the points first: (20, 36) becomes the
            // pivot, is scaled and turned, then lands at (90, 42). The head centre (46, 36) ends
            // up at about (90, 64).
            cairo_translate(cr, 90, 42);
            cairo_rotate(cr, M_PI / 2);
            cairo_scale(cr, 0.85, 0.85);
            cairo_translate(cr, -20, -36);
            b.dead = true;
            b.swing = 0.8;
            otter(cr, look, b);
            cairo_restore(cr);
            // The stars come after the restore, so they are placed in upright frame coordinates
            // above the head.
            dizzyStars(cr, 88, 40, 14);
            break;
        default:
            b.shocked = true;
            b.lift = 3;
            otter(cr, look, b);
    }
}

}  // namespace

void registerOtters() {
    auto frames = walks(4) + attacks(0, 1) + deads(1) + shock;
    beginFamily("creatures-otter");
    Look otterLook{hex(0x8a5a38), hex(0xecd6ab), false};
    // The look is captured by value, so the callback does not depend on this function's local
    // variable.
    registerFrames(Sheet::Game, "otter", int(kW), int(kH), frames,
                   [otterLook](cairo_t* cr, const Pose& p) { paint(cr, p, otterLook); });
    beginFamily("creatures-otterBoss");
    Look bossLook{hex(0x5a3a28), hex(0xc9b088), true};
    registerFrames(Sheet::Game, "otterBoss", 216, 236, frames, [bossLook](cairo_t* cr, const Pose& p) {
        // Stretches the 110 by 120 drawing by about 1.96 each way to fill the boss frame, outlines
        // included. The 216 and 236 here must match the frame size passed above.
        cairo_scale(cr, 216 / kW, 236 / kH);
        paint(cr, p, bossLook);
    });
}

}  // namespace art::creature

// The boss: a hulking marsh ogre with horns, tusks and a leaf skirt who hurls barrels at the
// house; and the barrel itself ("Barrel.png"). Throwing: wind up with the hand at the right
// shoulder (where the game spawns the barrel), hurl, follow through.
#include "CreatureFamilies.h"
#include "CreatureKit.h"

#include <cmath>

namespace art::creature {

namespace {

const Rgb skin = hex(0x7f9a52);
const Rgb skinDark = hex(0x5f7a3c);
const Rgb leaf = hex(0x3f7a3a);
const Rgb horn = hex(0xe8dcc0);
constexpr double kW = 240, kH = 280, kGround = 276;

// One pose of the ogre. throwStep is an index into both arm tables in ogre(), so it must stay
// within 0 to 3.
struct Body {
    double swing = 0, lift = 0;
    int throwStep = 0;  // 0 standing (Attack0 is never played; the throw starts on Walk0), 1 wind-up, 2 hurl, 3 follow-through
    bool dead = false;
};

// The ogre faces left: a positive swing moves the foot left by up to 16, so hip 96 with swing 1
// puts it at 80. As the foot is placed from kGround, lifting the body moves the hip alone and the
// leg stretches.
void foot(cairo_t* cr, double hipX, double hipY, double swing, double raise, const Rgb& c) {
    double fx = hipX - swing * 16, fy = kGround - 12 - raise;
    limb(cr, {{hipX, hipY}, {(hipX + fx) / 2 + 4, (hipY + fy) / 2}, {fx, fy}}, 34, c);
    smoothShape(cr, {{fx - 26, fy + 10}, {fx - 22, fy - 4}, {fx + 12, fy - 6}, {fx + 18, fy + 10}});
    fillOutlined(cr, c, 3);
    for (int i = 0; i < 3; ++i) {
        // The claws sit at fx - 20, - 11 and - 2, towards the front of the foot.
        ellipse(cr, fx - 20 + i * 9, fy + 9, 3.5, 2.5);
        setColor(cr, horn);
        cairo_fill(cr);
    }
}

// Draws a limb through pts with a fist on the last point. At least two points are needed, because
// the wristband takes its direction from the last two.
void arm(cairo_t* cr, const Points& pts, const Rgb& c) {
    limb(cr, pts, 30, c);
    auto [hx, hy] = pts.back();
    ellipse(cr, hx, hy, 17, 15);
    fillOutlined(cr, c, 3);
    // Studded wristband.
    auto [px, py] = pts[pts.size() - 2];
    // The band sits 16 back from the fist along the forearm. In the hurl, elbow (120, 112) and
    // fist (60, 100) put it near (75.7, 103.1).
    double a = std::atan2(hy - py, hx - px);
    double bx = hx - std::cos(a) * 16, by = hy - std::sin(a) * 16;
    ellipse(cr, bx, by, 13, 13);
    fillOutlined(cr, pal::woodDark, 2.5);
    for (int i = 0; i < 3; ++i) {
        star(cr, bx + (i - 1) * 7, by - 2, 3.5, 1.5, 4);
        setColor(cr, pal::metal);
        cairo_fill(cr);
    }
}

void head(cairo_t* cr, double cx, double cy, const Body& b) {
    // Horns curl out of the skull.
    for (int side = -1; side <= 1; side += 2) {
        // side mirrors the x offsets, giving a left and a right horn. Both are drawn before the
        // skull, which hides their roots.
        smoothShape(cr, {{cx + side * 14, cy - 22}, {cx + side * 34, cy - 40}, {cx + side * 36, cy - 62},
                         {cx + side * 26, cy - 44}, {cx + side * 8, cy - 32}});
        fillOutlined(cr, horn, 3);
    }
    smoothShape(cr, {{cx - 30, cy - 10}, {cx - 20, cy - 34}, {cx + 16, cy - 36}, {cx + 34, cy - 14},
                     {cx + 30, cy + 22}, {cx - 4, cy + 34}, {cx - 36, cy + 22}});
    fillOutlined(cr, skin, 3.5);
    // Big nose and underbite with tusks.
    ellipse(cr, cx - 28, cy + 2, 12, 10);
    fillOutlined(cr, skinDark.lighter(0.1), 3);
    smoothShape(cr, {{cx - 36, cy + 12}, {cx + 10, cy + 14}, {cx + 14, cy + 28}, {cx - 10, cy + 34}, {cx - 34, cy + 26}});
    fillOutlined(cr, skinDark, 3);
    // Tusks come after the jaw so that they stand in front of it, with their tips 14 above their
    // base.
    for (double tx : {-26.0, 2.0}) {
        polygon(cr, {{cx + tx - 5, cy + 16}, {cx + tx, cy + 2}, {cx + tx + 5, cy + 16}});
        fillOutlined(cr, horn, 2);
    }
    if (b.dead) {
        crossEye(cr, cx - 14, cy - 12, 6);
        crossEye(cr, cx + 10, cy - 13, 6);
        // Leaving here also drops the heavy brow, so the dead face has crosses alone.
        return;
    }
    eye(cr, cx - 14, cy - 12, 7, -0.6, 0.1);
    eye(cr, cx + 10, cy - 13, 7, -0.6, 0.1);
    // One heavy brow across both eyes.
    cairo_move_to(cr, cx - 28, cy - 24);
    cairo_line_to(cr, cx - 2, cy - 16);
    cairo_line_to(cr, cx + 22, cy - 26);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
}

// Paints the ogre back to front, so the order of the calls decides what covers what. up is
// subtracted from every body height, because y grows downwards; the feet get it through the hip
// alone.
void ogre(cairo_t* cr, const Body& b) {
    double up = b.lift;
    double raise = up > 0 ? 8 : 0;
    // The far leg takes the opposite swing and is never raised, so it carries the body while the
    // near foot steps.
    foot(cr, 148, 214 - up, -b.swing, 0, skinDark);
    // Far arm: swings forward on the throw (it is the throwing arm, at the right).
    static const Points farArm[] = {
        {{168, 128}, {196, 168}, {190, 200}},
        {{168, 128}, {204, 116}, {216, 120}},
        {{160, 128}, {120, 112}, {60, 100}},
        {{160, 128}, {120, 160}, {84, 176}},
    };
    // This is a copy: the table is static, and shifting its points in place would add up the lift
    // from one frame to the next.
    Points far = farArm[b.throwStep];
    for (auto& p : far) p.second -= up;
    // Swung forward, the throwing arm crosses in front of the body.
    bool armInFront = b.throwStep >= 2;
    // Standing and winding up, the arm is hidden partly by the belly, so it goes first; the other
    // two steps draw it at the very end.
    if (!armInFront) arm(cr, far, skinDark);
    // Body: a great belly.
    smoothShape(cr, {{92, 110 - up}, {150, 100 - up}, {186, 140 - up}, {184, 200 - up}, {150, 232 - up},
                     {96, 232 - up}, {66, 196 - up}, {68, 140 - up}});
    fillOutlined(cr, skin, 3.5);
    ellipse(cr, 118, 184 - up, 40, 38);
    setColor(cr, skin.lighter(0.3));
    cairo_fill(cr);
    for (auto [wx, wy] : Points{{90, 150}, {160, 140}, {150, 204}}) spot(cr, wx, wy - up, 5, 4, skinDark, 0.8);
    // Leaf skirt.
    for (int i = 0; i < 7; ++i) {
        // Leaf centres run from 78 to 174. Each leaf is 18 wide at the top on a step of 16, so
        // neighbours overlap by 2 and leave no gap.
        double x = 78 + i * 16;
        smoothShape(cr, {{x - 9, 214 - up}, {x + 9, 214 - up}, {x + 4, 244 - up + (i % 2) * 6}, {x, 250 - up},
                         {x - 4, 244 - up}});
        fillOutlined(cr, i % 2 ? leaf : leaf.lighter(0.15), 2.5);
    }
    // The belt spans 206 to 220 and so covers the leaf tops, which start at 214.
    roundedRect(cr, 70, 206 - up, 120, 14, 6);
    fillOutlined(cr, pal::woodDark, 2.5);
    // The head dips by 6 in the hurl, adding weight to the throw.
    head(cr, 100, 82 - up + (b.throwStep == 2 ? 6 : 0), b);
    // Drawn after the skirt, so the near thigh passes in front of the leaves.
    foot(cr, 96, 216 - up, b.swing, raise, skin);
    // Near arm hangs low, fists ready; on the throw it braces.
    static const Points nearArm[] = {
        {{84, 128}, {52, 162}, {46, 200}},
        {{84, 128}, {50, 150}, {36, 170}},
        {{84, 130}, {62, 168}, {60, 206}},
        {{84, 128}, {54, 160}, {50, 196}},
    };
    Points near = nearArm[b.throwStep];
    for (auto& p : near) p.second -= up;
    arm(cr, near, skin);
    // Slightly lighter than when it is behind the body, as the arm is now nearest the viewer.
    if (armInFront) arm(cr, far, skinDark.lighter(0.1));
}

// The boss's barrel: staves, iron hoops and a fire warning mark.
void drawBarrel(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    // The drawing is laid out on a 56 by 64 grid and stretched to the size asked for.
    cairo_scale(cr, w / 56, h / 64);
    smoothShape(cr, {{10, 4}, {46, 4}, {53, 32}, {46, 60}, {10, 60}, {3, 32}});
    fillOutlined(cr, pal::wood, 3);
    cairo_save(cr);
    // The same outline is traced again as a clip, so the stave lines, which run the full height
    // from 0 to 64, stop at the barrel's edge. The inner restore ends the clip before the hoops
    // are drawn.
    smoothShape(cr, {{10, 4}, {46, 4}, {53, 32}, {46, 60}, {10, 60}, {3, 32}});
    cairo_clip(cr);
    setColor(cr, pal::woodDark);
    cairo_set_line_width(cr, 1.5);
    for (double x : {17.0, 28.0, 39.0}) {
        cairo_move_to(cr, x, 0);
        // Staves bow away from the middle: the line at 17 is pulled towards 13.7, the one at 39
        // towards 42.3, and the one at 28 stays straight.
        cairo_curve_to(cr, x + (x - 28) * 0.3, 32, x + (x - 28) * 0.3, 32, x, 64);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    for (double y : {14.0, 50.0}) {
        roundedRect(cr, 4, y - 3, 48, 6, 2);
        fillOutlined(cr, pal::metalDark, 2);
    }
    ellipse(cr, 28, 32, 9, 8);
    fillOutlined(cr, pal::red, 2);
    star(cr, 28, 32, 6, 2.5, 5);
    setColor(cr, pal::yellow);
    cairo_fill(cr);
    shine(cr, 16, 22, 7, 0.4);
    cairo_restore(cr);
}

}  // namespace

void registerBoss() {
    beginFamily("creatures-boss");
    registerFrames(Sheet::Game, "boss", int(kW), int(kH), walks(4) + attacks(0, 3) + deads(1),
                   [](cairo_t* cr, const Pose& pose) {
                       Body b;
                       switch (pose.act) {
                           case Act::Walk:
                               b.swing = walkSwing(pose.index);
                               b.lift = walkLift(pose.index) * 4;
                               ogre(cr, b);
                               break;
                           case Act::Attack:
                               // The frame number is used as the throw step directly, so the
                               // attack frames and the rows of the arm tables must stay in step.
                               b.throwStep = pose.index;
                               ogre(cr, b);
                               break;
                           default:
                               // Toppled backwards, lying along the ground.
                               cairo_save(cr);
                               // The point (130, 130) of the upright ogre is the pivot and lands
                               // at (140, 205). The clockwise quarter turn puts the head at the
                               // right, near (178, 181), under the stars drawn after the restore.
                               cairo_translate(cr, 140, 205);
                               cairo_rotate(cr, M_PI / 2);
                               cairo_scale(cr, 0.8, 0.8);
                               cairo_translate(cr, -130, -130);
                               b.dead = true;
                               b.swing = 0.7;
                               ogre(cr, b);
                               cairo_restore(cr);
                               dizzyStars(cr, 182, 128, 28);
                       }
                   });
    // The frame matches the barrel's own grid, so it is drawn here at scale 1.
    frame(Sheet::Game, "Barrel.png", 56, 64, drawBarrel);
}

}  // namespace art::creature

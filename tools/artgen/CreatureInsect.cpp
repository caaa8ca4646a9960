// The insect: a stocky yellow-and-black wasp with a stinger, which spits from its jaws like
// the mosquito.
#include "CreatureFamilies.h"
#include "CreatureKit.h"

#include <cmath>

namespace art::creature {

namespace {

const Rgb yellow = hex(0xf2c230);
const Rgb black = hex(0x2a2420);

struct Body {
    bool wingsUp = true;
    double tilt = 0;
    bool spit = false, dead = false, shocked = false;
};

void wasp(cairo_t* cr, const Body& b) {
    cairo_save(cr);
    // Rotates about (45, 42) instead of the canvas corner. The negated angle makes a positive tilt
    // dip the head on the left: at 0.15 radians the head centre, 21 px from the pivot, drops about
    // 3 px. The matching restore at the end removes the tilt.
    cairo_translate(cr, 45, 42);
    cairo_rotate(cr, -b.tilt);
    cairo_translate(cr, -45, -42);
    wing(cr, 46, 30, b.wingsUp ? 30 : 22, 20, b.wingsUp ? 0.3 : 1.4);
    // Legs tucked under.
    cairo_save(cr);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 2.5);
    for (int i = 0; i < 3; ++i) {
        double x = 36 + i * 9;
        cairo_move_to(cr, x, 50);
        cairo_curve_to(cr, x - 2, 58, x - 8, 60, x - 10, 66);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // Abdomen: fat, banded, with the stinger behind.
    polygon(cr, {{82, 52}, {92, 60}, {80, 58}});
    // The stinger goes down before the abdomen, which covers its base and leaves the point at (92,
    // 60) showing.
    fillOutlined(cr, black, 2);
    // Kept in a variable because the same outline is traced twice, once to fill and once to clip,
    // so the bands cannot drift from the body.
    Points abdomen{{50, 40}, {70, 34}, {86, 46}, {84, 58}, {66, 62}, {52, 54}};
    smoothShape(cr, abdomen);
    fillOutlined(cr, yellow, 2.5);
    cairo_save(cr);
    smoothShape(cr, abdomen);
    cairo_clip(cr);
    for (int i = 0; i < 3; ++i) {
        // Bands start at x = 58, 68 and 78 and run from y = 28 to 68, taller than the abdomen; the
        // clip trims them to its curve.
        cairo_rectangle(cr, 58 + i * 10, 28, 5, 40);
        setColor(cr, black);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    shine(cr, 66, 40, 8, 0.5);
    ellipse(cr, 42, 44, 12, 11);
    fillOutlined(cr, black.lighter(0.15), 2.5);
    // Head with big eyes and jaws.
    ellipse(cr, 24, 42, 14, 13);
    fillOutlined(cr, yellow, 2.5);
    polygon(cr, {{12, 50}, {4, 54}, {12, 56}});
    fillOutlined(cr, black, 1.5);
    polygon(cr, {{14, 54}, {8, 60}, {16, 58}});
    fillOutlined(cr, black, 1.5);
    // Drawn inside the tilted coordinates, so the drop stays at the jaws when the head dips.
    if (b.spit) {
        ellipse(cr, 4, 56, 4, 3.5);
        fillOutlined(cr, hex(0x9fd23c), 1.5);
    }
    limb(cr, {{22, 30}, {16, 20}, {8, 16}}, 1.5, black);
    limb(cr, {{28, 30}, {26, 18}, {20, 12}}, 1.5, black);
    if (b.dead)
        crossEye(cr, 20, 40, 4);
    else if (b.shocked)
        shockEye(cr, 20, 40, 6);
    else {
        ellipse(cr, 20, 40, 6, 7);
        fillFlatOutlined(cr, black, 2);
        shine(cr, 18, 37, 3, 0.9);
        angryBrow(cr, 21, 33, 6, 1.1);
    }
    // The near wing comes last so that it overlaps the body; lowered, it is also shorter, 26
    // instead of 34.
    wing(cr, 40, 32, b.wingsUp ? 34 : 26, 22, b.wingsUp ? 0.05 : 1.2);
    cairo_restore(cr);
}

}  // namespace

void registerInsect() {
    beginFamily("creatures-insect");
    // Gives five frames: two walks, two attacks and one shock.
    registerFrames(Sheet::Game, "insect", 94, 80, walks(2) + attacks(0, 1) + shock, [](cairo_t* cr, const Pose& pose) {
        Body b;
        cairo_translate(cr, 0, 4);
        if (pose.act == Act::Walk) b.wingsUp = pose.index == 0;
        // Both attack frames lean forward equally; frame 1 lowers the wings and adds the drop.
        if (pose.act == Act::Attack) {
            b.wingsUp = pose.index == 0;
            b.tilt = 0.15;
            b.spit = pose.index == 1;
        }
        if (pose.act == Act::Shock) b.shocked = true;
        wasp(cr, b);
    });
}

}  // namespace art::creature

// The piranha: a round red-bellied biter with a huge underbite. It swims in hops with its
// belly in the foam, leaps out to bite the house, and floats belly-up when it dies.
#include "CreatureFamilies.h"
#include "CreatureKit.h"

#include <cmath>

namespace art::creature {

namespace {

const Rgb back = hex(0x56707a);
const Rgb belly = hex(0xe0523c);

// The defaults are a slightly open mouth and no water. Walking keeps that mouth and turns the foam
// on; the other poses set their own mouth. Dead takes precedence over shocked when the eye is
// chosen.
struct Body {
    double angle = 0;    // nose-up turn in radians
    double tail = 0;     // tail wag -1..1
    double mouth = 0.3;  // 0 shut .. 1 wide
    bool foam = false, dead = false, shocked = false;
};

// The fish is drawn around its own centre, nose towards negative x, and then placed at (46, 38).
// The foam is added after that transform is undone, so the water stays level while the body tilts
// and its coordinates are those of the frame.
void fish(cairo_t* cr, const Body& b) {
    cairo_save(cr);
    cairo_translate(cr, 46, 38);
    cairo_rotate(cr, -b.angle);
    cairo_scale(cr, 0.94, 0.94);
    // Forked tail.
    cairo_save(cr);
    // Moving the origin to the tail's root makes the wag turn about the point where it joins the
    // body. A full wag is 0.3 rad either way.
    cairo_translate(cr, 28, 0);
    cairo_rotate(cr, b.tail * 0.3);
    smoothShape(cr, {{-4, -4}, {12, -19}, {18, -17}, {10, 0}, {18, 17}, {12, 19}, {-4, 4}});
    fillOutlined(cr, back.darker(0.1), 2.5);
    cairo_restore(cr);
    // Dorsal and belly fins.
    polygon(cr, {{-6, -22}, {10, -32}, {16, -16}});
    fillOutlined(cr, back.darker(0.15), 2.5);
    polygon(cr, {{0, 20}, {10, 30 + b.tail * 3}, {14, 16}});
    fillOutlined(cr, belly.darker(0.15), 2.5);
    // Body.
    Points body{{-30, -6}, {-14, -24}, {12, -24}, {30, -6}, {26, 12}, {6, 24}, {-20, 22}, {-34, 10}};
    smoothShape(cr, body);
    fillOutlined(cr, back, 3);
    cairo_save(cr);
    // The outline is traced a second time as a clip, so the red belly and the spots end at the
    // body's edge. The restore below must come before the jaw, which sticks out past that edge.
    smoothShape(cr, body);
    cairo_clip(cr);
    ellipse(cr, -4, 22, 32, 16);
    setColor(cr, belly);
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) spot(cr, -8 + i * 8, -10 + (i % 2) * 5, 2, 2, back.lighter(0.35), 0.8);
    cairo_restore(cr);
    // The jaw: the lower one juts out, teeth up; the upper teeth hang down.
    double open = b.mouth * 10;
    // The front of the jaw drops by the full opening while the rear corner at (-4, 10) stays put
    // like a hinge. With the mouth at 1 the opening is 10, so the front lip moves from y 4 to 14
    // and the middle one from 3 to 8.
    polygon(cr, {{-32, 4 + open}, {-18, 3 + open * 0.5}, {-4, 10}, {-20, 16 + open * 0.4}, {-36, 10 + open}});
    fillOutlined(cr, belly.lighter(0.1), 2.5);
    // The lower teeth move down with the jaw; the upper row below keeps its fixed height.
    teeth(cr, -34, -20, 5 + open, -6, 4, -1);
    teeth(cr, -30, -16, 1, 5, 3, 1);
    // Pectoral fin.
    smoothShape(cr, {{-4, 4}, {8, 0}, {14, 8}, {6, 12}});
    fillOutlined(cr, belly.darker(0.1), 2);
    if (b.dead)
        crossEye(cr, -14, -10, 5);
    else if (b.shocked)
        shockEye(cr, -14, -10, 7);
    else {
        eye(cr, -14, -10, 6.5, -0.8, 0.1);
        angryBrow(cr, -14, -17, 7, 1.3);
    }
    cairo_restore(cr);
    if (b.foam) {
        // The water the fish cuts through: a foamy wave over its belly, round at the ends.
        cairo_move_to(cr, 6, 66);
        // Odd points are crests at y 54 and even ones troughs at 60, with the third raised to 51
        // so the wave looks less regular. The x values run from 18 to 90.
        for (int i = 1; i <= 7; ++i) cairo_line_to(cr, 6 + i * 12, 60 - (i % 2) * 6 - (i == 3 ? 3 : 0));
        cairo_curve_to(cr, 96, 62, 94, 70, 84, 70);
        cairo_curve_to(cr, 60, 73, 30, 73, 10, 70);
        cairo_curve_to(cr, 2, 69, 2, 66, 6, 66);
        cairo_close_path(cr);
        // Slightly transparent, so the belly shows through. The fill keeps the path because the
        // white rim is stroked along it.
        cairo_set_source_rgba(cr, 0.75, 0.92, 1, 0.8);
        cairo_fill_preserve(cr);
        setColor(cr, pal::white, 0.95);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        for (int i = 0; i < 3; ++i) spot(cr, 20 + i * 26, 66, 5, 1.5, pal::white, 0.8);
    }
}

// Draws the drops 10 px apart with every second one 8 px lower. The bite asks for three from (52,
// 60), and the middle one ends at y 72, exactly the bottom of the frame, so there is no room to
// move them down.
void drops(cairo_t* cr, double x, double y, int count) {
    for (int i = 0; i < count; ++i) {
        double dx = x + i * 10, dy = y + (i % 2) * 8;
        cairo_move_to(cr, dx, dy - 5);
        cairo_curve_to(cr, dx + 4, dy, dx + 3, dy + 4, dx, dy + 4);
        cairo_curve_to(cr, dx - 3, dy + 4, dx - 4, dy, dx, dy - 5);
        cairo_set_source_rgba(cr, 0.7, 0.9, 1, 0.9);
        cairo_fill_preserve(cr);
        setColor(cr, pal::outline, 0.6);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

}  // namespace

void registerPiranha() {
    beginFamily("creatures-piranha");
    registerFrames(Sheet::Game, "piranha", 96, 72, walks(4) + attacks(0, 1) + deads(2) + shock,
                   [](cairo_t* cr, const Pose& pose) {
                       Body b;
                       switch (pose.act) {
                           case Act::Walk:
                               // The tail runs one frame ahead of the body's tilt, so the two do
                               // not move in step. This asks walkSwing for one index past the
                               // current frame.
                               b.tail = walkSwing(pose.index + 1);
                               b.angle = walkSwing(pose.index) * 0.05;
                               b.foam = true;
                               fish(cr, b);
                               break;
                           case Act::Attack:
                               // The first attack frame is the leap with the mouth wide open and
                               // drops falling; any later one is the bite, with the jaw shut and a
                               // star at its front.
                               b.angle = pose.index == 0 ? 0.35 : 0.1;
                               b.mouth = pose.index == 0 ? 1 : 0;
                               fish(cr, b);
                               if (pose.index == 0) drops(cr, 52, 60, 3);
                               else {
                                   star(cr, 10, 46, 9, 4, 6);
                                   fillFlatOutlined(cr, pal::yellow, 1.5);
                               }
                               break;
                           case Act::Dead:
                               // Belly up: flipped, rising nose up then falling nose down.
                               cairo_translate(cr, 0, 76);
                               cairo_scale(cr, 1, -1);
                               b.dead = true;
                               b.mouth = 0.6;
                               b.angle = pose.index == 0 ? -0.25 : 0.25;
                               fish(cr, b);
                               break;
                           default:
                               b.shocked = true;
                               b.mouth = 0.8;
                               fish(cr, b);
                       }
                   });
}

}  // namespace art::creature

// The fly: a glossy blue-black thief with huge red eyes. It never attacks; it snatches battle
// items and carries them off, legs clutched.
#include "CreatureFamilies.h"
#include "CreatureKit.h"

#include <cmath>

namespace art::creature {

namespace {

// File-level constants shared by the whole drawing: shell colours abdomen and head, and eyeRed
// also gives the darker facet lines.
const Rgb shell = hex(0x2f3a52);
const Rgb eyeRed = hex(0xd8342c);

// The defaults describe a living fly with raised wings and dangling legs, so each pose sets only
// what differs. If dead and shocked were both set, dead would win, because the eye code tests it
// first.
struct Body {
    bool wingsUp = true;
    int legs = 0;  // 0 dangling, 1 reaching forward, 2 clutching under the body
    bool dead = false, shocked = false;
};

// Paints back to front at fixed coordinates: far wing, legs, abdomen, head, then the near wing.
// Moving a part in this order changes what covers it.
void fly(cairo_t* cr, const Body& b) {
    wing(cr, 40, 24, b.wingsUp ? 28 : 20, 18, b.wingsUp ? 0.4 : 1.5);
    cairo_save(cr);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 2.2);
    for (int i = 0; i < 3; ++i) {
        // Hips sit at x = 30, 38 and 46. Clutching brings the feet together at 34, 38 and 42,
        // while reaching puts them at 12, 22 and 32. All three legs join one path, stroked once
        // after the loop.
        double x = 30 + i * 8;
        cairo_move_to(cr, x, 40);
        if (b.legs == 1) {
            cairo_line_to(cr, x - 10, 46);
            cairo_line_to(cr, x - 18 + i * 2, 52);
        } else if (b.legs == 2) {
            cairo_line_to(cr, x - 2, 50);
            cairo_line_to(cr, x + 4 - i * 4, 54);
        } else {
            cairo_line_to(cr, x - 4, 50);
            cairo_line_to(cr, x - 6 + i * 2, 58);
        }
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // Body and a bristly abdomen.
    ellipse(cr, 48, 32, 18, 12);
    fillOutlined(cr, shell, 2.5);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, 44 + i * 7, 22);
        cairo_line_to(cr, 46 + i * 7, 17);
    }
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    shine(cr, 46, 26, 8, 0.5);
    ellipse(cr, 30, 32, 10, 10);
    fillOutlined(cr, shell.lighter(0.1), 2.5);
    // The eyes cover most of the head.
    if (b.dead) {
        ellipse(cr, 22, 30, 9, 9);
        fillOutlined(cr, eyeRed, 2.5);
        crossEye(cr, 22, 30, 4);
    } else {
        ellipse(cr, 22, 30, 10, 11);
        fillOutlined(cr, eyeRed, 2.5);
        // Facets.
        cairo_save(cr);
        // The eye outline is traced again as a clip, because the facet grid runs past its rounded
        // edge. The surrounding save and restore keep that clip off everything drawn later.
        ellipse(cr, 22, 30, 10, 11);
        cairo_clip(cr);
        setColor(cr, eyeRed.darker(0.3), 0.6);
        cairo_set_line_width(cr, 1);
        for (int i = -2; i <= 2; ++i) {
            cairo_move_to(cr, 12, 30 + i * 4);
            cairo_line_to(cr, 32, 30 + i * 4);
            cairo_move_to(cr, 22 + i * 4, 18);
            cairo_line_to(cr, 22 + i * 4, 42);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
        if (b.shocked)
            shockEye(cr, 20, 29, 4);
        else
            shine(cr, 18, 25, 4, 0.9);
    }
    // A little grin under the eye.
    cairo_move_to(cr, 14, 40);
    cairo_curve_to(cr, 18, 43, 22, 43, 26, 40);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    wing(cr, 36, 24, b.wingsUp ? 32 : 24, 20, b.wingsUp ? 0.15 : 1.3);
}

}  // namespace

void registerFly() {
    beginFamily("creatures-fly");
    registerFrames(Sheet::Game, "fly", 72, 68, walks(2) + attacks(0, 1) + deads(1) + shock,
                   [](cairo_t* cr, const Pose& pose) {
                       Body b;
                       cairo_translate(cr, 0, 8);
                       switch (pose.act) {
                           case Act::Walk: b.wingsUp = pose.index == 0; break;
                           case Act::Attack: b.legs = pose.index == 0 ? 1 : 2; break;
                           case Act::Dead:
                               // Belly up, legs in the air.
                               cairo_translate(cr, 0, 58);
                               // With the two translations this maps y to 66 - y, so feet at 58
                               // land at 8. Without the 58 px shift, the flip would put nearly the
                               // whole fly above the frame.
                               cairo_scale(cr, 1, -1);
                               b.dead = true;
                               b.wingsUp = false;
                               break;
                           // In this frame set only the shock pose gets here; registerFrames adds
                           // the overlay around the startled body.
                           default: b.shocked = true;
                       }
                       fly(cr, b);
                   });
}

}  // namespace art::creature

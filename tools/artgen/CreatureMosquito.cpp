// The mosquito, a lanky striped biter that spits from its long snout, and the mosquito boss:
// a bloated purple queen with a spiked crown, drawn at twice the size in battle. Her snout
// tip sits where the game starts her shots.
#include "CreatureFamilies.h"
#include "CreatureKit.h"

#include <cmath>

namespace art::creature {

namespace {

struct Look {
    Rgb body, stripe, eyeColour;
    bool queen;
};

struct Body {
    bool wingsUp = true;
    double tilt = 0;     // nose-down tilt in radians
    bool spit = false;   // a drop at the tip of the snout
    bool dead = false, shocked = false, enraged = false;
};

// Drawn in a 90 × 76 box; the snout tip is at (6, 44).
void mosquito(cairo_t* cr, const Look& look, const Body& b) {
    cairo_save(cr);
    cairo_translate(cr, 45, 40);
    cairo_rotate(cr, -b.tilt);
    cairo_translate(cr, -45, -40);
    // Far wing, legs.
    wing(cr, 50, 34, b.wingsUp ? 30 : 22, 18, b.wingsUp ? 0.35 : 1.45);
    cairo_save(cr);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 2.2);
    for (int i = 0; i < 3; ++i) {
        double x = 44 + i * 8;
        cairo_move_to(cr, x, 48);
        cairo_line_to(cr, x - 6 + i * 3, 62);
        cairo_line_to(cr, x - 10 + i * 5, 72);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // Abdomen: long, striped, hanging back to the right; the queen's is swollen.
    Points abdomen = look.queen ? Points{{52, 36}, {72, 28}, {90, 40}, {88, 56}, {68, 60}, {52, 50}}
                                : Points{{52, 38}, {72, 36}, {88, 46}, {84, 54}, {66, 52}, {52, 48}};
    Rgb bodyColour = b.enraged ? hex(0xc8344a) : look.body;
    smoothShape(cr, abdomen);
    fillOutlined(cr, bodyColour, 2.5);
    cairo_save(cr);
    smoothShape(cr, abdomen);
    cairo_clip(cr);
    for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, 60 + i * 9, 30, 4, 30);
        setColor(cr, look.stripe);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Thorax and head.
    ellipse(cr, 46, 42, 11, 10);
    fillOutlined(cr, bodyColour, 2.5);
    ellipse(cr, 28, 38, 12, 11);
    fillOutlined(cr, bodyColour.lighter(0.1), 2.5);
    // The snout.
    cairo_move_to(cr, 19, 42);
    cairo_line_to(cr, 6, 44);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_move_to(cr, 19, 42);
    cairo_line_to(cr, 7, 44);
    setColor(cr, look.stripe.lighter(0.3));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (b.spit) {
        ellipse(cr, 4, 45, 4, 3.5);
        fillOutlined(cr, hex(0x9fd23c), 1.5);
    }
    // Antennae.
    limb(cr, {{26, 28}, {22, 18}, {14, 12}}, 1.5, look.body);
    if (b.dead) {
        crossEye(cr, 26, 35, 4);
    } else if (b.shocked) {
        shockEye(cr, 26, 35, 6);
    } else {
        ellipse(cr, 26, 35, 6.5, 7);
        fillFlatOutlined(cr, look.eyeColour, 2);
        ellipse(cr, 24, 35, 2.2, 2.5);
        setColor(cr, b.enraged ? pal::yellow : pal::black);
        cairo_fill(cr);
        shine(cr, 23, 32, 2.5, 0.9);
        angryBrow(cr, 26, 29, 6, 1.1);
    }
    if (look.queen) {
        // Spiked crown and a row of spines down the abdomen.
        polygon(cr, {{20, 28}, {18, 16}, {24, 22}, {28, 12}, {32, 22}, {38, 15}, {36, 28}});
        fillOutlined(cr, pal::gold, 2);
        ellipse(cr, 28, 25, 2, 2);
        setColor(cr, pal::red);
        cairo_fill(cr);
        for (int i = 0; i < 3; ++i) {
            double x = 62 + i * 8;
            polygon(cr, {{x - 3, 38}, {x + 2, 30}, {x + 3, 38}});
            fillOutlined(cr, look.stripe, 1.5);
        }
    }
    // Near wing.
    wing(cr, 44, 34, b.wingsUp ? 34 : 26, 20, b.wingsUp ? 0.1 : 1.25);
    cairo_restore(cr);
    if (b.enraged) {
        // Steam puffs of rage.
        for (int i = 0; i < 2; ++i) {
            ellipse(cr, 12 + i * 22, 10 - i * 2, 5, 4);
            setColor(cr, pal::white, 0.8);
            cairo_fill(cr);
        }
    }
}

void paint(cairo_t* cr, const Pose& pose, const Look& look) {
    Body b;
    switch (pose.act) {
        case Act::Walk: b.wingsUp = pose.index == 0; break;
        case Act::Attack:
            // Dip the snout, spit, recover; the queen flaps through four frames.
            b.wingsUp = pose.index % 2 == 0;
            b.tilt = pose.index == 1 ? 0.2 : 0.1;
            b.spit = pose.index == 1;
            break;
        case Act::Dead:
            if (pose.index == 1) {
                b.enraged = true;
                b.wingsUp = false;
                break;
            }
            b.dead = true;
            b.tilt = -0.5;
            b.wingsUp = false;
            break;
        default: b.shocked = true;
    }
    mosquito(cr, look, b);
}

}  // namespace

void registerMosquitoes() {
    beginFamily("creatures-mosquito");
    Look plain{hex(0x8c7a6a), hex(0x4a3a30), hex(0xd63b2f), false};
    registerFrames(Sheet::Game, "mosquito", 90, 80, walks(2) + attacks(0, 1) + shock, [plain](cairo_t* cr, const Pose& p) {
        cairo_translate(cr, 0, 4);
        paint(cr, p, plain);
    });
    beginFamily("creatures-mosquitoBoss");
    // 120 × 100 at scale 2: the snout tip lands 42 px left of the centre and 50 px up.
    Look queen{hex(0x8a4fa8), hex(0x3a1f4a), hex(0xffe14d), true};
    registerFrames(Sheet::Game, "mosquitoBoss", 120, 100, walks(2) + attacks(0, 3) + deads(2),
                   [queen](cairo_t* cr, const Pose& p) {
                       cairo_translate(cr, 12, 2);
                       cairo_scale(cr, 104 / 90.0, 104 / 90.0);
                       paint(cr, p, queen);
                   });
}

}  // namespace art::creature

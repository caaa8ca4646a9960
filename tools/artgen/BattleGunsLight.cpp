// The three hand guns that fire bullets: shotgun, submachine gun and rifle.
#include "BattleGuns.h"
#include "BattleShapes.h"

#include <cmath>

namespace art {

namespace {
const Rgb gunBlue = hex(0x4a5668);
const Rgb grip = hex(0xc0652b);
const Rgb shellRed = hex(0xc8382a);
const Rgb brass = hex(0xd9a441);
const Rgb scopeBlack = hex(0x2c3038);
const Rgb lens = hex(0x7fd4ff);

// Gathers count vertical lines into one path and strokes them together. The path has to be empty
// on entry, or leftovers would be stroked too; a count of 0 draws nothing.
void grooves(cairo_t* cr, double x, double y, double h, int count, double step) {
    for (int i = 0; i < count; ++i) {
        cairo_move_to(cr, x + i * step, y);
        cairo_line_to(cr, x + i * step, y + h);
    }
    setColor(cr, pal::outline, 0.55);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void barrelShine(cairo_t* cr, double x, double y, double w) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + w, y);
    setColor(cr, pal::white, 0.5);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
}
}  // namespace

// (x, y) is the top left corner. Later parts paint over earlier ones, so the order of the calls is
// what layers a gun.
void gunPart(cairo_t* cr, double x, double y, double w, double h, double radius, const Rgb& c, double line) {
    roundedRect(cr, x, y, w, h, radius);
    fillOutlined(cr, c, line);
}

// (x, y) is the middle of the case and the angle is in radians; with y running down, a negative
// angle tips the brass end upward. The guns call this before applying their recoil, so the case
// does not jump back with them.
void flyingCase(cairo_t* cr, double x, double y, double angle, double length, const Rgb& body) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // The body takes 72 percent of the length and the brass head the other 28, centred together on
    // the origin: a length of 10 gives a body from -5 to 2.2 and a head from 2.2 to 5.
    gunPart(cr, -length / 2, -length * 0.2, length * 0.72, length * 0.4, 1.5, body, 1.4);
    gunPart(cr, length * 0.22, -length * 0.22, length * 0.28, length * 0.44, 1, brass, 1.4);
    cairo_restore(cr);
    // a little motion arc under it
    cairo_arc(cr, x - 4, y + 6, 7, M_PI * 0.6, M_PI * 1.1);
    setColor(cr, pal::white, 0.7);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The case is drawn before the recoil shift and the loading shell after it is undone, so both
// ignore pose.recoil, while the stock, barrels and pump move with it.
void drawShotgun(cairo_t* cr, const GunPose& pose) {
    if (pose.casing) flyingCase(cr, -60, -20, -0.7, 14, shellRed);
    cairo_save(cr);
    cairo_translate(cr, -pose.recoil, 0);
    // stock and butt pad
    polygon(cr, {{-84, -4}, {-84, 12}, {-104, 38}, {-115, 36}, {-115, 14}, {-100, 4}});
    fillOutlined(cr, pal::wood, 2.2);
    polygon(cr, {{-115, 14}, {-115, 36}, {-110, 37}, {-110, 13}});
    fillFlatOutlined(cr, pal::woodDark, 1.8);
    // trigger guard
    cairo_arc(cr, -72, 18, 6, 0, M_PI);
    outlineStroke(cr, 2.2);
    // receiver
    gunPart(cr, -88, -7, 30, 22, 4, pal::metalDark, 2.2);
    ellipse(cr, -80, 4, 2.2, 2.2);
    setColor(cr, brass);
    cairo_fill(cr);
    // two barrels: the upper one shoots, the lower one is the shell tube
    gunPart(cr, -62, 3, 56, 7, 2.5, pal::metalDark, 2);
    gunPart(cr, -62, -6, 62, 8, 2.5, pal::metal, 2);
    barrelShine(cr, -58, -4, 52);
    gunPart(cr, -5, -7.5, 6, 11, 1.5, pal::metalDark, 1.8);
    ellipse(cr, -4, -8.5, 1.8, 1.8);
    setColor(cr, brass);
    cairo_fill(cr);
    // pump, slid back while cycling
    double pumpX = -50 - pose.slide * 12;
    // pumpX runs from -50 at rest to -62 at full slide; half a slide gives -56. The grooves are
    // measured from it too, so they travel with the wood.
    gunPart(cr, pumpX, 4, 30, 12, 4.5, pal::wood, 2);
    grooves(cr, pumpX + 8, 6, 8, 4, 5);
    cairo_restore(cr);
    if (pose.shell) {
        // a fresh shell pushed up into the loading port under the receiver
        cairo_save(cr);
        cairo_translate(cr, -70, 26);
        cairo_rotate(cr, -0.35);
        gunPart(cr, -3, -6, 16, 9, 2, shellRed, 1.6);
        gunPart(cr, -7, -6.5, 6, 10, 1.5, brass, 1.6);
        cairo_restore(cr);
    }
}

void drawSubmachineGun(cairo_t* cr, const GunPose& pose) {
    if (pose.casing) flyingCase(cr, -44, -24, -1.0, 9, brass);
    cairo_save(cr);
    cairo_translate(cr, -pose.recoil, 0);
    // folding wire stock
    cairo_move_to(cr, -64, -3);
    cairo_line_to(cr, -86, 2);
    cairo_line_to(cr, -86, 20);
    cairo_line_to(cr, -64, 12);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Keeping the path allows a second, narrower stroke: 3 px of metal over 6 px of outline leaves
    // a 1.5 px dark edge on each side.
    cairo_stroke_preserve(cr);
    setColor(cr, pal::metal);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    gunPart(cr, -89, 0, 7, 22, 3, gunBlue, 1.8);
    // magazine: long and straight, dropped out and pushed back in during the reload
    if (pose.magazine > 0) {
        // A seated magazine has no drop, 0.5 hangs it 17 px low, and near 0 it approaches 34 px
        // before the check above leaves it out. The body is drawn later and hides its top 2 px
        // when seated.
        double drop = (1 - pose.magazine) * 34;
        cairo_save(cr);
        cairo_translate(cr, 0, drop);
        polygon(cr, {{-48, 8}, {-37, 8}, {-33, 52}, {-44, 54}});
        fillOutlined(cr, scopeBlack, 2);
        cairo_move_to(cr, -45, 20);
        cairo_line_to(cr, -37, 20);
        setColor(cr, pal::white, 0.3);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // pistol grip in the gun's orange
    polygon(cr, {{-66, 8}, {-54, 8}, {-56, 38}, {-68, 38}});
    fillOutlined(cr, grip, 2);
    cairo_arc(cr, -50, 12, 5, 0, M_PI);
    outlineStroke(cr, 2);
    // body with its top rail and cocking bolt
    gunPart(cr, -68, -9, 50, 19, 5, gunBlue, 2.2);
    gunPart(cr, -62, -14, 36, 6, 2, pal::metal, 1.8);
    // Full slide takes the bolt from -40 back to -52, still on the body, which spans -68 to -18.
    gunPart(cr, -40 - pose.slide * 12, -4, 8, 5, 2, pal::metal, 1.4);
    // perforated shroud and short barrel
    gunPart(cr, -22, -6, 18, 12, 3, pal::metal, 2);
    for (int i = 0; i < 3; ++i) {
        ellipse(cr, -18 + i * 5.5, 0, 1.5, 1.5);
        setColor(cr, pal::outline);
        cairo_fill(cr);
    }
    gunPart(cr, -6, -3.5, 7, 7, 1.5, pal::metalDark, 1.6);
    // foregrip
    gunPart(cr, -28, 8, 8, 18, 3, grip, 1.8);
    barrelShine(cr, -64, -6, 40);
    cairo_restore(cr);
}

void drawRifle(cairo_t* cr, const GunPose& pose) {
    if (pose.casing) flyingCase(cr, -50, -30, -0.9, 10, brass);
    cairo_save(cr);
    cairo_translate(cr, -pose.recoil, 0);
    // long wooden stock with a cheek rest
    polygon(cr, {{-72, 2}, {-72, 16}, {-92, 34}, {-99, 33}, {-99, 6}, {-86, 0}});
    fillOutlined(cr, pal::wood, 2.2);
    polygon(cr, {{-99, 6}, {-99, 33}, {-95, 34}, {-95, 5}});
    fillFlatOutlined(cr, pal::woodDark, 1.6);
    // curved box magazine
    if (pose.magazine > 0) {
        // Same scheme as the submachine gun with a shorter travel: 0.5 lowers it 15 px. The
        // outline below is given in the seated position.
        double drop = (1 - pose.magazine) * 30;
        cairo_save(cr);
        cairo_translate(cr, 0, drop);
        cairo_move_to(cr, -64, 9);
        cairo_line_to(cr, -53, 9);
        cairo_curve_to(cr, -52, 18, -50, 24, -46, 30);
        cairo_line_to(cr, -56, 33);
        cairo_curve_to(cr, -61, 26, -63, 18, -64, 9);
        cairo_close_path(cr);
        fillOutlined(cr, scopeBlack, 2);
        cairo_restore(cr);
    }
    cairo_arc(cr, -68, 14, 5, 0, M_PI);
    outlineStroke(cr, 2);
    // receiver, bolt knob
    gunPart(cr, -76, -3, 36, 14, 3, pal::metalDark, 2.2);
    // One position drives both the handle and the ball at its end, so they stay joined: -46 at
    // rest, -56 with the bolt fully back.
    double knob = -46 - pose.slide * 10;
    cairo_move_to(cr, knob, 2);
    cairo_line_to(cr, knob + 3, 10);
    outlineStroke(cr, 2.5);
    ellipse(cr, knob + 3.5, 11, 2.6, 2.6);
    fillFlatOutlined(cr, pal::metal, 1.4);
    // long barrel, wooden handguard, muzzle brake
    gunPart(cr, -44, -1, 42, 6, 2.5, pal::metal, 2);
    barrelShine(cr, -40, 0.5, 34);
    gunPart(cr, -46, 3, 28, 9, 4, pal::wood, 2);
    gunPart(cr, -6, -2.5, 7, 9, 1.5, pal::metalDark, 1.8);
    // scope on its two mounts
    gunPart(cr, -66, -10, 4, 8, 1, pal::metalDark, 1.4);
    gunPart(cr, -46, -10, 4, 8, 1, pal::metalDark, 1.4);
    // The tube follows its mounts to cover their tops by 1 px, and the taller bell then covers the
    // front end of the tube.
    gunPart(cr, -74, -19, 40, 10, 4.5, scopeBlack, 2);
    gunPart(cr, -36, -21, 7, 14, 3, scopeBlack, 1.8);
    ellipse(cr, -30.5, -14, 2.5, 5);
    setColor(cr, lens);
    cairo_fill(cr);
    barrelShine(cr, -70, -16.5, 30);
    cairo_restore(cr);
}

}  // namespace art

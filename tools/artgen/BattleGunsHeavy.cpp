// The three guns that do not fire plain bullets the same way: flamethrower, bow and
// machine gun.
#include "BattleGuns.h"
#include "BattleShapes.h"

#include <cmath>

namespace art {

namespace {
const Rgb tankRed = hex(0xc9372c);
const Rgb brass = hex(0xd9a441);
const Rgb olive = hex(0x66733d);
const Rgb oliveDark = hex(0x47512b);
const Rgb fletching = hex(0xe0453a);
const Rgb bowWood = hex(0x9c5b2e);
const Rgb wrap = hex(0x5f9a3a);
}  // namespace

void drawFlamethrower(cairo_t* cr, const GunPose& pose) {
    cairo_save(cr);
    cairo_translate(cr, -pose.recoil, 0);
    // the fuel tank on the back, with a gauge whose needle swings while it refills
    gunPart(cr, -112, -30, 30, 50, 13, tankRed, 2.4);
    cairo_move_to(cr, -106, -20);
    cairo_line_to(cr, -106, 8);
    setColor(cr, pal::white, 0.45);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    gunPart(cr, -102, -36, 10, 7, 2, pal::metalDark, 1.8);
    ellipse(cr, -97, -4, 7, 7);
    fillFlatOutlined(cr, pal::white, 1.8);
    double needle = -2.4 + pose.slide * 1.8;
    cairo_move_to(cr, -97, -4);
    cairo_line_to(cr, -97 + 5 * std::cos(needle), -4 + 5 * std::sin(needle));
    outlineStroke(cr, 1.6);
    // hose from the tank to the gun
    cairo_move_to(cr, -90, 14);
    cairo_curve_to(cr, -82, 26, -74, 22, -70, 8);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    setColor(cr, pal::metalDark);
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
    // grips
    polygon(cr, {{-72, 4}, {-62, 4}, {-64, 30}, {-74, 30}});
    fillOutlined(cr, pal::woodDark, 2);
    polygon(cr, {{-40, 5}, {-31, 5}, {-32, 24}, {-41, 24}});
    fillOutlined(cr, pal::woodDark, 2);
    // main tube with cooling rings and a flared brass nozzle
    gunPart(cr, -78, -7, 66, 13, 5, pal::metal, 2.2);
    for (int i = 0; i < 3; ++i) gunPart(cr, -28 + i * 6, -8.5, 3.5, 16, 1.5, pal::metalDark, 1.4);
    polygon(cr, {{-13, -6}, {0, -9.5}, {0, 9.5}, {-13, 6}});
    fillOutlined(cr, brass, 2);
    // pilot flame under the nozzle, bigger while firing
    double pilot = 5 + pose.heat * 7;
    flame(cr, -3, 15, pilot * 0.8, pilot * 1.3, 2, pose.heat, true);
    if (pose.heat > 0) glow(cr, 2, 0, 10 + 10 * pose.heat, pal::orange, 0.55 * pose.heat);
    cairo_move_to(cr, -74, -4);
    cairo_line_to(cr, -16, -4);
    setColor(cr, pal::white, 0.5);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

namespace {
// The arrow lies on the line y = 0, its tip at tipX.
void arrow(cairo_t* cr, double tipX, double y, double length) {
    double tail = tipX - length;
    gunPart(cr, tail, y - 1.6, length - 8, 3.2, 1.5, pal::wood, 1.5);
    polygon(cr, {{tipX - 11, y - 5}, {tipX, y}, {tipX - 11, y + 5}, {tipX - 9, y}});
    fillOutlined(cr, pal::metal, 1.6);
    polygon(cr, {{tail + 2, y - 1}, {tail + 14, y - 1}, {tail + 8, y - 7}, {tail - 2, y - 7}});
    fillFlatOutlined(cr, fletching, 1.4);
    polygon(cr, {{tail + 2, y + 1}, {tail + 14, y + 1}, {tail + 8, y + 7}, {tail - 2, y + 7}});
    fillFlatOutlined(cr, fletching.darker(0.15), 1.4);
}
}  // namespace

void drawBow(cairo_t* cr, const GunPose& pose) {
    // Origin at the arrow tip of a nocked arrow at rest; the stave's grip is 40 px behind it.
    const double gripX = -40, tipTopY = -64, tipBottomY = 56, tipX = -52;
    double nockX = tipX - 2 - pose.string * 28;
    // string, drawn behind the stave
    auto stringPath = [&](double nx) {
        cairo_move_to(cr, tipX, tipTopY);
        cairo_line_to(cr, nx, 0);
        cairo_line_to(cr, tipX, tipBottomY);
    };
    if (pose.vibrate) {
        stringPath(tipX - 6);
        setColor(cr, pal::white, 0.45);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        stringPath(tipX + 4);
        setColor(cr, pal::white, 0.45);
        cairo_stroke(cr);
    }
    stringPath(pose.vibrate ? tipX - 1 : nockX);
    setColor(cr, pal::paper);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    // recurve stave: thick at the grip, curling forward at the tips
    auto limb = [&](double sign) {
        double ty = sign < 0 ? tipTopY : tipBottomY;
        cairo_move_to(cr, gripX - 4, 0);
        cairo_curve_to(cr, gripX - 4, sign * 30, tipX - 8, ty - sign * 22, tipX, ty);
        cairo_curve_to(cr, tipX + 5, ty + sign * 2, tipX + 7, ty - sign * 3, tipX + 6, ty - sign * 6);
        cairo_curve_to(cr, tipX + 2, ty - sign * 16, gripX + 5, sign * 30, gripX + 5, 0);
        cairo_close_path(cr);
    };
    limb(-1);
    fillOutlined(cr, bowWood, 2.2);
    limb(1);
    fillOutlined(cr, bowWood, 2.2);
    gunPart(cr, gripX - 6, -11, 13, 22, 4, wrap, 2);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, gripX - 5, -6 + i * 6);
        cairo_line_to(cr, gripX + 6, -4 + i * 6);
    }
    setColor(cr, pal::outline, 0.5);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    if (pose.arrow) {
        const double length = 56;
        if (pose.arrowIn >= 1) {
            arrow(cr, nockX + length, 0, length);
        } else {
            // still being laid on the rest: tilted and lower
            cairo_save(cr);
            cairo_translate(cr, nockX + length * 0.5, 16 * (1 - pose.arrowIn));
            cairo_rotate(cr, 0.45 * (1 - pose.arrowIn));
            arrow(cr, length * 0.5, 0, length);
            cairo_restore(cr);
        }
    }
}

void drawMachineGun(cairo_t* cr, const GunPose& pose) {
    if (pose.casing) {
        flyingCase(cr, -60, -26, -1.1, 10, brass);
        flyingCase(cr, -76, -20, -0.4, 10, brass);
    }
    cairo_save(cr);
    cairo_translate(cr, -pose.recoil, 0);
    // bipod folded forward under the jacket
    cairo_move_to(cr, -34, 4);
    cairo_line_to(cr, -46, 34);
    cairo_move_to(cr, -34, 4);
    cairo_line_to(cr, -24, 34);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    setColor(cr, pal::metalDark);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // ammunition box and the belt feeding the gun
    gunPart(cr, -86, 10, 30, 24, 3, oliveDark, 2.2);
    gunPart(cr, -80, 16, 18, 6, 1.5, olive, 1.4);
    for (int i = 0; i < 4; ++i) {
        double t = (i + pose.belt) / 4.0;
        double bx = -66 + t * 10, by = 12 - t * 16;
        cairo_save(cr);
        cairo_translate(cr, bx, by);
        cairo_rotate(cr, -0.3);
        gunPart(cr, -2.5, -6, 5, 12, 2, brass, 1.3);
        cairo_restore(cr);
    }
    // spade grips at the back
    gunPart(cr, -110, -12, 8, 26, 3, pal::woodDark, 2);
    gunPart(cr, -104, -2, 10, 6, 2, pal::metalDark, 1.6);
    // body, carrying handle, cooling jacket and barrel
    gunPart(cr, -96, -14, 52, 25, 4, olive, 2.4);
    cairo_arc(cr, -70, -14, 9, M_PI, 2 * M_PI);
    outlineStroke(cr, 4);
    gunPart(cr, -48, -9, 38, 15, 6, pal::metalDark, 2.2);
    for (int i = 0; i < 4; ++i) {
        ellipse(cr, -42 + i * 8, -1.5, 2.2, 2.2);
        setColor(cr, pal::outline);
        cairo_fill(cr);
    }
    gunPart(cr, -12, -4.5, 13, 9, 2, pal::metal, 1.8);
    if (pose.heat > 0) glow(cr, -8, 0, 9, pal::orange, 0.6 * pose.heat);
    cairo_move_to(cr, -92, -10);
    cairo_line_to(cr, -48, -10);
    setColor(cr, pal::white, 0.45);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace art

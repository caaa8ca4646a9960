// The walking can: a dented tin on little legs with a creature peering out from under the
// lid. When it reaches the house it bursts open and the creature inside fights on; the empty
// tin ("can_Walk0.png") flies away.
#include "CreatureFamilies.h"
#include "CreatureKit.h"

#include <cmath>

namespace art::creature {

namespace {

const Rgb tin = hex(0xaab4bf);
const Rgb label = hex(0x3f8f5a);
constexpr double kGround = 97;

void can(cairo_t* cr, double swing, double lift) {
    double up = lift;
    double raise = up > 0 ? 5 : 0;
    auto leg = [&](double hipX, double s, double l, const Rgb& c) {
        double fx = hipX - s * 9, fy = kGround - 4 - l;
        limb(cr, {{hipX, 80 - up}, {fx, fy}}, 7, c);
        ellipse(cr, fx - 4, fy + 1, 8, 4);
        fillOutlined(cr, pal::red, 2);
    };
    leg(48, -swing, 0, pal::metalDark);
    // The tin: body, label band and the rims.
    roundedRect(cr, 14, 22 - up, 52, 62, 6);
    fillOutlined(cr, tin, 3);
    cairo_save(cr);
    roundedRect(cr, 14, 22 - up, 52, 62, 6);
    cairo_clip(cr);
    cairo_rectangle(cr, 14, 38 - up, 52, 30);
    setColor(cr, label);
    cairo_fill(cr);
    // A fish on the label, and a dent.
    ellipse(cr, 40, 53 - up, 11, 7);
    setColor(cr, pal::paper);
    cairo_fill(cr);
    polygon(cr, {{50, 53 - up}, {58, 47 - up}, {58, 59 - up}});
    cairo_fill(cr);
    ellipse(cr, 35, 51 - up, 1.8, 1.8);
    setColor(cr, pal::outline);
    cairo_fill(cr);
    // Shine down the left side of the tin.
    cairo_rectangle(cr, 20, 22 - up, 6, 62);
    setColor(cr, pal::white, 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
    for (double y : {38.0, 68.0}) {
        cairo_move_to(cr, 14, y - up);
        cairo_line_to(cr, 66, y - up);
    }
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    roundedRect(cr, 11, 80 - up, 58, 7, 3);
    fillOutlined(cr, tin.darker(0.1), 2.5);
    leg(34, swing, raise, pal::metalDark);
}

void lidAndEyes(cairo_t* cr, double lift, bool open) {
    double up = lift;
    // The dark gap under the lifted lid, two eyes glaring out of it.
    roundedRect(cr, 16, 14 - up, 48, 12, 4);
    fillFlatOutlined(cr, hex(0x1c1412), 2.5);
    if (!open) {
        ellipse(cr, 30, 20 - up, 4.5, 3.5);
        setColor(cr, pal::yellow);
        cairo_fill(cr);
        ellipse(cr, 44, 20 - up, 4.5, 3.5);
        cairo_fill(cr);
        ellipse(cr, 29, 20.5 - up, 2, 2);
        setColor(cr, pal::black);
        cairo_fill(cr);
        ellipse(cr, 43, 20.5 - up, 2, 2);
        cairo_fill(cr);
    }
    // Lid tilted up on its hinge at the right.
    cairo_save(cr);
    cairo_translate(cr, 66, 16 - up);
    cairo_rotate(cr, open ? 0.5 : 0.18);
    ellipse(cr, -28, -2, 30, 6);
    fillOutlined(cr, tin.lighter(0.15), 2.5);
    ellipse(cr, -28, -3, 22, 3.5);
    setColor(cr, tin.darker(0.15));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

void registerCan() {
    beginFamily("creatures-can");
    registerFrames(Sheet::Game, "can", 80, 100, walks(3), [](cairo_t* cr, const Pose& pose) {
        double lift = walkLift(pose.index) * 2.5;
        can(cr, walkSwing(pose.index), lift);
        lidAndEyes(cr, lift, false);
    });
}

}  // namespace art::creature

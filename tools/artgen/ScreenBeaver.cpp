// The beaver ranger: the house's guard and the player's guide. Drawn in a local frame of 100
// units tall with the feet at the origin.
#include "ScreenCritters.h"

#include <cmath>

namespace art::critters {

namespace {

const Rgb kFur = hex(0x9b6236);
const Rgb kFurDark = hex(0x6e4224);
const Rgb kTan = hex(0xe6bd8c);
const Rgb kVest = hex(0x6f8a3c);
const Rgb kHat = hex(0xc9a060);

// A limb as a thick outlined stroke ending in a round paw.
void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double thick, const Rgb& color) {
    // The first pass is 3 units wider and dark, so the coloured second pass leaves a 1.5 unit
    // outline on each side.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        kit::strokeLine(cr, pass == 0 ? thick + 3 : thick, pass == 0 ? pal::outline : color);
    }
    // At thickness 7.5 the paw has radius 4.65 against the limb's half width of 3.75, so it bulges
    // slightly and hides the end of the stroke.
    ellipse(cr, x1, y1, thick * 0.62, thick * 0.62);
    fillOutlined(cr, color, 1.5);
}

void tail(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, -22, -12);
    // With y pointing down, a negative angle turns counterclockwise, which lowers the outer end of
    // the tail to about (-37, -4), just above the ground.
    cairo_rotate(cr, -0.5);
    ellipse(cr, 0, 0, 17, 7.5);
    kit::fillOutlinedGradient(cr, kFurDark.lighter(0.15), kFurDark.darker(0.25), 1.8);
    // Five slanted strokes, drawn in the rotated frame so that they turn with the tail.
    for (double x = -10; x <= 10; x += 5) {
        cairo_move_to(cr, x - 3, -5);
        cairo_line_to(cr, x + 3, 5);
        kit::strokeLine(cr, 0.8, pal::outline, 0.5);
    }
    cairo_restore(cr);
}

void bodyAndVest(cairo_t* cr) {
    // The feet come first so that the body overlaps their tops. They reach y = 2, a little below
    // the origin line.
    for (double fx : {-10.0, 10.0}) {
        ellipse(cr, fx, -2.5, 9, 4.5);
        kit::fillOutlinedGradient(cr, kFurDark.lighter(0.2), kFurDark, 1.6);
    }
    ellipse(cr, 0, -30, 21, 26);
    kit::fillOutlinedGradient(cr, kFur.lighter(0.2), kFur.darker(0.15), 1.8);
    ellipse(cr, 0, -27, 13, 18);
    kit::fillGradient(cr, kTan.lighter(0.2), kTan);
    // Clears any leftover path, so that the clip below is made from the body ellipse alone.
    cairo_new_path(cr);
    // Ranger vest: two panels clipped to the body, with a star badge.
    cairo_save(cr);
    ellipse(cr, 0, -30, 21, 26);
    cairo_clip(cr);
    for (int side : {-1, 1}) {
        // The panels run out to 26 while the body is only 21 wide on each side, so the clip shapes
        // their outer edge. The gap between them widens from 11 at the top to 17 at the bottom and
        // shows the belly.
        polygon(cr, {{side * 5.5, -56}, {side * 26, -56}, {side * 26, -12}, {side * 8.5, -14}});
        kit::fillOutlinedGradient(cr, kVest.lighter(0.25), kVest.darker(0.2), 1.4);
    }
    // Restoring removes the clip, so the badge is drawn whole.
    cairo_restore(cr);
    star(cr, -13, -36, 4.2, 1.9, 5);
    kit::fillOutlinedGradient(cr, pal::yellow, pal::gold, 0.9);
}

// Features are layered from back to front: ears behind the skull, then cheeks, muzzle, mouth,
// teeth, nose and eyes. The pose changes only the mouth, the eyes and the brows.
void head(cairo_t* cr, BeaverPose pose) {
    for (int side : {-1, 1}) {
        ellipse(cr, side * 15, -75, 5.5, 5.5);
        kit::fillOutlinedGradient(cr, kFur, kFurDark, 1.6);
        ellipse(cr, side * 15, -75, 2.8, 2.8);
        setColor(cr, kTan.darker(0.1));
        cairo_fill(cr);
    }
    ellipse(cr, 0, -62, 19.5, 17);
    kit::fillOutlinedGradient(cr, kFur.lighter(0.25), kFur.darker(0.1), 1.8);
    for (int side : {-1, 1}) {
        ellipse(cr, side * 12, -55, 3.6, 2.4);
        setColor(cr, hex(0xf08a8a), 0.55);
        cairo_fill(cr);
    }
    ellipse(cr, 0, -54.5, 11, 8);
    kit::fillOutlinedGradient(cr, kTan.lighter(0.3), kTan, 1.4);
    // Mouth and the two big front teeth.
    if (pose == BeaverPose::Alarmed) {
        ellipse(cr, 0, -50.5, 3.6, 3.2);
        fillFlatOutlined(cr, hex(0x7a2b22), 1.2);
    } else {
        cairo_move_to(cr, -6, -53);
        cairo_curve_to(cr, -3, -50, 3, -50, 6, -53);
        kit::strokeLine(cr, 1.2);
    }
    // The teeth are painted after either mouth so that they overlap it, and the line down the
    // middle splits one rectangle into two.
    roundedRect(cr, -3.6, -53, 7.2, 7, 1.2);
    fillFlatOutlined(cr, pal::white, 1.2);
    cairo_move_to(cr, 0, -53);
    cairo_line_to(cr, 0, -46.5);
    kit::strokeLine(cr, 0.8);
    ellipse(cr, 0, -59.5, 4.4, 3.2);
    kit::fillOutlinedGradient(cr, hex(0x5a3020), pal::outline, 1);
    shine(cr, -1.3, -60.6, 1.4, 0.8);
    double er = pose == BeaverPose::Alarmed ? 5.6 : 4.6;
    // Both pupils shift the same way. When pointing, 0.6 * 4.6 * 0.35 moves them about one unit to
    // the right, towards the pointing arm.
    eye(cr, -8, -67, er, pose == BeaverPose::Point ? 0.6 : 0.1, 0.1);
    eye(cr, 8, -67, er, pose == BeaverPose::Point ? 0.6 : 0.1, 0.1);
    if (pose == BeaverPose::Alarmed)
        for (int side : {-1, 1}) {
            cairo_move_to(cr, side * 12, -76);
            cairo_line_to(cr, side * 4, -74);
            kit::strokeLine(cr, 1.8);
        }
}

void hat(cairo_t* cr) {
    // The brim goes first so that the crown, which starts at y = -77, stands on it. The band is
    // last and covers the foot of the crown.
    ellipse(cr, 0, -76.5, 26, 5.5);
    kit::fillOutlinedGradient(cr, kHat.lighter(0.2), kHat.darker(0.25), 1.8);
    cairo_move_to(cr, -14, -77);
    cairo_curve_to(cr, -14, -88, -9, -95, -4, -92);
    cairo_line_to(cr, 0, -95);
    cairo_line_to(cr, 4, -92);
    cairo_curve_to(cr, 9, -95, 14, -88, 14, -77);
    cairo_close_path(cr);
    kit::fillOutlinedGradient(cr, kHat.lighter(0.3), kHat.darker(0.1), 1.8);
    cairo_rectangle(cr, -14, -81.5, 28, 4);
    kit::fillOutlinedGradient(cr, pal::marshDeep.lighter(0.2), pal::marshDeep, 1.2);
}

// Called twice per figure, before the body with front false and after the head and hat with front
// true. Waving and pointing put one arm in each pass, while the alarmed and cheering poses raise
// both arms in front and draw nothing in the back pass.
void arms(cairo_t* cr, BeaverPose pose, bool front) {
    const double t = 7.5;
    switch (pose) {
        case BeaverPose::Wave:
            if (!front) limb(cr, -16, -44, -23, -22, t, kFur);
            else limb(cr, 16, -44, 31, -67, t, kFur);
            break;
        case BeaverPose::Point:
            if (!front) limb(cr, -16, -44, -23, -22, t, kFur);
            else {
                limb(cr, 16, -42, 36, -46, t, kFur);
                // The finger starts at x = 38, inside the paw centred at 36, so the two join. The
                // same line is stroked twice, with the narrower fur stroke leaving a 1.1 unit edge
                // on each side.
                cairo_move_to(cr, 38, -47);
                cairo_line_to(cr, 45, -48);
                kit::strokeLine(cr, 4.6);
                cairo_move_to(cr, 38, -47);
                cairo_line_to(cr, 45, -48);
                kit::strokeLine(cr, 2.4, kFur);
            }
            break;
        case BeaverPose::Alarmed:
            if (front) {
                limb(cr, -16, -44, -29, -63, t, kFur);
                limb(cr, 16, -44, 29, -63, t, kFur);
            }
            break;
        case BeaverPose::Cheer:
            if (front) {
                limb(cr, -16, -44, -25, -74, t, kFur);
                limb(cr, 16, -44, 25, -74, t, kFur);
            }
            break;
    }
}

}  // namespace

// The call order is the stacking order: shadow, tail, back arm, body, head, hat, front arms.
// Moving a call changes what hides what.
void beaver(cairo_t* cr, double cx, double feetY, double h, BeaverPose pose) {
    cairo_save(cr);
    cairo_translate(cr, cx, feetY);
    // Scaling after the move keeps the feet at (cx, feetY) for every height. Line widths scale as
    // well, so at h = 200 the paw's 1.5 outline is 3 wide. Parts above the ground have negative y,
    // and h must not be zero.
    cairo_scale(cr, h / 100, h / 100);
    kit::groundShadow(cr, 0, 0, 30, 5, 0.3);
    tail(cr);
    arms(cr, pose, false);
    bodyAndVest(cr);
    head(cr, pose);
    hat(cr);
    arms(cr, pose, true);
    cairo_restore(cr);
}

}  // namespace art::critters

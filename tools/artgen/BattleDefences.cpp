// The defences placed around the house: boards and iron plates over its front wall, a
// picket fence and thorny stakes along the bank, and the mines in the shallows.
#include "BattleField.h"
#include "BattleShapes.h"

#include <cmath>

namespace art {

namespace {
const Rgb plank = hex(0xc99a5e);
const Rgb iron = hex(0x7d8894);
const Rgb rust = hex(0xa8623a);
const Rgb thorn = hex(0x6b4a2a);
const Rgb bramble = hex(0x4f7a2c);

// The size is fixed in current units, so a nail drawn inside a rotated board moves with it but
// does not grow with the picture.
void nail(cairo_t* cr, double x, double y) {
    ellipse(cr, x, y, 2.6, 2.6);
    fillFlatOutlined(cr, pal::metal, 1.2);
}

// Draws a plank centred on (cx, cy). Everything is laid out flat around the origin, then carried
// into place by the translate and rotate; a positive angle tips the right end down, because y
// grows downwards.
void board(cairo_t* cr, double cx, double cy, double len, double thick, double angle, const Rgb& c) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    roundedRect(cr, -len / 2, -thick / 2, len, thick, 3);
    fillOutlined(cr, c, 2.5);
    // A faint grain line, stopping 20 short of the right end. The board must be longer than 28, or
    // the line would run backwards.
    cairo_move_to(cr, -len / 2 + 8, -thick * 0.15);
    cairo_line_to(cr, len / 2 - 20, -thick * 0.1);
    setColor(cr, pal::outline, 0.3);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    nail(cr, -len / 2 + 7, 0);
    nail(cr, len / 2 - 7, 0);
    cairo_restore(cr);
}

// A sharpened stake lying from (x0, y0) to its point at (x1, y1).
void stake(cairo_t* cr, double x0, double y0, double x1, double y1, double thick) {
    // Angle and length turn the two end points into a local frame where the stake lies along the x
    // axis with its point at (len, 0). From (6, 62) to (124, 25.2), for example, the length is
    // about 123.6 and the angle about -0.30.
    double a = std::atan2(y1 - y0, x1 - x0), len = std::hypot(x1 - x0, y1 - y0);
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    cairo_rotate(cr, a);
    // The taper begins 1.6 thicknesses before the point, 17.6 units for a thickness of 11, so the
    // stake has to be longer than that.
    polygon(cr, {{0, -thick / 2}, {len - thick * 1.6, -thick / 2}, {len, 0}, {len - thick * 1.6, thick / 2}, {0, thick / 2}});
    fillOutlined(cr, thorn.lighter(0.25), 2);
    // The taper is painted again in a paler colour, to read as freshly cut wood.
    polygon(cr, {{len - thick * 1.6, -thick / 2}, {len, 0}, {len - thick * 1.6, thick / 2}});
    fillFlatOutlined(cr, plank.lighter(0.2), 1.5);
    // The blunt end is a narrow ellipse, the round cut face seen at a slant.
    ellipse(cr, 0, 0, thick * 0.3, thick / 2);
    fillFlatOutlined(cr, plank, 1.5);
    cairo_restore(cr);
}

// A thorny vine along a curve through the given points.
void vine(cairo_t* cr, double x0, double y0, double x1, double y1, double x2, double y2, double x3, double y3) {
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x1, y1, x2, y2, x3, y3);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 5);
    // The round cap also applies to the green stroke below and stays set on the context after the
    // function returns.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x1, y1, x2, y2, x3, y3);
    setColor(cr, bramble);
    // Half the width of the dark stroke under it, which leaves 1.25 units of outline on each side.
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    for (int i = 1; i < 8; ++i) {
        // Evaluates the same cubic curve that cairo draws, so each thorn sits exactly on the vine.
        // The seven values of t run from 1/8 to 7/8 and leave both ends bare.
        double t = i / 8.0, u = 1 - t;
        double x = u * u * u * x0 + 3 * u * u * t * x1 + 3 * u * t * t * x2 + t * t * t * x3;
        double y = u * u * u * y0 + 3 * u * u * t * y1 + 3 * u * t * t * y2 + t * t * t * y3;
        // Thorns alternate up and down. They point straight along y rather than square to the
        // curve.
        double s = (i % 2) ? -1 : 1;
        polygon(cr, {{x - 2, y}, {x + 2, y}, {x + 1, y + s * 6}});
        fillFlatOutlined(cr, thorn, 1);
    }
}

// Here x is the left edge and h reaches the tip; the shoulders sit 0.6 w below it, so h must be
// larger than that.
void picket(cairo_t* cr, double x, double bottom, double w, double h) {
    polygon(cr, {{x, bottom}, {x, bottom - h + w * 0.6}, {x + w / 2, bottom - h}, {x + w, bottom - h + w * 0.6}, {x + w, bottom}});
    fillOutlined(cr, plank.lighter(0.1), 2);
}
}  // namespace

void drawWoodWall(cairo_t* cr, double w, double h) {
    // two battens, then boards nailed across them
    board(cr, w * 0.22, h / 2, h - 8, 16, M_PI / 2, pal::woodDark.lighter(0.2));
    board(cr, w * 0.78, h / 2, h - 8, 16, M_PI / 2, pal::woodDark.lighter(0.2));
    board(cr, w / 2, h * 0.2, w - 8, 24, -0.03, plank);
    board(cr, w / 2, h * 0.47, w - 14, 22, 0.05, plank.darker(0.08));
    board(cr, w / 2, h * 0.76, w - 6, 24, -0.02, plank);
    // The diagonal brace goes on last, over the level boards. At 172 wide it is 137.6 long and
    // rises about 56 towards the right, well within a height of 116.
    board(cr, w / 2, h * 0.5, w * 0.8, 16, -0.42, plank.lighter(0.08));
}

void drawIronWall(cairo_t* cr, double w, double h) {
    // riveted plates, one slightly crooked, with a rust streak and a slit to look through
    const double cols[] = {4, w / 2 + 1};
    for (int i = 0; i < 2; ++i) {
        for (int k = 0; k < 2; ++k) {
            double x = cols[i], y = 4 + k * (h - 8) / 2;
            // In a 190 by 124 frame each plate is 90 by 56, with columns starting at 4 and 96 and
            // rows at 4 and 62, so a gap of 2 shows between them.
            double pw = w / 2 - 5, ph = (h - 8) / 2 - 2;
            cairo_save(cr);
            cairo_translate(cr, x + pw / 2, y + ph / 2);
            // The top right and bottom left plates lean one way and the other two lean slightly
            // the other way.
            cairo_rotate(cr, (i + k == 1) ? 0.025 : -0.015);
            roundedRect(cr, -pw / 2, -ph / 2, pw, ph, 5);
            // The shade steps from the top left plate to the bottom right one, which keeps
            // neighbours in a row or column distinct.
            fillOutlined(cr, iron.lighter(0.05 * (i + k)), 2.5);
            // Positions are relative to the plate's centre, so the rivets tilt with their plate:
            // two columns of three, 7 in from the edges.
            for (double rx : {-pw / 2 + 7, pw / 2 - 7}) {
                for (double ry : {-ph / 2 + 7, 0.0, ph / 2 - 7}) {
                    ellipse(cr, rx, ry, 2.8, 2.8);
                    fillFlatOutlined(cr, pal::metalDark, 1.2);
                    shine(cr, rx - 0.8, ry - 0.8, 1.4, 0.8);
                }
            }
            cairo_move_to(cr, -pw / 2 + 14, -ph / 2 + 10);
            cairo_line_to(cr, pw / 2 - 30, -ph / 2 + 10);
            setColor(cr, pal::white, 0.35);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            cairo_restore(cr);
        }
    }
    // Back in frame coordinates after the restores; the streak runs down the lower left plate and
    // is half transparent, so the metal shows through.
    cairo_move_to(cr, w * 0.3, h * 0.53);
    cairo_curve_to(cr, w * 0.31, h * 0.65, w * 0.29, h * 0.75, w * 0.3, h * 0.86);
    setColor(cr, rust, 0.6);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    roundedRect(cr, w * 0.58, h * 0.3, w * 0.3, 8, 4);
    fillFlatOutlined(cr, pal::black, 2);
}

void drawFenceFront(cairo_t* cr, double w, double h) {
    double bottom = h - 4;
    // rails behind the pickets
    for (double y : {h * 0.42, h * 0.72}) {
        roundedRect(cr, 4, y, w - 8, 9, 3);
        fillOutlined(cr, pal::woodDark.lighter(0.15), 2);
    }
    int count = 8;
    // The pickets share the width less a margin of 5 on each side. At 168 wide a step is 19.75 and
    // a picket 13.75, leaving a gap of 6.
    double step = (w - 10) / count;
    for (int i = 0; i < count; ++i) {
        // The remainder cycles through 0, 1, 2, so heights repeat as 76, 71, 66 in an 84 high
        // frame: uneven, yet the same on every run.
        double ph = h - 8 - ((i * 7) % 3) * 5;
        picket(cr, 5 + i * step + 2, bottom, step - 6, ph);
        // This x is the picket's middle, and 4.5 is half the rail's thickness, so the nail lands
        // where the two cross.
        nail(cr, 5 + i * step + step / 2 - 1, h * 0.42 + 4.5);
        nail(cr, 5 + i * step + step / 2 - 1, h * 0.72 + 4.5);
    }
    // grass tufts at the foot
    for (int i = 0; i < 6; ++i) {
        // Dividing by 5 for six tufts puts the first at 12 and the last at w - 12.
        double x = 12 + i * (w - 24) / 5;
        polygon(cr, {{x - 8, bottom + 2}, {x - 4, bottom - 12}, {x, bottom - 2}, {x + 4, bottom - 14}, {x + 8, bottom + 2}});
        fillFlatOutlined(cr, pal::grass, 1.5);
    }
}

void drawFenceBack(cairo_t* cr, double w, double h) {
    // a fence run going back up the bank: pickets shrink and rise towards the upper right
    int count = 6;
    // For these three helpers t is 0 at the near end of the fence and 1 at the far end. Rails and
    // pickets both use them, so they stay aligned when the slope is changed.
    auto footX = [&](double t) { return 8 + t * (w - 26); };
    auto footY = [&](double t) { return h - 6 - t * (h * 0.52); };
    auto height = [&](double t) { return h * 0.46 - t * h * 0.14; };
    // The level is measured down from the picket's tip, so 0.4 is the upper rail, at 60 % of the
    // height less 4.
    for (double level : {0.4, 0.72}) {
        cairo_move_to(cr, footX(0) - 4, footY(0) - height(0) * (1 - level) - 4);
        cairo_line_to(cr, footX(1) + 14, footY(1) - height(1) * (1 - level) - 4);
        setColor(cr, pal::outline);
        cairo_set_line_width(cr, 9);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // Keeping the path lets the narrower wood stroke reuse it, leaving 2 units of outline on
        // each side.
        cairo_stroke_preserve(cr);
        setColor(cr, pal::woodDark.lighter(0.15));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    // Runs from the far end to the near one, so nearer pickets overlap those behind them.
    for (int i = count - 1; i >= 0; --i) {
        double t = double(i) / (count - 1);
        double pw = 15 - t * 4;
        picket(cr, footX(t), footY(t), pw, height(t));
    }
}

void drawThornsFront(cairo_t* cr, double w, double h) {
    // crossed stakes pointing at the creatures, tied with thorny vines
    stake(cr, 6, h - 8, w - 6, h * 0.36, 11);
    stake(cr, 10, h * 0.3, w * 0.8, h - 10, 10);
    stake(cr, w * 0.3, h - 6, w * 0.95, h * 0.62, 10);
    // The vines come after all the stakes so that they lie across them.
    vine(cr, 4, h * 0.7, w * 0.3, h * 0.2, w * 0.6, h * 1.0, w - 6, h * 0.48);
    vine(cr, 10, h - 6, w * 0.35, h * 0.6, w * 0.7, h * 0.5, w * 0.9, h * 0.9);
}

void drawThornsBack(cairo_t* cr, double w, double h) {
    stake(cr, 6, h - 10, w - 4, h * 0.28, 11);
    stake(cr, 16, h * 0.28, w * 0.78, h - 8, 10);
    stake(cr, w * 0.25, h * 0.55, w - 2, h * 0.62, 9);
    vine(cr, 4, h * 0.5, w * 0.3, h * 0.05, w * 0.65, h * 0.95, w - 4, h * 0.4);
    vine(cr, 12, h - 8, w * 0.4, h * 0.6, w * 0.6, h * 0.35, w * 0.92, h * 0.78);
}

// Works from the water upwards: ring, spikes, dome, base strip, lamp. Each layer hides the rough
// edges of the one before, so the order matters.
void drawMine(cairo_t* cr, double w, double h, int armed) {
    double cx = w / 2, base = h - 7;
    double rx = w * 0.4, domeH = h * 0.66;
    // ripple ring where it sits in the shallows
    ellipse(cr, cx, base, w * 0.47, 5);
    setColor(cr, pal::white, 0.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // short stud spikes around the dome
    for (int i = 0; i < 5; ++i) {
        // With y pointing down, angles from pi to two pi cover the upper half. The half step
        // centres the five spikes, at 198, 234, 270, 306 and 342 degrees.
        double a = M_PI + (i + 0.5) * M_PI / 5;
        // The spikes start slightly inside the dome, which is painted later and covers their
        // roots.
        double x = cx + std::cos(a) * rx * 0.95, y = base + std::sin(a) * domeH * 0.95;
        double x2 = cx + std::cos(a) * (rx + 6), y2 = base + std::sin(a) * (domeH + 6);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x2, y2);
        outlineStroke(cr, 6);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x2, y2);
        setColor(cr, pal::metal);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, cx - rx, base);
    // A cubic curve rises to three quarters of its control height, so 1.33 times domeH peaks at
    // almost exactly domeH.
    cairo_curve_to(cr, cx - rx, base - domeH * 1.33, cx + rx, base - domeH * 1.33, cx + rx, base);
    cairo_close_path(cr);
    fillOutlined(cr, pal::metalDark, 2.5);
    roundedRect(cr, cx - rx - 3, base - 5, 2 * rx + 6, 7, 3);
    fillOutlined(cr, hex(0x3a3f47), 2);
    shine(cr, cx - rx * 0.4, base - domeH * 0.55, rx * 0.28, 0.5);
    // arming lamp: off, amber, then red and glowing once live
    static const Rgb lampOff = hex(0x6b3a33);
    Rgb lamp = armed == 0 ? lampOff : (armed == 1 ? pal::yellow : hex(0xff3b2a));
    double ly = base - domeH * 0.62;
    // The halo goes under the lamp and grows from 0.4 h to 0.6 h at the last step; unarmed mines
    // get none.
    if (armed > 0) glow(cr, cx, ly, h * (armed == 2 ? 0.6 : 0.4), lamp, 0.75);
    ellipse(cr, cx, ly, 5, 5);
    fillFlatOutlined(cr, lamp, 1.8);
    if (armed > 0) shine(cr, cx - 1.4, ly - 1.4, 2.2, 0.9);
}

}  // namespace art

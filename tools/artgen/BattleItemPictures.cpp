// The pictures of the nine battle items, drawn in a 100 × 100 box around the origin and
// scaled to the size asked for: the same drawing serves the thrown item, the item bar icons
// and the reward and shop pictures.
#include "BattleArt.h"
#include "BattleShapes.h"

#include <cmath>

namespace art {

namespace {
// These colours are private to this file. fridgeWhite and sandbag are repeated with the same
// values in BattleItems.cpp, and hazard, ufoBody, dome and bombBlack in BattleRaft.cpp, so a
// colour changed here has to be changed there too if the icon and the field picture are to match.
const Rgb grenadeGreen = hex(0x5e8a3a);
const Rgb glass = hex(0x9fd6c0);
const Rgb fuel = hex(0xf08a24);
const Rgb fridgeWhite = hex(0xe9f6ff);
const Rgb barrelRed = hex(0xa8322a);
const Rgb hazard = hex(0xf2c230);
const Rgb batteryBlue = hex(0x3f7fd0);
const Rgb acid = hex(0x9fe03a);
const Rgb cloudGrey = hex(0x8a9a8c);
const Rgb canister = hex(0x6f8a5a);
const Rgb sandbag = hex(0xc9ad7a);
const Rgb ufoBody = hex(0xa9b6c4);
const Rgb dome = hex(0x9fe8ff);
const Rgb bombBlack = hex(0x2f3440);

// Drawn back to front: the body comes last, so its ellipse (y -26 to 42) covers the lower end of
// the lever and the two join without a visible gap.
void drawGrenade(cairo_t* cr) {
    // pin ring and lever on top
    ellipse(cr, -20, -34, 9, 9);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // The ring is built a second time because cairo_stroke clears the path. A 3 wide metal line
    // over the 6 wide dark one leaves 1.5 of outline on either side.
    ellipse(cr, -20, -34, 9, 9);
    setColor(cr, pal::metal);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    polygon(cr, {{-4, -38}, {16, -40}, {24, -6}, {18, -4}, {10, -32}, {-4, -30}});
    fillOutlined(cr, pal::metal, 2.5);
    roundedRect(cr, -12, -42, 20, 14, 3);
    fillOutlined(cr, pal::metalDark, 2.5);
    // the ribbed body
    ellipse(cr, 0, 8, 28, 34);
    fillOutlined(cr, grenadeGreen, 3);
    // The ribs, at y -6, 8 and 22, are only added to the path here; they are stroked together with
    // the upright seams by the single cairo_stroke below.
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, -26, 8 + i * 14);
        cairo_curve_to(cr, -10, 12 + i * 14, 10, 12 + i * 14, 26, 8 + i * 14);
    }
    cairo_move_to(cr, 0, -25);
    cairo_line_to(cr, 0, 41);
    cairo_move_to(cr, -14, -21);
    cairo_curve_to(cr, -18, 0, -18, 20, -14, 37);
    cairo_move_to(cr, 14, -21);
    cairo_curve_to(cr, 18, 0, 18, 20, 14, 37);
    setColor(cr, grenadeGreen.darker(0.4));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    shine(cr, -11, -8, 10, 0.55);
}

void drawFireBomb(cairo_t* cr) {
    // a round bottle of fuel with a burning rag
    ellipse(cr, 0, 14, 30, 30);
    fillOutlined(cr, glass, 3);
    // The clip circle is 3 units smaller than the glass, which leaves a rim of glass around the
    // fuel. A clip can only shrink, so without the save and restore the neck and the flame would
    // be cut off as well.
    cairo_save(cr);
    ellipse(cr, 0, 14, 27, 27);
    cairo_clip(cr);
    // The fuel starts at y 14, the centre of the bottle, so the bottle is half full. The rectangle
    // runs on to y 54 and the clip trims it at 41.
    cairo_rectangle(cr, -30, 14, 60, 40);
    setColor(cr, fuel);
    cairo_fill(cr);
    cairo_move_to(cr, -30, 14);
    cairo_curve_to(cr, -10, 10, 10, 18, 30, 14);
    cairo_line_to(cr, 30, 18);
    cairo_line_to(cr, -30, 18);
    cairo_close_path(cr);
    setColor(cr, fuel.lighter(0.35));
    cairo_fill(cr);
    cairo_restore(cr);
    roundedRect(cr, -9, -26, 18, 16, 3);
    fillOutlined(cr, glass, 3);
    polygon(cr, {{-10, -26}, {10, -26}, {12, -34}, {-6, -36}});
    fillOutlined(cr, pal::paper, 2.5);
    flame(cr, 2, -30, 22, 32, 3, 0.2);
    shine(cr, -12, 2, 9, 0.7);
}

void fridge(cairo_t* cr) {
    roundedRect(cr, -26, -40, 52, 82, 9);
    fillOutlined(cr, fridgeWhite, 3);
    cairo_move_to(cr, -26, -10);
    cairo_line_to(cr, 26, -10);
    outlineStroke(cr, 2.5);
    roundedRect(cr, 14, -32, 5, 16, 2.5);
    fillFlatOutlined(cr, pal::metal, 1.8);
    roundedRect(cr, 14, -2, 5, 24, 2.5);
    fillFlatOutlined(cr, pal::metal, 1.8);
    // snowflake badge
    for (int i = 0; i < 3; ++i) {
        // Three full diameters through (-6, 14), 60 degrees apart, give six arms. For i = 1 the
        // line runs from about (0, 24.4) to (-12, 3.6).
        double a = i * M_PI / 3;
        cairo_move_to(cr, -6 + std::cos(a) * 12, 14 + std::sin(a) * 12);
        cairo_line_to(cr, -6 - std::cos(a) * 12, 14 - std::sin(a) * 12);
    }
    setColor(cr, hex(0x5ab8ef));
    cairo_set_line_width(cr, 3.5);
    // The round cap stays set for later strokes until drawItemPicture restores the cairo state.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // frost on the top edge
    for (int i = 0; i < 5; ++i) {
        double x = -20 + i * 10;
        polygon(cr, {{x - 4, -40}, {x + 4, -40}, {x, -32 + (i % 2) * 3}});
        fillFlatOutlined(cr, pal::ice, 1.2);
    }
    shine(cr, -14, -28, 8, 0.7);
}

void oilBarrel(cairo_t* cr) {
    roundedRect(cr, -28, -40, 56, 82, 8);
    fillOutlined(cr, barrelRed, 3);
    // The hoops are 60 wide on a 56 wide barrel, so they stand out by 2 on each side.
    for (double y : {-22.0, 22.0}) {
        roundedRect(cr, -30, y - 4, 60, 8, 3);
        fillOutlined(cr, barrelRed.darker(0.25), 2);
    }
    // hazard band with an oil drop
    roundedRect(cr, -27, -10, 54, 22, 2);
    fillFlatOutlined(cr, hazard, 2);
    cairo_move_to(cr, 0, -7);
    cairo_curve_to(cr, 5, 0, 8, 3, 8, 6);
    cairo_curve_to(cr, 8, 11, -8, 11, -8, 6);
    cairo_curve_to(cr, -8, 3, -5, 0, 0, -7);
    cairo_close_path(cr);
    fillFlatOutlined(cr, pal::black, 1.5);
    // The lid is centred on the top edge of the body and drawn after it, hiding that straight edge
    // so that the barrel looks round.
    ellipse(cr, 0, -40, 26, 5);
    fillFlatOutlined(cr, barrelRed.lighter(0.15), 2);
    ellipse(cr, 10, -40, 5, 2.2);
    fillFlatOutlined(cr, pal::metalDark, 1.2);
    shine(cr, -16, -28, 8, 0.5);
}

void battery(cairo_t* cr) {
    roundedRect(cr, -22, -40, 44, 84, 8);
    fillOutlined(cr, batteryBlue, 3);
    roundedRect(cr, -9, -48, 18, 10, 3);
    fillOutlined(cr, pal::metal, 2.5);
    roundedRect(cr, -22, 18, 44, 26, 6);
    fillFlatOutlined(cr, pal::metalDark, 2);
    polygon(cr, {{4, -30}, {-12, -2}, {-1, -2}, {-6, 16}, {12, -12}, {1, -12}});
    fillFlatOutlined(cr, pal::yellow, 2);
    // Both strokes of the plus sign cross at (0, 31), the middle of the metal base, which spans y
    // 18 to 44.
    cairo_move_to(cr, -4, 31);
    cairo_line_to(cr, 4, 31);
    cairo_move_to(cr, 0, 27);
    cairo_line_to(cr, 0, 35);
    setColor(cr, pal::white);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    bolt(cr, 22, -34, 40, -44, 4, 4, 3, 0.45);
    bolt(cr, -22, -20, -40, -32, 4, 4, 4, 0.45);
    shine(cr, -12, -28, 7, 0.6);
}

void acidRain(cairo_t* cr) {
    cloud(cr, -44, -18, 88, 44, 4, 9, cloudGrey, 1, 3);
    for (int i = 0; i < 4; ++i) {
        // The drops stand at x -26, -9, 8 and 25 and alternate between y 16 and 28. They come
        // after the cloud so that their tips lie over it.
        double x = -26 + i * 17, y = 16 + (i % 2) * 12;
        cairo_move_to(cr, x, y - 9);
        cairo_curve_to(cr, x + 5, y - 1, x + 6, y + 2, x + 6, y + 4);
        cairo_curve_to(cr, x + 6, y + 9, x - 6, y + 9, x - 6, y + 4);
        cairo_curve_to(cr, x - 6, y + 2, x - 5, y - 1, x, y - 9);
        cairo_close_path(cr);
        fillOutlined(cr, acid, 2);
    }
    bolt(cr, 6, -6, -4, 20, 3, 4, 5, 0.4);
}

void roadBlock(cairo_t* cr) {
    // striped barrier on a heap of sand bags
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 3 - row; ++i) {
            // The lower row has bags at x -30, 0 and 30; the upper row is shifted by half a step
            // to -15 and 15, and is drawn second so that it rests on the first.
            double x = -30 + i * 30 + row * 15, y = 28 - row * 18;
            ellipse(cr, x, y, 17, 10);
            fillOutlined(cr, sandbag, 2.5);
            cairo_move_to(cr, x - 8, y - 2);
            cairo_line_to(cr, x + 8, y - 3);
            setColor(cr, pal::outline, 0.35);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
    }
    for (double x : {-30.0, 26.0}) {
        roundedRect(cr, x, -30, 7, 44, 2);
        fillOutlined(cr, pal::woodDark, 2);
    }
    roundedRect(cr, -44, -34, 88, 18, 4);
    fillOutlined(cr, pal::white, 2.5);
    // The slanted stripes overrun the board at both ends and are cut to its shape by this clip.
    // They also cover the inner half of the outline, so the outline is stroked again once the clip
    // is gone.
    cairo_save(cr);
    roundedRect(cr, -44, -34, 88, 18, 4);
    cairo_clip(cr);
    for (int i = 0; i < 6; ++i) {
        double x = -50 + i * 18;
        polygon(cr, {{x, -16}, {x + 9, -16}, {x + 18, -34}, {x + 9, -34}});
        setColor(cr, pal::red);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    roundedRect(cr, -44, -34, 88, 18, 4);
    outlineStroke(cr, 2.5);
}

void gasCan(cairo_t* cr) {
    // The gas is painted before the can so that it stays behind the cap and shoulder.
    glowEllipse(cr, 22, -30, 22, 16, acid, 0.6);
    cloud(cr, 6, -38, 36, 20, 3, 12, hex(0xb8d66a), 0.9, 2);
    roundedRect(cr, -24, -26, 48, 68, 12);
    fillOutlined(cr, canister, 3);
    roundedRect(cr, -8, -38, 16, 14, 3);
    fillOutlined(cr, pal::metal, 2.5);
    roundedRect(cr, -14, -44, 28, 7, 3);
    fillOutlined(cr, pal::metalDark, 2);
    // skull sign
    ellipse(cr, 0, 6, 12, 11);
    fillFlatOutlined(cr, pal::paper, 2);
    roundedRect(cr, -6, 13, 12, 8, 2);
    fillFlatOutlined(cr, pal::paper, 2);
    for (double dx : {-4.5, 4.5}) {
        ellipse(cr, dx, 5, 3, 3.2);
        setColor(cr, pal::outline);
        cairo_fill(cr);
    }
    shine(cr, -13, -12, 7, 0.5);
}

// The order makes the overlaps: the hull ellipse (y -14 to 14) is drawn after the bomb and the
// dome, so it hides the top of the fins and the lower part of the dome.
void bigBomb(cairo_t* cr) {
    // the saucer that brings the bombs, with one falling
    roundedRect(cr, -9, 14, 18, 26, 8);
    fillOutlined(cr, bombBlack, 2.5);
    polygon(cr, {{-9, 16}, {9, 16}, {13, 8}, {-13, 8}});
    fillOutlined(cr, pal::red, 2);
    ellipse(cr, 0, -16, 20, 18);
    fillOutlined(cr, dome, 3);
    shine(cr, -7, -22, 7, 0.8);
    ellipse(cr, 0, 0, 46, 14);
    fillOutlined(cr, ufoBody, 3);
    for (int i = 0; i < 5; ++i) {
        ellipse(cr, -30 + i * 15, 2, 3.5, 3.5);
        fillFlatOutlined(cr, i % 2 ? pal::yellow : pal::red, 1.5);
    }
    ellipse(cr, 0, -4, 40, 5);
    setColor(cr, pal::white, 0.35);
    cairo_fill(cr);
}
}  // namespace

// The scale applies to line widths too: at size 86.4 an outline of 3 comes out about 2.6 px wide.
// The size must not be zero, since cairo rejects a zero scale and puts the context into an error
// state. The save and restore keep the move, the scale and the pen settings of the drawings from
// reaching the caller.
void drawItemPicture(cairo_t* cr, int item, double cx, double cy, double size) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size / 100, size / 100);
    // These numbers are also the numbers in the "Props" file names made by registerItems, so
    // reordering the cases swaps the pictures. Item 8 has no case of its own: it, and any number
    // outside 0 to 7, gets the big bomb.
    switch (item) {
        case 0: drawGrenade(cr); break;
        case 1: drawFireBomb(cr); break;
        case 2: fridge(cr); break;
        case 3: oilBarrel(cr); break;
        case 4: battery(cr); break;
        case 5: acidRain(cr); break;
        case 6: roadBlock(cr); break;
        case 7: gasCan(cr); break;
        default: bigBomb(cr); break;
    }
    cairo_restore(cr);
}

}  // namespace art

// The pause and result overlays: the big board (680 × 580, it stands on its bottom centre and
// swings up), the pause and settings pictures, the sound switches, the result rows and the
// revive board's pictures. Win and lose headings are in ScreenResults.cpp.
#include "ScreenOverlays.h"

#include "ScreenKit.h"

#include <cmath>

namespace art::overlays {

namespace {

// At 680 by 580 the posts fill y 540 to 580 and the frame ends at y 540, so the posts carry it
// down to the picture's bottom edge. Changing the 40 px posts means changing the frame's h - 44
// too.
void resultBoard(cairo_t* cr, double w, double h) {
    for (double x : {w * 0.3, w * 0.7}) {
        cairo_rectangle(cr, x - 16, h - 40, 32, 40);
        kit::fillOutlinedGradient(cr, pal::woodDark, pal::woodDark.darker(0.3), 3);
    }
    kit::woodFrame(cr, 4, 4, w - 8, h - 44, 26, 34, 701);
    kit::nails(cr, 4, 4, w - 8, h - 44, 13, 4.5);
}

// A result row: caption on the left, a dark well on the right for the digits.
void resultRow(cairo_t* cr, double w, double h, const Rgb& rim) {
    // Each corner radius is half the height of its own shape, which gives the nested shapes fully
    // round ends.
    roundedRect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
    kit::fillOutlinedGradient(cr, rim.lighter(0.2), rim.darker(0.2), 3);
    roundedRect(cr, 8, 7, w - 16, h - 14, (h - 14) / 2);
    kit::fillGradient(cr, hex(0x6a4428), hex(0x4a2e1a));
    kit::strokeLine(cr, 2, pal::black, 0.35);
    // The well's left edge is fixed while its width follows the picture: at w = 450 it spans x 294
    // to 440. Digits starting at x 314 therefore have 20 px before them, the same as the well's
    // corner radius at h = 58.
    roundedRect(cr, 294, 9, w - 304, h - 18, (h - 18) / 2);
    kit::fillGradient(cr, hex(0x2a1a10), hex(0x3c2818));
    kit::strokeLine(cr, 2, pal::black, 0.4);
}

void pausePicture(cairo_t* cr, double w, double h) {
    kit::roundButton(cr, 62, h / 2, 50, hex(0x3f7fd0));
    // The bars lie 14 px either side of the button's centre at x 62, covering x 40 to 56 and 68 to
    // 84.
    for (double x : {48.0, 76.0}) {
        roundedRect(cr, x - 8, h / 2 - 24, 16, 48, 4);
        fillFlatOutlined(cr, pal::white, 2.5);
    }
    kit::Lettering style;
    style.size = 72;
    style.top = hex(0x9fd4ff);
    style.bottom = hex(0x3f7fd0);
    style.outline = 5;
    // At w = 420 the word is centred on x 268 and limited to 280 px, so it begins no further left
    // than 128, past the button's edge at 112.
    style.maxWidth = w - 140;
    kit::letters(cr, "PAUSED", (w + 116) / 2, h / 2, style);
    const char* z = "z";
    for (int i = 0; i < 3; ++i) {
        kit::Lettering zs = style;
        zs.size = 18 + i * 6;
        zs.outline = 2.5;
        zs.maxWidth = 0;
        kit::letters(cr, z, 112 + i * 16, 30 - i * 12, zs);
    }
}

// The band leaves 40 px on each side for the tails, and the words stay 10 px inside it: for a 380
// px picture the band is 300 wide and the text at most 280.
void headingRibbon(cairo_t* cr, double w, double h, const std::string& words, const Rgb& color) {
    // The tails hang below the band, so the band sits high in the picture.
    kit::ribbon(cr, w / 2, h * 0.42, w - 80, h * 0.6, color);
    kit::Lettering style;
    style.size = 38;
    style.top = pal::white;
    style.bottom = pal::yellow.lighter(0.5);
    style.outline = 4;
    style.maxWidth = w - 100;
    kit::letters(cr, words, w / 2, h * 0.42 - 2, style);
}

// Sixteen arcs of 22.5° alternate between the full radius and 0.78 of it. Cairo joins each arc to
// the end of the previous one with a straight line, and those lines form the sides of the teeth.
void gear(cairo_t* cr, double cx, double cy, double r, const Rgb& color) {
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        double a0 = i * M_PI / teeth, a1 = (i + 1) * M_PI / teeth;
        double rr = i % 2 ? r * 0.78 : r;
        if (i == 0) cairo_move_to(cr, cx + std::cos(a0) * rr, cy + std::sin(a0) * rr);
        cairo_arc(cr, cx, cy, rr, a0, a1);
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    // The hole runs against the direction of the teeth, so under cairo's default winding rule it
    // stays unfilled. The new sub-path before it prevents a line from the rim to the hole.
    cairo_arc_negative(cr, cx, cy, r * 0.32, 0, -2 * M_PI);
    kit::fillOutlinedGradient(cr, color.lighter(0.35), color.darker(0.2), 2.5);
}

void soundSwitch(cairo_t* cr, double w, double h, bool music) {
    double cx = w / 2, cy = h / 2;
    kit::roundButton(cr, cx, cy, w / 2 - 5, hex(0xe8a23a));
    // The symbol leans left: the volume marks are placed 28..30 px right of the centre.
    double sx = cx - 12;
    if (music) {
        for (double nx : {sx - 12.0, sx + 10.0}) {
            ellipse(cr, nx, cy + 16, 9, 7);
            fillFlatOutlined(cr, pal::white, 2.5);
            cairo_rectangle(cr, nx + 5, cy - 20, 4.5, 36);
            fillFlatOutlined(cr, pal::white, 2.5);
        }
        // The beam spans from the left stem's outer edge, sx - 12 + 5, to the right stem's, sx +
        // 10 + 9.5. It is drawn last so that it hides both stem tops at cy - 20.
        polygon(cr, {{sx - 7, cy - 22}, {sx + 19.5, cy - 28}, {sx + 19.5, cy - 18}, {sx - 7, cy - 12}});
        fillFlatOutlined(cr, pal::white, 2.5);
    } else {
        polygon(cr, {{sx - 16, cy - 10}, {sx - 4, cy - 10}, {sx + 10, cy - 24}, {sx + 10, cy + 24},
                     {sx - 4, cy + 10}, {sx - 16, cy + 10}});
        fillFlatOutlined(cr, pal::white, 3);
    }
}

void volumeMark(cairo_t* cr, double w, double h) {
    // The wide dark stroke goes first and the white one over it, leaving a 1.5 px edge on each
    // side. The curve is built again for each pass.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, w * 0.35, 4);
        cairo_curve_to(cr, w * 0.85, h * 0.35, w * 0.85, h * 0.65, w * 0.35, h - 4);
        kit::strokeLine(cr, pass ? 3.5 : 6.5, pass ? pal::white : pal::outline);
    }
}

// Ring and bar are both laid down in the dark colour before either gets its red, which leaves a
// 2.5 px rim. Finishing the ring first would let the bar's dark edge cut across the red.
void muteMark(cairo_t* cr, double w, double h) {
    ellipse(cr, w / 2, h / 2, w / 2 - 6, h / 2 - 6);
    kit::strokeLine(cr, 13, pal::outline);
    cairo_move_to(cr, w * 0.24, h * 0.24);
    cairo_line_to(cr, w * 0.76, h * 0.76);
    kit::strokeLine(cr, 13, pal::outline);
    ellipse(cr, w / 2, h / 2, w / 2 - 6, h / 2 - 6);
    kit::strokeLine(cr, 8, pal::red);
    cairo_move_to(cr, w * 0.24, h * 0.24);
    cairo_line_to(cr, w * 0.76, h * 0.76);
    kit::strokeLine(cr, 8, pal::red);
}

}  // namespace

// The popups namespace has a function of the same name, so callers must qualify it. Painters that
// need only the context and size are passed directly; the others are wrapped to supply their extra
// arguments.
void registerBoards() {
    frame(Sheet::Game, "EndGameTable1.png", 680, 580, resultBoard);
    frame(Sheet::Game, "EndGameTable7.png", 420, 130, pausePicture);
    // The digits go in at x 314 from the left; the captions are centred at x 86 or 106.
    frame(Sheet::Game, "EndGameLabels2.png", 450, 58, [](cairo_t* cr, double w, double h) { resultRow(cr, w, h, pal::wood); });
    frame(Sheet::Game, "EndGameLabels1.png", 450, 58, [](cairo_t* cr, double w, double h) { resultRow(cr, w, h, pal::gold); });
    frame(Sheet::Game, "RevivePotion1.png", 130, 180, [](cairo_t* cr, double w, double h) {
        kit::glow(cr, w / 2, h * 0.6, w / 2, pal::red.lighter(0.5), 0.5);
        kit::potion(cr, w / 2, h / 2 + 4, h - 16, pal::red);
        kit::sparkle(cr, w - 20, 30, 12);
        kit::sparkle(cr, 18, h * 0.55, 8);
    });
    frame(Sheet::Game, "reviveNow.png", 380, 84, [](cairo_t* cr, double w, double h) {
        headingRibbon(cr, w, h, "REVIVE NOW?", pal::red);
    });
    frame(Sheet::Game, "BuyCoins_Icons3.png", 56, 72, [](cairo_t* cr, double w, double h) {
        kit::potion(cr, w / 2, h / 2 + 1, h - 4, pal::red);
    });
    frame(Sheet::Game, "Revive_Podcrtano.png", 400, 110, [](cairo_t* cr, double w, double h) {
        gear(cr, 52, h / 2 + 6, 30, pal::metal);
        gear(cr, w - 52, h / 2 + 6, 30, pal::metal);
        // Shifting by 30 and passing w - 60 keeps the ribbon centred at x 200. The gears are drawn
        // before the shift, in picture coordinates, and the ribbon's band, from x 70 to 330, then
        // overlaps their inner edges.
        cairo_translate(cr, 30, 0);
        headingRibbon(cr, w - 60, h, "SETTINGS", hex(0x3f7fd0));
    });
    frame(Sheet::Game, "OptionsButtons1.png", 112, 112, [](cairo_t* cr, double w, double h) { soundSwitch(cr, w, h, true); });
    frame(Sheet::Game, "OptionsButtons3.png", 112, 112, [](cairo_t* cr, double w, double h) { soundSwitch(cr, w, h, false); });
    frame(Sheet::Game, "OptionsButtons2.png", 14, 26, volumeMark);
    frame(Sheet::Game, "OptionsButtons5.png", 84, 84, muteMark);
}

}  // namespace art::overlays

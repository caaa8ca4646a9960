// The stage map's controls and counters: coin and potion icons, energy cells, page arrows,
// the shop stall button, the New Year battle button and the lottery button with its dots.
#include "ScreenMap.h"

#include "ScreenKit.h"
#include "ScreenShopIcons.h"

#include <cmath>

namespace art::map {

namespace {

// Draws one cell as an outlined shell, an inset face and a bolt. An uncharged cell ignores fill
// and uses fixed greys.
void energyCell(cairo_t* cr, double w, double h, const Rgb& fill, bool charged) {
    roundedRect(cr, 3, 2, w - 6, h - 4, 6);
    fillOutlined(cr, charged ? fill : hex(0x4a4f55), 2.5);
    roundedRect(cr, 7, 6, w - 14, h - 12, 4);
    if (charged) {
        kit::fillGradient(cr, fill.lighter(0.45), fill.darker(0.2));
        // The gradient fill keeps the face's path, so it is dropped before the bolt adds its own.
        // The other branch uses cairo_fill, which clears it.
        cairo_new_path(cr);
        kit::bolt(cr, w / 2, h / 2, h * 0.55, pal::white);
    } else {
        setColor(cr, hex(0x2d3136));
        cairo_fill(cr);
        kit::bolt(cr, w / 2, h / 2, h * 0.5, hex(0x5a6068));
    }
    // A narrow highlight down the left edge, drawn last and in both states so that the cells share
    // one glassy look.
    roundedRect(cr, 8, 7, 5, h * 0.45, 2.5);
    setColor(cr, pal::white, 0.35);
    cairo_fill(cr);
}

// Points right. At 72 by 80 the shaft spans y 25.6..54.4 and the head x 36..68; the margin of 4
// leaves room for the outer 2 units of the outline.
void pageArrow(cairo_t* cr, double w, double h) {
    polygon(cr, {{4, h * 0.32}, {w * 0.5, h * 0.32}, {w * 0.5, 4}, {w - 4, h / 2}, {w * 0.5, h - 4},
                 {w * 0.5, h * 0.68}, {4, h * 0.68}});
    kit::fillOutlinedGradient(cr, hex(0xb8f06a), pal::grass.darker(0.25), 4);
    // A pale patch inside the upper half, kept clear of the outline, suggests light from above.
    polygon(cr, {{10, h * 0.36}, {w * 0.54, h * 0.36}, {w * 0.54, 16}, {w * 0.8, h * 0.4}});
    setColor(cr, pal::white, 0.3);
    cairo_fill(cr);
}

// The shop stall in the lower right corner; frame 2 lifts the sign and adds a glint.
void shopStall(cairo_t* cr, double w, double h, bool second) {
    // The stall is painted from back to front, wall, counter, awning, goods and sign, so the order
    // of the blocks decides what hides what.
    const double top = 38, counterTop = h - 44;
    // A light back wall so the goods on the counter stand out.
    cairo_rectangle(cr, 18, top + 14, w - 30, counterTop - top - 10);
    // At a height of 130 the wall ends at y 90, 4 below the counter top at 86, so the planks drawn
    // next hide its lower edge.
    kit::fillOutlinedGradient(cr, pal::paper, pal::paperDark, 3);
    kit::woodPlanks(cr, 10, counterTop, w - 14, h - counterTop - 2, 4, true, 2, pal::wood, 151);
    // Striped awning.
    for (int i = 0; i < 6; ++i) {
        // Six equal strips share their edges, each starting where the last one ended. At a width
        // of 150 they run from x 6 to 148.
        double x0 = 6 + i * (w - 8) / 6, x1 = x0 + (w - 8) / 6;
        cairo_move_to(cr, x0, top);
        cairo_line_to(cr, x1, top);
        cairo_line_to(cr, x1, top + 14);
        // The control points lie 8 below the strip, so the scallop hangs about 6 units down.
        cairo_curve_to(cr, x1, top + 22, x0, top + 22, x0, top + 14);
        cairo_close_path(cr);
        kit::fillOutlinedGradient(cr, i % 2 ? pal::white : pal::red, i % 2 ? pal::paper : pal::red.darker(0.2), 2);
    }
    // The goods: a gun and a box of shells on the counter.
    icons::gunAt(cr, 0, 54, counterTop - 12, 86, -6);
    roundedRect(cr, 96, counterTop - 22, 40, 24, 3);
    kit::fillOutlinedGradient(cr, hex(0x7d8c46), hex(0x4f5a2a), 2.5);
    for (int i = 0; i < 3; ++i) {
        // The shells are drawn over the box: each stands 12 above its rim and overlaps it by 4,
        // and the gold base fills exactly that overlap. A pitch of 11 leaves gaps of 3.
        roundedRect(cr, 101 + i * 11, counterTop - 34, 8, 16, 3);
        kit::fillOutlinedGradient(cr, pal::red.lighter(0.2), pal::red.darker(0.2), 1.5);
        cairo_rectangle(cr, 101 + i * 11, counterTop - 22, 8, 4);
        setColor(cr, pal::gold);
        cairo_fill(cr);
    }
    // y grows downwards, so a negative lift raises. The board and its word both add it and move
    // together.
    double lift = second ? -3 : 0;
    roundedRect(cr, 20, 2 + lift, w - 36, 34, 8);
    kit::fillOutlinedGradient(cr, pal::yellow.lighter(0.2), pal::orange, 3);
    kit::Lettering style;
    style.size = 26;
    style.top = pal::white;
    style.bottom = pal::paper;
    style.outline = 3;
    // The board is w - 36 wide, so this limit leaves 6 units free at each end of the word.
    style.maxWidth = w - 48;
    kit::letters(cr, "SHOP", (w - 16) / 2 + 10, 19 + lift, style);
    if (second) {
        kit::sparkle(cr, w - 22, 8, 12);
        kit::sparkle(cr, 40, counterTop - 20, 8);
    }
}

// Heights are fixed numbers and just the horizontal centre comes from the picture's width, so a
// new height would not rescale the button.
void newYearButton(cairo_t* cr, double w, double) {
    double cx = w / 2, cy = 56;
    // The rays go first and the disc of radius 48 hides their inner part. What shows is the ring
    // from 48 to 60, where alpha has already faded from 0.6 to 0.24.
    kit::rays(cr, cx, cy, 30, 60, 12, pal::yellow, 0.6);
    ellipse(cr, cx, cy, 48, 48);
    kit::fillOutlinedGradient(cr, pal::yellow.lighter(0.2), pal::gold.darker(0.2), 3);
    ellipse(cr, cx, cy, 40, 40);
    kit::fillOutlinedGradient(cr, hex(0xe4453a), hex(0x9c1f1a), 2.5);
    for (int i = 0; i < 8; ++i) {
        // Eight studs 45 degrees apart, on a circle of radius 33 inside the red face of radius 40.
        double a = i * M_PI / 4;
        ellipse(cr, cx + std::cos(a) * 33, cy + std::sin(a) * 33, 2.5, 2.5);
        setColor(cr, pal::yellow);
        cairo_fill(cr);
    }
    // Firecrackers on both sides.
    for (int side : {-1, 1}) {
        // side places the two firecrackers 50 units either side of the centre, drawn over the rim
        // of the disc. The fuse climbs from y 40 to 26 and ends in the spark.
        double fx = cx + side * 50;
        roundedRect(cr, fx - 6, 40, 12, 30, 3);
        kit::fillOutlinedGradient(cr, pal::red.lighter(0.2), pal::red.darker(0.3), 2);
        cairo_move_to(cr, fx, 40);
        cairo_curve_to(cr, fx + 4, 34, fx - 4, 30, fx, 26);
        kit::strokeLine(cr, 2);
        kit::sparkle(cr, fx, 24, 6);
    }
    kit::ribbon(cr, cx, 95, 96, 22, pal::gold);
    kit::Lettering style;
    style.size = 16;
    style.top = pal::red.lighter(0.2);
    style.bottom = pal::red.darker(0.3);
    style.outline = 1.5;
    style.outlineColor = pal::white;
    style.shadow = false;
    // Narrower than the 96 wide band, so the word keeps clear of the folds.
    style.maxWidth = 86;
    kit::letters(cr, "NEW YEAR", cx, 94, style);
}

// The horizontal layout is fixed: the cabinet spans x 10..106, and the dome and star are centred
// on 58, its middle.
void lotteryButton(cairo_t* cr, double, double h) {
    // Slot machine; its window (x 24..98, y 28..80) is where the three dots bounce.
    roundedRect(cr, 10, 10, 96, h - 14, 12);
    kit::fillOutlinedGradient(cr, hex(0xe4453a), hex(0x9c1f1a), 3);
    ellipse(cr, 58, 12, 26, 10);
    kit::fillOutlinedGradient(cr, pal::yellow, pal::gold, 2.5);
    star(cr, 58, 10, 9, 4, 5);
    kit::fillOutlinedGradient(cr, pal::white, pal::yellow, 1.5);
    roundedRect(cr, 20, 26, 76, 56, 8);
    kit::fillOutlinedGradient(cr, pal::gold.lighter(0.3), pal::gold.darker(0.3), 2.5);
    roundedRect(cr, 25, 31, 66, 46, 5);
    // The gradient fill leaves the glass path in place, so the next call can outline the same
    // shape.
    kit::fillGradient(cr, hex(0x2e2a3a), hex(0x4a4460));
    kit::strokeLine(cr, 2);
    // The dividers at x 49 and 71 split the glass into three reels, stopping 2 units short of its
    // top and bottom edges.
    for (double x : {47.0, 69.0}) {
        cairo_move_to(cr, x + 2, 33);
        cairo_line_to(cr, x + 2, 75);
        kit::strokeLine(cr, 1.5, pal::white, 0.25);
    }
    roundedRect(cr, 22, h - 22, 72, 10, 4);
    kit::fillOutlinedGradient(cr, hex(0x4a4460), hex(0x2e2a3a), 2);
    // Lever on the right side.
    cairo_move_to(cr, 106, 58);
    cairo_line_to(cr, 114, 58);
    cairo_line_to(cr, 114, 30);
    kit::strokeLine(cr, 6);
    cairo_move_to(cr, 106, 58);
    cairo_line_to(cr, 114, 58);
    cairo_line_to(cr, 114, 30);
    kit::strokeLine(cr, 3, pal::metal);
    // The knob covers the lever's end. With its outline it reaches x 122, the full width at which
    // this picture is registered.
    ellipse(cr, 114, 26, 7, 7);
    kit::fillOutlinedGradient(cr, pal::red.lighter(0.3), pal::red.darker(0.2), 2);
    shine(cr, 111, 23, 3, 0.8);
}

}  // namespace

// Ties each picture's name and size to the code that draws it. Routines taking just the context
// and size are passed directly; the others are wrapped in a lambda that supplies the colour or the
// state.
void registerHud() {
    frame(Sheet::Stage, "Shop_Images6.png", 48, 48, [](cairo_t* cr, double w, double h) {
        kit::coin(cr, w / 2, h / 2, 21);
    });
    frame(Sheet::Stage, "Shop_Images5.png", 40, 52, [](cairo_t* cr, double w, double h) {
        kit::potion(cr, w / 2, h / 2 + 1, 48, pal::red);
    });
    frame(Sheet::Stage, "Shop_EnergyBar1.png", 28, 44, [](cairo_t* cr, double w, double h) {
        energyCell(cr, w, h, pal::grass, true);
    });
    // The same cell in its empty state; the green passed here has no effect.
    frame(Sheet::Stage, "Shop_EnergyBar2.png", 28, 44, [](cairo_t* cr, double w, double h) {
        energyCell(cr, w, h, pal::grass, false);
    });
    frame(Sheet::Stage, "Shop_EnergyBar3.png", 28, 44, [](cairo_t* cr, double w, double h) {
        energyCell(cr, w, h, pal::yellow.darker(0.05), true);
    });
    frame(Sheet::Stage, "TutorialArrow1.png", 72, 80, pageArrow);
    frame(Sheet::Stage, "GunsAndAmmoIcon1.png", 150, 130, [](cairo_t* cr, double w, double h) {
        shopStall(cr, w, h, false);
    });
    // Same size as the first frame, so the two can be swapped without the stall shifting.
    frame(Sheet::Stage, "GunsAndAmmoIcon2.png", 150, 130, [](cairo_t* cr, double w, double h) {
        shopStall(cr, w, h, true);
    });
    frame(Sheet::Stage, "nianPassIcon.png", 120, 116, newYearButton);
    frame(Sheet::Stage, "lotteryIcon.png", 122, 110, lotteryButton);
    frame(Sheet::Stage, "dInLotteryIcon.png", 18, 18, [](cairo_t* cr, double w, double h) {
        // Radius 7 plus half the outline makes 8, which leaves a margin of 1 inside the 18 unit
        // picture.
        ellipse(cr, w / 2, h / 2, 7, 7);
        kit::fillOutlinedGradient(cr, pal::yellow.lighter(0.3), pal::orange, 2);
        shine(cr, w / 2 - 2, h / 2 - 2.5, 2.5, 0.9);
    });
}

}  // namespace art::map

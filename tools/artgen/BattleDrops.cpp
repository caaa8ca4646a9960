// What creatures leave behind: the spinning coin, the gift box, the gift popup's board,
// claim button and repair picture, and the ripples that trail behind walkers and the raft.
#include "Art.h"
#include "BattleArt.h"
#include "BattleCoins.h"
#include "BattleShapes.h"

#include <cmath>
#include <string>

namespace art {

namespace {
const Rgb giftBlue = hex(0x4a8fd8);
const Rgb ribbon = hex(0xf6c431);
const Rgb heartRed = hex(0xe0413a);
const Rgb claimGreen = hex(0x5fb83a);

void giftBox(cairo_t* cr, double w, double h) {
    double x = w * 0.12, bw = w * 0.76, lidY = h * 0.34, lidH = h * 0.16;
    // The body starts 2 above the lid's lower edge, so the lid painted over it leaves no gap. In a
    // 60 by 60 frame the lid spans 20.4 to 30 and the body 28 to 56.
    double bodyTop = lidY + lidH - 2, bodyBottom = h - 4;
    roundedRect(cr, x + 3, bodyTop, bw - 6, bodyBottom - bodyTop, 4);
    fillOutlined(cr, giftBlue, 2.5);
    roundedRect(cr, x, lidY, bw, lidH, 4);
    fillOutlined(cr, giftBlue.lighter(0.15), 2.5);
    // ribbon down the middle and a bow of two loops on top
    roundedRect(cr, w / 2 - 5, lidY, 10, bodyBottom - lidY, 2);
    fillFlatOutlined(cr, ribbon, 2);
    // The sign mirrors every x offset, so one set of curves gives both loops of the bow.
    for (double side : {-1.0, 1.0}) {
        double cx = w / 2;
        cairo_move_to(cr, cx, lidY);
        cairo_curve_to(cr, cx + side * w * 0.06, lidY - h * 0.3, cx + side * w * 0.4, lidY - h * 0.3, cx + side * w * 0.36,
                       lidY - h * 0.1);
        cairo_curve_to(cr, cx + side * w * 0.34, lidY - h * 0.02, cx + side * w * 0.16, lidY, cx, lidY);
        cairo_close_path(cr);
        fillOutlined(cr, ribbon, 2.2);
        // A darker line inside the loop suggests its fold.
        cairo_move_to(cr, cx + side * 3, lidY - 3);
        cairo_curve_to(cr, cx + side * w * 0.12, lidY - h * 0.18, cx + side * w * 0.26, lidY - h * 0.18, cx + side * w * 0.28,
                       lidY - h * 0.1);
        setColor(cr, ribbon.darker(0.25));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    // The knot comes after both loops to cover the point where they meet.
    ellipse(cr, w / 2, lidY - 2, 6, 5);
    fillOutlined(cr, ribbon.darker(0.1), 2);
    // polka dots
    for (int i = 0; i < 4; ++i) {
        // The remainder chooses the column and the whole-number division the row, so i / 2 must
        // stay an integer division. The next line shifts the upper row left by 4 and the lower row
        // right by 4.
        double dx = (i % 2 ? 0.28 : 0.72) * w, dy = bodyTop + (bodyBottom - bodyTop) * (0.3 + 0.4 * (i / 2));
        ellipse(cr, dx + (i / 2 ? 4 : -4), dy, 3.5, 3.5);
        setColor(cr, pal::white, 0.6);
        cairo_fill(cr);
    }
    shine(cr, x + 8, lidY + 5, 5, 0.7);
}

void repairHeart(cairo_t* cr, double w, double h) {
    // a heart mended with a plaster cross: the house gets repaired
    double cx = w / 2, top = h * 0.24;
    // Only builds the path, from the bottom tip up the left lobe and down the right one; filling
    // is left to the caller.
    auto heart = [&] {
        cairo_move_to(cr, cx, h - 5);
        cairo_curve_to(cr, cx - w * 0.55, h * 0.55, cx - w * 0.5, top - h * 0.18, cx, top + 2);
        cairo_curve_to(cr, cx + w * 0.5, top - h * 0.18, cx + w * 0.55, h * 0.55, cx, h - 5);
        cairo_close_path(cr);
    };
    heart();
    fillOutlined(cr, heartRed, 3);
    shine(cr, cx - w * 0.22, h * 0.32, w * 0.1, 0.8);
    // Two strips tilted about 40 degrees either way form the cross, the second lying over the
    // first.
    for (double angle : {0.7, -0.7}) {
        cairo_save(cr);
        cairo_translate(cr, cx, h * 0.56);
        cairo_rotate(cr, angle);
        roundedRect(cr, -w * 0.28, -6, w * 0.56, 12, 4);
        fillOutlined(cr, pal::paper, 2);
        for (double dx : {-4.0, 4.0}) {
            ellipse(cr, dx, 0, 1.3, 1.3);
            setColor(cr, pal::paperDark);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
}

void claimButton(cairo_t* cr, double w, double h) {
    // The inset of 3 on every side leaves room for the outline within the frame.
    button(cr, 3, 3, w - 6, h - 6, claimGreen);
    text(cr, "CLAIM", w / 2, h * 0.44, h * 0.42, pal::white, pal::outline, 3);
}

void giftBoard(cairo_t* cr, double w, double h) {
    board(cr, 4, 4, w - 8, h - 8);
    // light rays behind the reward picture (about 200..260 px up from the bottom)
    double cx = w / 2, cy = h - 220;
    cairo_save(cr);
    roundedRect(cr, 30, 30, w - 60, h - 60, 24);
    // Keeps the 300 long rays within the inner panel until the restore below lifts the clip.
    cairo_clip(cr);
    // Sixteen wedges, one every 22.5 degrees and each about 10 degrees wide, are gathered into one
    // path and filled together.
    for (int i = 0; i < 16; ++i) {
        double a = i * M_PI / 8;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + 300 * std::cos(a - 0.09), cy + 300 * std::sin(a - 0.09));
        cairo_line_to(cr, cx + 300 * std::cos(a + 0.09), cy + 300 * std::sin(a + 0.09));
        cairo_close_path(cr);
    }
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, 200);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.6, 0.8);
    // The colour fades to nothing at radius 200 and stays clear beyond it, so the outer ends of
    // the rays never show.
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.6, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // Placed after the restore, so the clip no longer applies to this glow.
    glow(cr, cx, cy, 110, pal::white, 0.7);
    // gold studs in the wooden corners
    for (double x : {22.0, w - 22}) {
        for (double y : {22.0, h - 22}) {
            ellipse(cr, x, y, 7, 7);
            fillOutlined(cr, pal::gold, 2);
            shine(cr, x - 2, y - 2, 3, 0.8);
        }
    }
}

// Rings on the water; they are drawn additively, so they only brighten.
void ripple(cairo_t* cr, double w, double h, int rings) {
    for (int i = 0; i < rings; ++i) {
        // The share of full size runs from 1 / rings up to 1, so the outermost ring just fits the
        // frame. With two rings the shares are 0.5 and 1, the opacities 0.575 and 0.4, and the
        // widths 2.5 and 2: outer rings are fainter and thinner.
        double t = (i + 1.0) / rings;
        ellipse(cr, w / 2, h / 2, (w / 2 - 3) * t, (h / 2 - 2) * t);
        setColor(cr, hex(0xcff4ff), 0.75 - 0.35 * t);
        cairo_set_line_width(cr, 3 - t);
        cairo_stroke(cr);
    }
}
}  // namespace

// Ties each picture name to its size and painter; the sizes given here are the w and h that the
// painters work from.
void registerDrops() {
    beginFamily("drops");
    for (int i = 1; i <= 14; ++i) {
        frame(Sheet::Game, "Coin" + std::to_string(i) + ".png", 40, 40, [i](cairo_t* cr, double w, double h) {
            // Fourteen equal steps of about 25.7 degrees. The last frame stops one step short of a
            // full turn, so a loop does not show the face-on coin twice. Coins 4, 5, 11 and 12 are
            // narrow enough for drawCoin to leave out the star.
            drawCoin(cr, w / 2, h / 2, w / 2 - 3, (i - 1) * 2 * M_PI / 14);
        });
    }
    frame(Sheet::Game, "Gift.png", 60, 60, giftBox);
    frame(Sheet::Game, "HealthIcon.png", 70, 64, repairHeart);
    both(Sheet::Game, "getGift.png", 200, 76, claimButton);
    file("giftBg.png", 600, 410, giftBoard);
    // Both ripple pictures share one painter and differ only in frame size and number of rings.
    frame(Sheet::Game, "WaterRipples2.png", 90, 36, [](cairo_t* cr, double w, double h) { ripple(cr, w, h, 2); });
    frame(Sheet::Game, "weaves2.png", 140, 50, [](cairo_t* cr, double w, double h) { ripple(cr, w, h, 3); });
}

}  // namespace art

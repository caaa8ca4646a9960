// The guns and defences as show pieces, for the shop rows, the selection boards, the gift
// popups and the lottery reels: the same drawings as on the battlefield, posed and framed to
// read on their own.
#include "Art.h"
#include "BattleArt.h"
#include "BattleField.h"
#include "BattleShapes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace art {

namespace {
// Shared by the frog's parts; the feet and the haunch use a darker shade of the same green so they
// stand apart from the body.
const Rgb frogGreen = hex(0x6fbf3f);
const Rgb frogBelly = hex(0xe8e8a0);
const Rgb lily = hex(0x5fa83c);

// Draws `draw` (made for a w × h frame) fitted into the box and centred there.
template <typename Draw>
void fitted(cairo_t* cr, double boxX, double boxY, double boxW, double boxH, double w, double h, Draw draw) {
    // The smaller ratio keeps the proportions and fits both sides: a 52 × 40 drawing in a 57.2 ×
    // 50.6 box gets scale 1.1, not 1.265, and the spare height is split above and below.
    double scale = std::min(boxW / w, boxH / h);
    cairo_save(cr);
    cairo_translate(cr, boxX + (boxW - w * scale) / 2, boxY + (boxH - h * scale) / 2);
    cairo_scale(cr, scale, scale);
    // The callback gets its own design size, not the box, because the scale is already in the
    // context.
    draw(cr, w, h);
    cairo_restore(cr);
}

void groundShadow(cairo_t* cr, double cx, double y, double rx) {
    ellipse(cr, cx, y, rx, rx * 0.16);
    setColor(cr, pal::black, 0.18);
    cairo_fill(cr);
}

void frogGuard(cairo_t* cr, double w, double h) {
    // the frog that guards the house, sitting on a lily pad
    double cx = w / 2, base = h - 22;
    cairo_save(cr);
    cairo_translate(cr, cx, base);
    cairo_scale(cr, 1, 0.35);
    // The arc stops short of a full turn, and the line back to the centre cuts a notch of 0.45
    // radians into the right side of the pad.
    cairo_arc(cr, 0, 0, w * 0.42, 0.3, 2 * M_PI - 0.15);
    cairo_line_to(cr, 0, 0);
    cairo_close_path(cr);
    // The path keeps its squashed shape after the restore, while the outline drawn next is no
    // longer flattened by the 0.35 scale.
    cairo_restore(cr);
    fillOutlined(cr, lily, 2.5);
    ellipse(cr, cx - 20, base - 14, 16, 11);
    fillOutlined(cr, frogGreen.darker(0.1), 2.5);
    ellipse(cr, cx, base - 28, 30, 24);
    fillOutlined(cr, frogGreen, 3);
    ellipse(cr, cx + 6, base - 20, 16, 11);
    setColor(cr, frogBelly);
    cairo_fill(cr);
    // The eyes come after the body so that their sockets overlap the top of the head.
    for (double ex : {-12.0, 14.0}) {
        ellipse(cr, cx + ex, base - 52, 10, 10);
        fillOutlined(cr, frogGreen, 2.5);
        eye(cr, cx + ex + 1, base - 53, 6.5, 0.5, 0);
    }
    cairo_move_to(cr, cx - 14, base - 34);
    cairo_curve_to(cr, cx - 4, base - 27, cx + 14, base - 27, cx + 24, base - 36);
    outlineStroke(cr, 2.5);
    for (double fx : {-10.0, 14.0}) {
        ellipse(cr, cx + fx, base - 6, 8, 4);
        fillOutlined(cr, frogGreen.darker(0.1), 2.2);
    }
}

void minefield(cairo_t* cr, double w, double h) {
    fitted(cr, w * 0.04, h * 0.12, w * 0.44, h * 0.46, 52, 40, [](cairo_t* c, double fw, double fh) { drawMine(c, fw, fh, 0); });
    fitted(cr, w * 0.52, h * 0.14, w * 0.44, h * 0.46, 52, 40, [](cairo_t* c, double fw, double fh) { drawMine(c, fw, fh, 1); });
    // The last mine gets a larger box, set lower and drawn over the other two, so it reads as the
    // nearest one.
    fitted(cr, w * 0.22, h * 0.42, w * 0.56, h * 0.54, 52, 40, [](cairo_t* c, double fw, double fh) { drawMine(c, fw, fh, 2); });
}

void defence(cairo_t* cr, double w, double h, int index) {
    // The shadow goes down before the drawing so that the piece stands on it. Walls, fence and
    // thorns keep their own design sizes and are scaled to the frame; index 5, like any other
    // unlisted value, gives the mines.
    switch (index) {
        case 0:
            groundShadow(cr, w / 2, h - 8, w * 0.4);
            fitted(cr, 6, 6, w - 12, h - 14, 172, 116, drawWoodWall);
            break;
        case 1: frogGuard(cr, w, h); break;
        case 2:
            groundShadow(cr, w / 2, h - 8, w * 0.44);
            fitted(cr, 4, 10, w - 8, h - 16, 168, 84, drawFenceFront);
            break;
        case 3:
            groundShadow(cr, w / 2, h - 10, w * 0.42);
            fitted(cr, 6, 8, w - 12, h - 16, 130, 70, drawThornsFront);
            break;
        case 4:
            groundShadow(cr, w / 2, h - 8, w * 0.4);
            fitted(cr, 6, 6, w - 12, h - 14, 190, 124, drawIronWall);
            break;
        default: minefield(cr, w, h); break;
    }
}
}  // namespace

void registerShowcase() {
    beginFamily("showcase");
    for (int gun = 0; gun < 6; ++gun) {
        frame(Sheet::Game, "Weapons" + std::to_string(gun) + ".png", 150, 110, [gun](cairo_t* cr, double w, double h) {
            // The pale glow lies under the gun to lift dark parts off the background.
            glowEllipse(cr, w / 2, h / 2, w * 0.48, h * 0.42, pal::white, 0.55);
            drawGunPicture(cr, gun, 4, 4, w - 8, h - 8);
        });
    }
    for (int index = 0; index < 6; ++index) {
        // The index is copied into the callback, so the drawing does not depend on the loop
        // variable.
        frame(Sheet::Game, "Defense" + std::to_string(index) + ".png", 130, 110,
              [index](cairo_t* cr, double w, double h) { defence(cr, w, h, index); });
    }
}

}  // namespace art

// The shop scene: its background (a plank hut with a recessed board behind the 736 × 414 list
// at x 114), the four tab icons and tab plaques, the scroll hint and the next button.
#include "ScreenShop.h"

#include "ScreenKit.h"
#include "ScreenShopIcons.h"

#include <string>

namespace art::shop {

namespace {

// Stands a row of random goods on a shelf whose top edge is `y`. Each roll shifts the ones after
// it, so adding, removing or reordering a dice call changes the rest of that shelf.
void shelf(cairo_t* cr, double x, double y, double w, uint32_t seed) {
    kit::Dice dice(seed);
    // Goods start 8 px in and must begin more than 20 px before the end. On a 96 px shelf at x 0
    // that means from 8 to below 76, so steps of 26 to 34 give two or three pieces.
    for (double px = x + 8; px < x + w - 20; px += dice.range(26, 34)) {
        double ph = dice.range(28, 44), pw = dice.range(18, 24);
        // The cast turns the roll into a kind: 0.5 * 3 = 1.5 becomes 1. Whatever is neither 0 nor
        // 1 falls to the last branch, which ignores the `ph` and `pw` already rolled.
        int kind = (int)(dice.unit() * 3);
        if (kind == 0) {
            roundedRect(cr, px, y - ph, pw, ph, 5);
            kit::fillOutlinedGradient(cr, pal::ice.lighter(0.3), hex(0x7fb8c8), 2);
            roundedRect(cr, px + 3, y - ph * 0.6, pw - 6, ph * 0.55, 3);
            setColor(cr, dice.unit() < 0.5 ? pal::red : pal::grass, 0.85);
            cairo_fill(cr);
        } else if (kind == 1) {
            roundedRect(cr, px, y - ph * 0.7, pw + 6, ph * 0.7, 2);
            kit::fillOutlinedGradient(cr, hex(0x8a9a4a), hex(0x556030), 2);
        } else {
            for (int i = 0; i < 3; ++i) {
                roundedRect(cr, px + i * 7, y - 26, 6, 26, 3);
                kit::fillOutlinedGradient(cr, pal::red.lighter(0.2), pal::red.darker(0.3), 1.5);
            }
        }
    }
    // The board goes on last, so it covers the outlined feet of the goods, which end at `y`.
    kit::woodPlanks(cr, x, y, w, 12, 3, true, 1, pal::woodDark.lighter(0.2), seed);
}

// Paints from back to front, so the order of the blocks matters. Only the wall and the two beams
// follow `w` and `h`; the board, shelves, lantern and rack sit at fixed places in the 960 × 640
// picture.
void drawBackground(cairo_t* cr, double w, double h) {
    kit::woodPlanks(cr, 0, 0, w, h, 0, false, 16, hex(0xa06e3e), 301);
    cairo_rectangle(cr, 0, 0, w, h);
    setColor(cr, pal::black, 0.12);
    cairo_fill(cr);
    // Header beam carrying the counters and the battery.
    kit::woodPlanks(cr, 0, 26, w, 84, 0, true, 2, pal::woodDark.lighter(0.25), 302);
    // This strip ends at 28 while the beam begins at 26, so the 2 px overlap keeps the wall from
    // showing between them.
    kit::woodPlanks(cr, 0, 0, w, 28, 0, true, 1, pal::woodDark.darker(0.1), 303);
    // The recessed board behind the list.
    roundedRect(cr, 100, 222, 764, 430, 18);
    // The board runs from 222 to 652, past the picture's bottom at 640, so its lower edge is cut
    // off and it seems to go on below the screen.
    kit::fillOutlinedGradient(cr, hex(0x3d2a1c), hex(0x2a1d14), 4);
    roundedRect(cr, 108, 230, 748, 420, 14);
    kit::strokeLine(cr, 3, pal::black, 0.35);
    // Shelves on the left, a lantern and a rack on the right.
    shelf(cr, 0, 320, 96, 304);
    shelf(cr, 0, 460, 96, 305);
    shelf(cr, 0, 600, 96, 306);
    // The lantern's cord starts at 110, where the header beam ends (26 + 84), and stops at the
    // lantern's top at 150.
    cairo_move_to(cr, 912, 110);
    cairo_line_to(cr, 912, 150);
    kit::strokeLine(cr, 3);
    // The glow comes before the body so that it shines from behind it.
    kit::glow(cr, 912, 180, 70, pal::yellow, 0.45);
    roundedRect(cr, 896, 150, 32, 46, 8);
    kit::fillOutlinedGradient(cr, pal::yellow.lighter(0.4), pal::orange, 3);
    roundedRect(cr, 892, 146, 40, 8, 3);
    kit::fillOutlinedGradient(cr, pal::metal, pal::metalDark, 2);
    roundedRect(cr, 892, 194, 40, 8, 3);
    kit::fillOutlinedGradient(cr, pal::metal, pal::metalDark, 2);
    // The loop height picks everything: 260 gives gun 2 and grain seed 567, 340 gives gun 0 and
    // seed 647. Each gun is centred 18 px above its board and drawn over it.
    for (double y : {260.0, 340.0}) {
        kit::woodPlanks(cr, 872, y, 80, 14, 4, true, 1, pal::woodDark, 307 + (uint32_t)y);
        icons::gunAt(cr, y < 300 ? 2 : 0, 912, y - 18, 80, 0);
    }
}

void tabPlaque(cairo_t* cr, double x, double y, double w, double h, const Rgb& color) {
    roundedRect(cr, x, y, w, h, h / 2.4);
    kit::fillOutlinedGradient(cr, color.lighter(0.25), color.darker(0.25), 3);
    roundedRect(cr, x + 8, y + 4, w - 16, h * 0.36, h / 4);
    setColor(cr, pal::white, 0.22);
    cairo_fill(cr);
}

// The selected tab: a glowing frame round the icon with a bright plaque for the caption.
void selectedTab(cairo_t* cr, double w, double h) {
    // The same frame is stroked three times, widest first. The 7 px outline leaves 2.5 px of the
    // 12 px halo showing on each side, and the 4 px yellow leaves 1.5 px of outline.
    roundedRect(cr, 6, 4, w - 12, h - 30, 20);
    kit::strokeLine(cr, 12, pal::yellow, 0.35);
    roundedRect(cr, 6, 4, w - 12, h - 30, 20);
    kit::strokeLine(cr, 7, pal::outline);
    roundedRect(cr, 6, 4, w - 12, h - 30, 20);
    kit::strokeLine(cr, 4, pal::yellow);
    kit::sparkle(cr, w - 14, 10, 10);
    kit::sparkle(cr, 16, h - 58, 7);
    // Drawn after the frame to cover its lower edge: at h 124 the frame ends at 98 and the plaque
    // spans 78 to 122.
    tabPlaque(cr, 4, h - 46, w - 8, 44, hex(0xe08a2a));
}

// `shift` slides the arrow and its caption to the right together. At w 96 the tip lies at 84, or
// at 88 with a shift of 4, so a larger shift soon runs out of picture.
void nextButton(cairo_t* cr, double w, double h, double shift) {
    double x = 4 + shift;
    polygon(cr, {{x, 22}, {x + w - 46, 22}, {x + w - 46, 6}, {x + w - 16, h / 2}, {x + w - 46, h - 6},
                 {x + w - 46, h - 22}, {x, h - 22}});
    kit::fillOutlinedGradient(cr, hex(0xb8f06a), pal::grass.darker(0.25), 4);
    kit::Lettering style;
    style.size = 26;
    style.top = pal::white;
    style.bottom = pal::paper;
    style.outline = 3;
    style.maxWidth = w - 44;
    kit::letters(cr, "NEXT", x + (w - 40) / 2, h / 2, style);
    if (shift > 0) kit::sparkle(cr, x + w - 36, 16, 9);
}

}  // namespace

void registerScene() {
    both(Sheet::Shop, "Shop_Bg.jpg", 960, 640, drawBackground);
    frame(Sheet::Shop, "Shop_TabIcons0.png", 124, 88, [](cairo_t* cr, double w, double h) { icons::weaponsTab(cr, w, h); });
    frame(Sheet::Shop, "Shop_TabIcons1.png", 124, 88, [](cairo_t* cr, double w, double h) { icons::itemsTab(cr, w, h); });
    frame(Sheet::Shop, "Shop_TabIcons2.png", 124, 88, [](cairo_t* cr, double w, double h) { icons::defencesTab(cr, w, h); });
    frame(Sheet::Shop, "Shop_TabIcons3.png", 124, 88, [](cairo_t* cr, double w, double h) { icons::bundlesTab(cr, w, h); });
    frame(Sheet::Shop, "shopTabSelected.png", 184, 124, selectedTab);
    frame(Sheet::Shop, "Shop_Images7.png", 172, 44, [](cairo_t* cr, double w, double h) {
        tabPlaque(cr, 2, 2, w - 4, h - 4, pal::woodDark.lighter(0.1));
    });
    frame(Sheet::Shop, "shopArrow.png", 64, 44, [](cairo_t* cr, double w, double h) {
        polygon(cr, {{6, 8}, {w / 2, h - 14}, {w - 6, 8}, {w - 18, 4}, {w / 2, h - 30}, {18, 4}});
        kit::fillOutlinedGradient(cr, pal::yellow.lighter(0.3), pal::orange, 3);
        polygon(cr, {{14, 22}, {w / 2, h - 4}, {w - 14, 22}, {w - 22, 18}, {w / 2, h - 18}, {22, 18}});
        kit::fillOutlinedGradient(cr, pal::yellow.lighter(0.3), pal::orange, 3);
    });
    frame(Sheet::Shop, "Shop_Next0.png", 96, 100, [](cairo_t* cr, double w, double h) { nextButton(cr, w, h, 0); });
    frame(Sheet::Shop, "Shop_Next1.png", 96, 100, [](cairo_t* cr, double w, double h) { nextButton(cr, w, h, 4); });
}

}  // namespace art::shop

/*
 * Draws the shop's icons with cairo, sized from the numbers passed in so that one painter serves
 * pictures of different sizes. The tab painters place their parts by fractions of `w` and `h` and
 * layer them from back to front. Guns and items come from the battle's own drawing calls, while
 * the shield and plank wall are built here and combined in the defences tab.
 */
#include "ScreenShopIcons.h"

#include "BattleArt.h"
#include "ScreenKit.h"

#include <cmath>

namespace art::icons {

// `h` is the full height and the width follows as 0.8 of it. The outline runs from the top point
// down the right side to the tip, then back up the left as its mirror image.
void shield(cairo_t* cr, double cx, double cy, double h) {
    double w = h * 0.8;
    cairo_move_to(cr, cx, cy - h / 2);
    cairo_curve_to(cr, cx + w * 0.3, cy - h * 0.4, cx + w * 0.5, cy - h * 0.42, cx + w / 2, cy - h * 0.42);
    cairo_curve_to(cr, cx + w / 2, cy + h * 0.1, cx + w * 0.3, cy + h * 0.35, cx, cy + h / 2);
    cairo_curve_to(cr, cx - w * 0.3, cy + h * 0.35, cx - w / 2, cy + h * 0.1, cx - w / 2, cy - h * 0.42);
    cairo_curve_to(cr, cx - w * 0.5, cy - h * 0.42, cx - w * 0.3, cy - h * 0.4, cx, cy - h / 2);
    cairo_close_path(cr);
    kit::fillOutlinedGradient(cr, hex(0x7fbfea), hex(0x2f6aa8), 3);
    cairo_move_to(cr, cx, cy - h * 0.38);
    cairo_line_to(cr, cx, cy + h * 0.38);
    cairo_move_to(cr, cx - w * 0.38, cy - h * 0.1);
    cairo_line_to(cr, cx + w * 0.38, cy - h * 0.1);
    kit::strokeLine(cr, h * 0.08, pal::yellow);
    shine(cr, cx - w * 0.2, cy - h * 0.22, h * 0.12, 0.6);
}

void plankWall(cairo_t* cr, double x, double y, double w, double h) {
    kit::woodPlanks(cr, x, y, w, h, 3, false, 4, pal::wood, 411);
    cairo_rectangle(cr, x - 2, y + h * 0.25, w + 4, h * 0.14);
    kit::fillOutlinedGradient(cr, pal::woodDark.lighter(0.2), pal::woodDark, 2);
    cairo_rectangle(cr, x - 2, y + h * 0.65, w + 4, h * 0.14);
    kit::fillOutlinedGradient(cr, pal::woodDark.lighter(0.2), pal::woodDark, 2);
}

// Moving the origin to the centre first makes the gun turn about its middle. A `len` of 80 gives a
// box of 80 × 48 from (-40, -24); the restore keeps the turn from reaching later drawing.
void gunAt(cairo_t* cr, int gun, double cx, double cy, double len, double angleDeg) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angleDeg * M_PI / 180);
    drawGunPicture(cr, gun, -len / 2, -len * 0.3, len, len * 0.6);
    cairo_restore(cr);
}

void weaponsTab(cairo_t* cr, double w, double h) {
    // A rifle above a shotgun, as on a rack.
    gunAt(cr, 2, w * 0.5, h * 0.36, w * 0.9, -8);
    gunAt(cr, 0, w * 0.5, h * 0.68, w * 0.9, 6);
}

// Item 0 is drawn second and so overlaps item 1.
void itemsTab(cairo_t* cr, double w, double h) {
    drawItemPicture(cr, 1, w * 0.66, h * 0.5, h * 0.9);
    drawItemPicture(cr, 0, w * 0.34, h * 0.52, h * 0.9);
}

void defencesTab(cairo_t* cr, double w, double h) {
    plankWall(cr, w * 0.1, h * 0.22, w * 0.5, h * 0.66);
    shield(cr, w * 0.64, h * 0.5, h * 0.86);
}

void bundlesTab(cairo_t* cr, double w, double h) {
    kit::coin(cr, w * 0.78, h * 0.68, h * 0.2);
    kit::coin(cr, w * 0.2, h * 0.72, h * 0.17);
    kit::giftBox(cr, w * 0.28, h * 0.3, w * 0.44, h * 0.62, pal::red, pal::yellow);
}

void doubleCoins(cairo_t* cr, double w, double h) {
    kit::coin(cr, w * 0.36, h * 0.56, h * 0.3);
    kit::coin(cr, w * 0.5, h * 0.44, h * 0.3);
    kit::Lettering style;
    style.size = h * 0.36;
    style.outline = 3.5;
    kit::letters(cr, "x2", w * 0.76, h * 0.72, style);
}

}  // namespace art::icons

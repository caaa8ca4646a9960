// The pictures of a shop row (736 × 155): the icon frame on the left (170 × 150 from x 15),
// the info panel to its right (551 × 140), the 130 × 80 buttons, the level bar with its pips,
// the badge, stamp and padlock, the double-coin bundle and the sheen that sweeps a button.
#include "ScreenShop.h"

#include "ScreenKit.h"
#include "ScreenShopIcons.h"

namespace art::shop {

namespace {

void iconFrame(cairo_t* cr, double w, double h, bool locked) {
    kit::woodPlanks(cr, 2, 2, w - 4, h - 4, 18, false, 4, pal::woodDark.lighter(0.2), locked ? 502 : 501);
    roundedRect(cr, 12, 12, w - 24, h - 24, 12);
    if (locked) {
        kit::fillGradient(cr, hex(0x5d6a78), hex(0x353d48));
        cairo_save(cr);
        cairo_clip_preserve(cr);
        // Each line leans right by `h`, so the hatch has to start at -h to cover the upper left
        // corner. The clip set just before keeps it inside the panel.
        for (double x = -h; x < w; x += 14) {
            cairo_move_to(cr, x, h);
            cairo_line_to(cr, x + h, 0);
        }
        kit::strokeLine(cr, 4, pal::white, 0.06);
        cairo_restore(cr);
    } else {
        // The glow's radius reaches just past the panel's corners: 102 px against about 96 at 170
        // × 150, so the shade keeps changing right to the edge.
        cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, 6, w / 2, h / 2, w * 0.6);
        cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.97, 0.85);
        cairo_pattern_add_color_stop_rgb(g, 1, pal::paperDark.r, pal::paperDark.g, pal::paperDark.b);
        cairo_set_source(cr, g);
        // Keeps the panel's path so that the outline below can follow it. The pattern can be
        // released right after, since cairo holds its own reference while it is the source.
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(g);
    }
    kit::strokeLine(cr, 3);
}

// Three layers: a wooden rim, a walnut panel 7 px further in, and a faint strip of light along the
// top. The panel's path outlives its gradient fill, so the dark line follows the same edge.
void infoPanel(cairo_t* cr, double w, double h) {
    const Rgb walnut = hex(0x5a3a22);
    roundedRect(cr, 2, 2, w - 4, h - 4, 18);
    kit::fillOutlinedGradient(cr, pal::wood.lighter(0.1), pal::woodDark, 3);
    roundedRect(cr, 9, 9, w - 18, h - 18, 13);
    kit::fillGradient(cr, walnut.lighter(0.12), walnut.darker(0.3));
    kit::strokeLine(cr, 2, pal::black, 0.4);
    roundedRect(cr, 14, 12, w - 28, 16, 8);
    setColor(cr, pal::white, 0.08);
    cairo_fill(cr);
}

void rowButton(cairo_t* cr, double w, double h, const Rgb& color) {
    kit::slabButton(cr, 2, 2, w - 4, h - 4, 16, color);
}

void levelBar(cairo_t* cr, double w, double h) {
    // The radius is half the bar's inner height, 12 px at h 28, which makes the ends fully round.
    roundedRect(cr, 2, 2, w - 4, h - 4, (h - 4) / 2);
    kit::fillOutlinedGradient(cr, hex(0x2a1d14), hex(0x47311f), 2.5);
    roundedRect(cr, 8, 5, w - 16, 5, 2.5);
    setColor(cr, pal::white, 0.1);
    cairo_fill(cr);
}

// A reached level is a star over a glow, an open one a small dark dot. Both are centred in the
// same picture size, so one can replace the other without moving.
void levelPip(cairo_t* cr, double w, double h, bool reached) {
    if (reached) {
        kit::glow(cr, w / 2, h / 2, w / 2, pal::yellow, 0.6);
        star(cr, w / 2, h / 2 + 0.5, w * 0.46, w * 0.22, 5);
        kit::fillOutlinedGradient(cr, pal::yellow.lighter(0.4), pal::orange, 1.5);
    } else {
        ellipse(cr, w / 2, h / 2, w * 0.3, h * 0.3);
        kit::fillOutlinedGradient(cr, hex(0x1e1610), hex(0x4a3a2c), 1.5);
    }
}

// A slanted band of light. At w 60 its top edge runs from 21 to 60 and its bottom edge from 0 to
// 39. The light peaks at the middle of the width and fades to nothing at the outermost corners.
void sheen(cairo_t* cr, double w, double h) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 0.75);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    polygon(cr, {{w * 0.35, 0}, {w, 0}, {w * 0.65, h}, {0, h}});
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// At 80 px the star's points reach 38 px from the centre and its notches 32, while the disc stops
// at 26, leaving a toothed rim around it.
void seal(cairo_t* cr, double w, double h) {
    const Rgb green = hex(0x3f9a2e);
    star(cr, w / 2, h / 2, w / 2 - 2, w / 2 - 8, 16);
    kit::fillOutlinedGradient(cr, green.lighter(0.35), green.darker(0.2), 2.5);
    ellipse(cr, w / 2, h / 2, w / 2 - 14, h / 2 - 14);
    kit::fillOutlinedGradient(cr, green.lighter(0.2), green.darker(0.1), 2);
    kit::checkMark(cr, w / 2 + 1, h / 2, w * 0.42, pal::white);
}

}  // namespace

void registerRows() {
    frame(Sheet::Shop, "Shop_WeaponIconBg1.png", 170, 150, [](cairo_t* cr, double w, double h) { iconFrame(cr, w, h, false); });
    frame(Sheet::Shop, "Shop_WeaponIconBg2.png", 170, 150, [](cairo_t* cr, double w, double h) { iconFrame(cr, w, h, true); });
    frame(Sheet::Shop, "Shop_WeaponBg1.png", 551, 140, infoPanel);
    // The three row buttons share one size and shape and differ only in colour, so they can stand
    // in for each other in a row.
    frame(Sheet::Shop, "Shop_WeaponBg3.png", 130, 80, [](cairo_t* cr, double w, double h) { rowButton(cr, w, h, hex(0x5aa83a)); });
    frame(Sheet::Shop, "Shop_WeaponBg5.png", 130, 80, [](cairo_t* cr, double w, double h) { rowButton(cr, w, h, hex(0x8a8a86)); });
    frame(Sheet::Shop, "Shop_WeaponUnlock1.png", 130, 80, [](cairo_t* cr, double w, double h) { rowButton(cr, w, h, hex(0xe88a24)); });
    // Ten pips are placed 26 px apart along the bar.
    frame(Sheet::Shop, "Shop_WeaponLevelBg.png", 264, 28, levelBar);
    // Ten 22 px pips at 26 px steps span 9 * 26 + 22 = 256 px, which fits the 264 px bar.
    frame(Sheet::Shop, "Shop_WeaponLevel1.png", 22, 22, [](cairo_t* cr, double w, double h) { levelPip(cr, w, h, true); });
    frame(Sheet::Shop, "Shop_WeaponLevel3.png", 22, 22, [](cairo_t* cr, double w, double h) { levelPip(cr, w, h, false); });
    frame(Sheet::Shop, "Shop_Images8.png", 56, 56, [](cairo_t* cr, double w, double h) {
        kit::glow(cr, w / 2, h / 2, w / 2, pal::yellow, 0.5);
        star(cr, w / 2, h / 2 + 1, w * 0.42, w * 0.2, 5);
        kit::fillOutlinedGradient(cr, pal::yellow.lighter(0.4), pal::orange, 2.5);
        kit::sparkle(cr, w * 0.7, h * 0.25, 7);
    });
    frame(Sheet::Shop, "Shop_Images9.png", 80, 80, seal);
    frame(Sheet::Shop, "Shop_WeaponIcons-23.png", 140, 120, icons::doubleCoins);
    frame(Sheet::Shop, "Shop_WeaponIcons18.png", 56, 64, [](cairo_t* cr, double w, double h) {
        kit::padlock(cr, w / 2, h / 2, h - 6, pal::gold);
    });
    // As tall as the 80 px buttons but narrower than their 130 px, which leaves it room to sweep
    // across.
    frame(Sheet::Shop, "buttonFlash.png", 60, 80, sheen);
}

}  // namespace art::shop

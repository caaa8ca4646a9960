// The marsh cabin the player defends: a log cabin on a plank deck raised on stilts, with a
// reed roof and a stone chimney. The wooden and iron walls are nailed over its front wall,
// so that wall spans the area those defences cover (about x 16..234, 200..340 px from the
// bottom); the gun rests on the deck's front corner at 110 px.
#include "BattleField.h"
#include "BattleShapes.h"

#include <cmath>

namespace art {

namespace {
const Rgb logLight = hex(0xc08a52);
const Rgb logDark = hex(0x9a6536);
const Rgb thatch = hex(0xd6b25e);
const Rgb thatchDark = hex(0xa98538);
const Rgb windowGlow = hex(0xffd97a);
const Rgb moss = hex(0x6f9a3a);
const Rgb brass = hex(0xd9a441);

void stilts(cairo_t* cr, double h) {
    const double xs[] = {14, 74, 134, 194, 244};
    for (double x : xs) {
        roundedRect(cr, x, h - 128, 14, 126, 4);
        fillOutlined(cr, pal::woodDark, 2.5);
    }
    // cross braces between the posts
    for (int i = 0; i < 4; ++i) {
        // Five posts leave four gaps. A brace starts and ends on the wood of its two posts: in the
        // first gap it runs from 14 + 10 = 24 to 74 + 4 = 78.
        double x0 = xs[i] + 10, x1 = xs[i + 1] + 4;
        cairo_move_to(cr, x0, h - 116);
        cairo_line_to(cr, x1, h - 40);
    }
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    setColor(cr, pal::woodDark.lighter(0.15));
    cairo_set_line_width(cr, 3.5);
    cairo_stroke(cr);
}

void mound(cairo_t* cr, double w, double h) {
    cairo_move_to(cr, 0, h - 36);
    cairo_curve_to(cr, 60, h - 52, 170, h - 44, w, h - 22);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    fillOutlined(cr, pal::mud, 2.5);
    // The grass repeats the mound's top curve and returns along a lower one, giving a strip 10 px
    // deep at the left and 8 px at the right. Change both copies of the curve together, or the two
    // edges will part.
    cairo_move_to(cr, 0, h - 36);
    cairo_curve_to(cr, 60, h - 52, 170, h - 44, w, h - 22);
    cairo_line_to(cr, w, h - 14);
    cairo_curve_to(cr, 170, h - 34, 60, h - 40, 0, h - 26);
    cairo_close_path(cr);
    fillFlatOutlined(cr, pal::grass, 2);
}

void deck(cairo_t* cr, double w, double h) {
    // the deck top is 122 px above the bottom; the gun stands on its front corner
    double top = h - 122;
    roundedRect(cr, 0, top, w - 4, 18, 3);
    fillOutlined(cr, pal::wood, 2.5);
    // The seams sit 30 px apart from 30 to 240 whatever w is. They end at top + 16, where the beam
    // drawn next, starting at top + 14, covers their lower ends.
    for (int i = 1; i < 9; ++i) {
        cairo_move_to(cr, i * 30.0, top + 2);
        cairo_line_to(cr, i * 30.0 - 3, top + 16);
    }
    setColor(cr, pal::outline, 0.45);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    roundedRect(cr, 0, top + 14, w - 4, 8, 2);
    fillOutlined(cr, pal::woodDark, 2);
}

void logWall(cairo_t* cr, double x0, double x1, double top, double bottom) {
    int logs = 10;
    double lh = (bottom - top) / logs;
    for (int i = 0; i < logs; ++i) {
        double y = top + i * lh;
        // Each log is 1 px taller than its share, so the next one overlaps it and no gap shows.
        // The cabin's 210 px wall gives 21 px per log.
        roundedRect(cr, x0, y, x1 - x0, lh + 1, lh / 2);
        fillOutlined(cr, (i % 2) ? logDark : logLight, 2);
        // a knot or two
        double kx = x0 + 30 + std::fmod(i * 53.0, x1 - x0 - 60);
        // fmod keeps the knot at least 30 px from either end: on the 220 px wall, log 4 gives 212
        // mod 160 = 52, so kx = 14 + 30 + 52 = 96. The wall must be wider than 60 px for this to
        // work.
        ellipse(cr, kx, y + lh / 2, 3.5, 2);
        setColor(cr, pal::outline, 0.4);
        cairo_fill(cr);
    }
    // round log ends at both corners
    for (int i = 0; i < logs; ++i) {
        // The ends get a pass of their own so that no log paints over them. With 21 px logs they
        // stick out about 9.5 px past the wall on each side.
        double y = top + i * lh + lh / 2;
        for (double x : {x0 + 2, x1 - 2}) {
            ellipse(cr, x, y, lh * 0.55, lh * 0.52);
            fillOutlined(cr, logLight.lighter(0.15), 2);
            ellipse(cr, x, y, lh * 0.25, lh * 0.22);
            setColor(cr, pal::outline, 0.45);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        }
    }
}

void door(cairo_t* cr, double x, double top, double bottom) {
    double w = 52;
    roundedRect(cr, x - 5, top - 5, w + 10, bottom - top + 5, 8);
    fillOutlined(cr, pal::woodDark, 2.5);
    roundedRect(cr, x, top, w, bottom - top, 6);
    fillOutlined(cr, pal::wood, 2.5);
    for (int i = 1; i < 4; ++i) {
        cairo_move_to(cr, x + i * w / 4, top + 2);
        cairo_line_to(cr, x + i * w / 4, bottom - 2);
    }
    setColor(cr, pal::outline, 0.5);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    for (double y : {top + 18, bottom - 24}) {
        roundedRect(cr, x - 2, y, w * 0.7, 7, 2);
        fillOutlined(cr, pal::metalDark, 1.8);
    }
    ellipse(cr, x + w - 10, (top + bottom) / 2, 4, 4);
    fillOutlined(cr, brass, 1.8);
}

void window(cairo_t* cr, double x, double y, double w, double h) {
    roundedRect(cr, x - 6, y - 6, w + 12, h + 12, 6);
    fillOutlined(cr, pal::woodDark, 2.5);
    roundedRect(cr, x, y, w, h, 4);
    // The outer radius reaches past the corners, so the shading runs across the whole pane: 40.6
    // px against 38.3 px from centre to corner for a 58 by 50 window.
    cairo_pattern_t* g = cairo_pattern_create_radial(x + w / 2, y + h * 0.6, 2, x + w / 2, y + h / 2, w * 0.7);
    cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.95, 0.7);
    cairo_pattern_add_color_stop_rgb(g, 1, windowGlow.r * 0.85, windowGlow.g * 0.7, windowGlow.b * 0.4);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // The context has held its own reference since cairo_set_source, so this gives up the one from
    // creation and leaves the source valid.
    cairo_pattern_destroy(g);
    outlineStroke(cr, 2);
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h / 2);
    cairo_line_to(cr, x + w, y + h / 2);
    outlineStroke(cr, 4);
    // flower box under the window
    roundedRect(cr, x - 8, y + h + 4, w + 16, 12, 3);
    fillOutlined(cr, pal::wood, 2);
    for (int i = 0; i < 5; ++i) {
        double fx = x - 2 + i * (w + 4) / 4;
        ellipse(cr, fx, y + h + 1, 5, 5);
        fillFlatOutlined(cr, i % 2 ? pal::red : pal::yellow, 1.5);
    }
}

// The roof's heights are counted from the top of the frame, while the walls, door and deck are
// placed from the bottom through h, so a new frame height shifts the walls against the roof. The
// chimney comes first so that the thatch covers its foot.
void roof(cairo_t* cr, double w) {
    // stone chimney behind the roof
    roundedRect(cr, 182, 34, 30, 70, 4);
    fillOutlined(cr, pal::stone, 2.5);
    for (int i = 0; i < 4; ++i) {
        for (int k = 0; k < 2; ++k) {
            roundedRect(cr, 185 + k * 13 + (i % 2) * 5, 40 + i * 15, 11, 11, 3);
            fillFlatOutlined(cr, pal::stone.lighter(0.15 * ((i + k) % 2)), 1.4);
        }
    }
    roundedRect(cr, 178, 28, 38, 10, 3);
    fillOutlined(cr, pal::stone.darker(0.15), 2.5);
    cloud(cr, 184, 14, 40, 16, 3, 5, hex(0xe8e4dc), 0.85, 1.5);
    // thatched roof with a wavy eave
    double peakX = 122, peakY = 18, eaveY = 146;
    cairo_move_to(cr, peakX, peakY);
    cairo_curve_to(cr, 180, 60, 230, 110, w - 2, eaveY - 6);
    for (int i = 0; i < 9; ++i) {
        // Nine scallops run from right to left and finish at x = 0, where the left slope begins.
        // With w = 254 each is 28 px wide.
        double x1 = w - 2 - (i + 1) * (w - 2) / 9;
        cairo_curve_to(cr, x1 + 20, eaveY + 10, x1 + 10, eaveY + 10, x1, eaveY - 2);
    }
    cairo_curve_to(cr, 30, 110, 70, 60, peakX, peakY);
    cairo_close_path(cr);
    fillOutlined(cr, thatch, 3);
    // straw strokes
    for (int row = 0; row < 4; ++row) {
        double t = 0.3 + row * 0.18;
        double y = peakY + (eaveY - peakY) * t;
        // Rows widen in proportion to their depth below the peak, which roughly follows the
        // slopes. The second row has t = 0.48, so it starts about 61 px below the peak.
        double half = (w / 2) * t * 1.05;
        for (int i = 0; i < 10; ++i) {
            double x = peakX - half + i * (2 * half) / 9;
            cairo_move_to(cr, x, y);
            // Straw leans outward by 6 percent of its distance from the peak line: 50 px out gives
            // 3 px.
            cairo_line_to(cr, x + (x - peakX) * 0.06, y + 16);
        }
    }
    setColor(cr, thatchDark);
    cairo_set_line_width(cr, 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // ridge cap and moss
    ellipse(cr, peakX, peakY + 4, 14, 8);
    fillOutlined(cr, thatchDark, 2.5);
    ellipse(cr, 70, 98, 16, 6);
    setColor(cr, moss, 0.8);
    cairo_fill(cr);
    ellipse(cr, 190, 118, 12, 5);
    setColor(cr, moss, 0.8);
    cairo_fill(cr);
}

void lantern(cairo_t* cr, double x, double y) {
    cairo_move_to(cr, x, y - 14);
    cairo_line_to(cr, x, y - 4);
    outlineStroke(cr, 2);
    glow(cr, x, y + 8, 22, windowGlow, 0.5);
    roundedRect(cr, x - 7, y - 4, 14, 22, 4);
    fillOutlined(cr, windowGlow, 2);
    roundedRect(cr, x - 9, y - 6, 18, 5, 2);
    fillOutlined(cr, pal::metalDark, 1.8);
    roundedRect(cr, x - 9, y + 16, 18, 5, 2);
    fillOutlined(cr, pal::metalDark, 1.8);
}

void gramophone(cairo_t* cr, double x, double deckTop) {
    // a little music box on a crate: the battle's music notes rise from its horn
    roundedRect(cr, x - 22, deckTop - 26, 44, 26, 3);
    fillOutlined(cr, pal::woodDark.lighter(0.2), 2.2);
    cairo_move_to(cr, x - 20, deckTop - 13);
    cairo_line_to(cr, x + 20, deckTop - 13);
    setColor(cr, pal::outline, 0.5);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    roundedRect(cr, x - 14, deckTop - 40, 28, 15, 3);
    fillOutlined(cr, pal::red, 2);
    cairo_move_to(cr, x - 2, deckTop - 40);
    // The horn is 6 px wide where it leaves the box and flares up and to the right into its mouth.
    cairo_curve_to(cr, x - 2, deckTop - 56, x + 4, deckTop - 62, x + 8, deckTop - 70);
    cairo_line_to(cr, x + 26, deckTop - 62);
    cairo_curve_to(cr, x + 14, deckTop - 56, x + 6, deckTop - 50, x + 4, deckTop - 40);
    cairo_close_path(cr);
    fillOutlined(cr, brass, 2);
}
}  // namespace

// Painted from back to front, so the order matters: the roof lies over the wall, the deck over the
// wall's foot, and the gramophone and barrel stand in front of the deck. The mound, deck and eaves
// stretch with w, but the posts, wall, door and window have fixed x positions, so a narrower frame
// would cut into them.
void drawHouse(cairo_t* cr, double w, double h) {
    mound(cr, w, h);
    stilts(cr, h);
    // cabin wall from 120 to 330 px above the bottom
    double wallTop = h - 330, wallBottom = h - 120;
    // The wall reaches 2 px below the deck's top edge at h - 122, so no gap shows once the deck is
    // painted over it.
    logWall(cr, 14, 234, wallTop, wallBottom);
    door(cr, 26, h - 262, wallBottom);
    window(cr, 146, h - 262, 58, 50);
    roof(cr, w);
    lantern(cr, 244, h - 308);
    deck(cr, w, h);
    gramophone(cr, 104, h - 122);
    // rope coil and a barrel at the deck's end
    roundedRect(cr, 214, h - 158, 30, 36, 8);
    fillOutlined(cr, pal::woodDark.lighter(0.1), 2.2);
    for (double y : {h - 150, h - 132}) {
        roundedRect(cr, 212, y, 34, 5, 2);
        fillOutlined(cr, pal::metalDark, 1.5);
    }
}

}  // namespace art

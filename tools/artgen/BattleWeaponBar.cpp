// The weapon bar (gun icons on the left), the item bar (top right), the big-bomb button and
// the magazine display under the house bar. Icons are drawn at 1.5 × on rows 100 px (guns)
// and 110 px (items) apart, so they stay within 60 px here.
#include "Art.h"
#include "BattleArt.h"
#include "BattleShapes.h"

#include <cmath>
#include <string>

namespace art {

namespace {
const Rgb slotDark = hex(0x5a3b22);
const Rgb selectedGlow = hex(0xffe680);
const Rgb shellRed = hex(0xc8382a);
const Rgb brass = hex(0xd9a441);
const Rgb copper = hex(0xc8703a);
// Base grey of the spent magazine icons; their other parts use darker or lighter shades of it so
// that the pieces stay distinct without colour.
const Rgb ghost = hex(0x6b6f78);
const Rgb fuelOrange = hex(0xff8a1c);

// The icon slot: a dark wooden tile, or a gold one with a glow when selected.
void slot(cairo_t* cr, double w, double h, bool selected) {
    // The glow goes first and the tile covers its middle. In a 60 px frame its radius is 37.2,
    // more than the half width of 30, so some of it shows around the rim.
    if (selected) glow(cr, w / 2, h / 2, w * 0.62, selectedGlow, 0.9);
    // The selected tile is also larger: 54 px against 50 in a 60 px frame.
    double inset = selected ? 3 : 5;
    roundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, 11);
    fillOutlined(cr, selected ? pal::gold : pal::woodDark, 3);
    // The inner panel sits 4 px inside the tile, which leaves a rim in the tile's own colour. Both
    // branches below fill this same path.
    roundedRect(cr, inset + 4, inset + 4, w - 2 * inset - 8, h - 2 * inset - 8, 8);
    if (selected) {
        // Beyond the outer circle cairo repeats the last colour of a gradient, so the panel's
        // corners stay gold.
        cairo_pattern_t* g = cairo_pattern_create_radial(w / 2, h / 2, 2, w / 2, h / 2, w / 2);
        cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.98, 0.85);
        cairo_pattern_add_color_stop_rgb(g, 1, 1, 0.85, 0.45);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    } else {
        setColor(cr, slotDark);
        cairo_fill(cr);
    }
}

void gunIcon(cairo_t* cr, double w, double h, int gun, bool selected) {
    slot(cr, w, h, selected);
    // The slot must be painted first, as it is opaque in the middle; the gun then gets a 48 × 44
    // box in a 60 px frame.
    drawGunPicture(cr, gun, 6, 8, w - 12, h - 16);
}

void itemIcon(cairo_t* cr, double w, double h, int item, bool selected) {
    slot(cr, w, h, selected);
    drawItemPicture(cr, item, w / 2, h / 2 + 1, w * 0.66);
}

void infinity(cairo_t* cr, double w, double h) {
    double cx = w / 2, cy = h / 2, rx = w * 0.22, ry = h * 0.3;
    // Four curves from the centre and back to it make the two loops. The control points lie at 1.3
    // ry, but such a curve peaks at three quarters of that, about 0.975 ry. Stroking consumes the
    // path, hence one call per layer.
    auto path = [&] {
        cairo_move_to(cr, cx, cy);
        cairo_curve_to(cr, cx + rx * 0.5, cy - ry * 1.3, cx + rx * 2, cy - ry * 1.3, cx + rx * 2, cy);
        cairo_curve_to(cr, cx + rx * 2, cy + ry * 1.3, cx + rx * 0.5, cy + ry * 1.3, cx, cy);
        cairo_curve_to(cr, cx - rx * 0.5, cy - ry * 1.3, cx - rx * 2, cy - ry * 1.3, cx - rx * 2, cy);
        cairo_curve_to(cr, cx - rx * 2, cy + ry * 1.3, cx - rx * 0.5, cy + ry * 1.3, cx, cy);
    };
    path();
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 9);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    path();
    setColor(cr, pal::gold);
    // Half the width of the dark stroke, so 2.25 px of outline remain on each side of the gold.
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
    path();
    setColor(cr, pal::white, 0.5);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void bigBombButton(cairo_t* cr, double w, double h) {
    // In the 80 × 76 frame r is 35. The 3 px margin leaves room for the dark disc, which is
    // shifted down by 3 and just touches the bottom edge.
    double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 3;
    ellipse(cr, cx, cy + 3, r, r);
    setColor(cr, pal::red.darker(0.45));
    cairo_fill(cr);
    ellipse(cr, cx, cy, r, r);
    fillOutlined(cr, pal::red, 3);
    ellipse(cr, cx, cy, r * 0.82, r * 0.82);
    setColor(cr, pal::red.darker(0.2));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Picture 8 comes after the eight that the item bar uses, 0 to 7.
    drawItemPicture(cr, 8, cx, cy + 2, r * 1.5);
    // The gloss is painted last so that it lies over the bomb as well as the button.
    ellipse(cr, cx, cy - r * 0.55, r * 0.55, r * 0.22);
    setColor(cr, pal::white, 0.3);
    cairo_fill(cr);
}

void sunburst(cairo_t* cr, double w, double h) {
    double cx = w / 2, cy = h / 2, r = w / 2;
    cairo_save(cr);
    // Twelve rays 30 degrees apart, each 0.24 radians or nearly 14 degrees wide, which leaves gaps
    // of about 16. They collect in one path so that a single gradient fills them all.
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + r * std::cos(a - 0.12), cy + r * std::sin(a - 0.12));
        cairo_line_to(cr, cx + r * std::cos(a + 0.12), cy + r * std::sin(a + 0.12));
        cairo_close_path(cr);
    }
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 0.8, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 0.85, 0.3, 0.6);
    // The rays reach zero alpha at r, so their straight outer ends do not show.
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.7, 0.2, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    // The round glow covers the point where the rays meet.
    glow(cr, cx, cy, r * 0.7, selectedGlow, 0.8);
}

// Magazine icons: shells, rounds and arrows standing upright; the spent ones are grey ghosts.
void shellIcon(cairo_t* cr, double w, double h, bool full) {
    // Full and spent differ in colour alone; the shape is the same, so swapping one for the other
    // causes no shift.
    Rgb body = full ? shellRed : ghost, base = full ? brass : ghost.darker(0.2);
    roundedRect(cr, 1.5, 1.5, w - 3, h * 0.72, 3);
    fillOutlined(cr, body, 1.5);
    // The base starts at 0.68 h, above the lower end of the body, and so hides the body's rounded
    // bottom corners.
    roundedRect(cr, 1, h * 0.68, w - 2, h * 0.3, 1.5);
    fillOutlined(cr, base, 1.5);
}

void roundIcon(cairo_t* cr, double w, double h, bool full) {
    Rgb tip = full ? copper : ghost, body = full ? brass : ghost.darker(0.15);
    roundedRect(cr, 1, h * 0.38, w - 2, h * 0.6, 1.5);
    fillOutlined(cr, body, 1.3);
    cairo_move_to(cr, 1, h * 0.4);
    // The second control point coincides with the end point, and the next curve mirrors this one,
    // so the two sides meet in a tip at the top centre.
    cairo_curve_to(cr, 1, h * 0.1, w / 2, 1, w / 2, 1);
    cairo_curve_to(cr, w / 2, 1, w - 1, h * 0.1, w - 1, h * 0.4);
    cairo_close_path(cr);
    fillOutlined(cr, tip, 1.3);
}

void arrowIcon(cairo_t* cr, double w, double h, bool full) {
    Rgb shaft = full ? pal::wood : ghost, feather = full ? hex(0xe0453a) : ghost.darker(0.15);
    Rgb head = full ? pal::metal : ghost.lighter(0.1);
    double cx = w / 2;
    roundedRect(cr, cx - 1.5, h * 0.22, 3, h * 0.62, 1.5);
    fillFlatOutlined(cr, shaft, 1.2);
    // The fourth point is a notch in the back of the head, placed at 0.22 h where the shaft
    // begins, so the two parts join without a gap.
    polygon(cr, {{cx - 5, h * 0.28}, {cx, 1}, {cx + 5, h * 0.28}, {cx, h * 0.22}});
    fillFlatOutlined(cr, head, 1.3);
    // The two feathers mirror each other around cx and leave 2 px between them for the shaft. They
    // reach 6 px to each side, which fits the 14 px frame.
    polygon(cr, {{cx - 1, h * 0.72}, {cx - 6, h * 0.78}, {cx - 6, h - 1}, {cx - 1, h * 0.92}});
    fillFlatOutlined(cr, feather, 1.2);
    polygon(cr, {{cx + 1, h * 0.72}, {cx + 6, h * 0.78}, {cx + 6, h - 1}, {cx + 1, h * 0.92}});
    fillFlatOutlined(cr, feather, 1.2);
}

void fuelGauge(cairo_t* cr, double w, double h, bool fill) {
    // The empty gauge is the metal frame with a dark recess. The recess and the fuel use the same
    // 4 px inset and corner radius, so the two pictures line up when laid over each other.
    if (!fill) {
        roundedRect(cr, 1.5, 1.5, w - 3, h - 3, (h - 3) / 2);
        fillOutlined(cr, pal::metalDark, 3);
        roundedRect(cr, 4, 4, w - 8, h - 8, (h - 8) / 2);
        setColor(cr, hex(0x22252b));
        cairo_fill(cr);
        return;
    }
    // the fuel, scaled towards its right end as it empties
    roundedRect(cr, 4, 4, w - 8, h - 8, (h - 8) / 2);
    // The gradient runs from top to bottom, so squeezing the bar sideways does not change its
    // colours.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 4, 0, h - 4);
    Rgb top = pal::yellow, bottom = fuelOrange.darker(0.15);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 0.5, fuelOrange.r, fuelOrange.g, fuelOrange.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_rectangle(cr, 8, 6, w - 16, 3);
    setColor(cr, pal::white, 0.5);
    cairo_fill(cr);
}
}  // namespace

void registerWeaponBar() {
    beginFamily("weapon-bar");
    // State 0 is the normal icon (N) and 1 the selected one (S). File names count from 1, while
    // the drawing code counts from 0.
    for (int state = 0; state < 2; ++state) {
        for (int gun = 0; gun < 6; ++gun) {
            std::string name = std::string("WeaponIcons") + (state ? "S" : "N") + std::to_string(gun + 1) + ".png";
            frame(Sheet::Game, name, 60, 60, [gun, state](cairo_t* cr, double w, double h) {
                gunIcon(cr, w, h, gun, state == 1);
            });
        }
    }
    // The function already has the signature of a frame callback, so it needs no lambda.
    frame(Sheet::Game, "unlimited.png", 52, 28, infinity);
    for (int state = 0; state < 2; ++state) {
        for (int item = 0; item < 8; ++item) {
            std::string name = std::string("PropIcon") + (state ? "S" : "N") + std::to_string(item + 1) + ".png";
            frame(Sheet::Game, name, 60, 60, [item, state](cairo_t* cr, double w, double h) {
                itemIcon(cr, w, h, item, state == 1);
            });
        }
    }
    frame(Sheet::Game, "bigbang.png", 80, 76, bigBombButton);
    frame(Sheet::Game, "bigBang_shader.png", 112, 112, sunburst);

    beginFamily("magazine");
    // 1/2 arrow empty/full (16 px apart), 3/4 round (10 px apart), 5/6 shell (14 px apart)
    frame(Sheet::Game, "WeaponShells1.png", 14, 34, [](cairo_t* cr, double w, double h) { arrowIcon(cr, w, h, false); });
    frame(Sheet::Game, "WeaponShells2.png", 14, 34, [](cairo_t* cr, double w, double h) { arrowIcon(cr, w, h, true); });
    frame(Sheet::Game, "WeaponShells3.png", 9, 22, [](cairo_t* cr, double w, double h) { roundIcon(cr, w, h, false); });
    frame(Sheet::Game, "WeaponShells4.png", 9, 22, [](cairo_t* cr, double w, double h) { roundIcon(cr, w, h, true); });
    frame(Sheet::Game, "WeaponShells5.png", 12, 26, [](cairo_t* cr, double w, double h) { shellIcon(cr, w, h, false); });
    frame(Sheet::Game, "WeaponShells6.png", 12, 26, [](cairo_t* cr, double w, double h) { shellIcon(cr, w, h, true); });
    // Both gauge pictures must keep the same size, or the fuel would no longer match the recess.
    frame(Sheet::Game, "bg.png", 300, 24, [](cairo_t* cr, double w, double h) { fuelGauge(cr, w, h, false); });
    frame(Sheet::Game, "bg1.png", 300, 24, [](cairo_t* cr, double w, double h) { fuelGauge(cr, w, h, true); });
}

}  // namespace art

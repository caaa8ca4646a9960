// The tips popup's name plates: "W", "P" or "D" and the item's number, each carrying the name
// of the weapon, battle item or defence next to a small emblem of its kind.
#include "ScreenPopups.h"

#include "ScreenKit.h"

#include <cmath>
#include <string>
#include <vector>

namespace art::popups {

namespace {

// The kind selects both the emblem's symbol and the plate's colour. A new value needs a case in
// emblem and a colour in namePlate, whose last branch takes everything that is not Weapon or Item.
enum class Kind { Weapon, Item, Defence };

void emblem(cairo_t* cr, double cx, double cy, double r, Kind kind) {
    ellipse(cr, cx, cy, r, r);
    kit::fillOutlinedGradient(cr, pal::paper.lighter(0.4), pal::paperDark, 2.5);
    switch (kind) {
        case Kind::Weapon:  // a crosshair
            ellipse(cr, cx, cy, r * 0.55, r * 0.55);
            kit::strokeLine(cr, 3, pal::red);
            // Four separate ticks are gathered into one path and stroked together. With r = 24
            // they run from 6 to 19.2 px, crossing the ring at 13.2 and leaving the middle open.
            for (int i = 0; i < 4; ++i) {
                double a = i * M_PI / 2;
                cairo_move_to(cr, cx + std::cos(a) * r * 0.25, cy + std::sin(a) * r * 0.25);
                cairo_line_to(cr, cx + std::cos(a) * r * 0.8, cy + std::sin(a) * r * 0.8);
            }
            kit::strokeLine(cr, 3, pal::red);
            break;
        case Kind::Item:
            star(cr, cx, cy, r * 0.7, r * 0.32, 5);
            kit::fillOutlinedGradient(cr, pal::yellow, pal::orange, 2);
            break;
        case Kind::Defence:  // a shield
            cairo_move_to(cr, cx, cy - r * 0.7);
            cairo_line_to(cr, cx + r * 0.6, cy - r * 0.45);
            // The right side runs down to the tip, and the next curve mirrors it back up with its
            // control points in reverse order. Closing the path adds the upper left edge.
            cairo_curve_to(cr, cx + r * 0.6, cy + r * 0.2, cx + r * 0.3, cy + r * 0.55, cx, cy + r * 0.75);
            cairo_curve_to(cr, cx - r * 0.3, cy + r * 0.55, cx - r * 0.6, cy + r * 0.2, cx - r * 0.6, cy - r * 0.45);
            cairo_close_path(cr);
            kit::fillOutlinedGradient(cr, hex(0x6fb0e0), hex(0x2f6aa8), 2);
            break;
    }
}

void namePlate(cairo_t* cr, double w, double h, const std::string& name, Kind kind) {
    Rgb plate = kind == Kind::Weapon ? hex(0xd9702c) : kind == Kind::Item ? hex(0x3f7fd0) : hex(0x4f9a3a);
    roundedRect(cr, 20, 12, w - 24, h - 24, 14);
    kit::fillOutlinedGradient(cr, plate.lighter(0.3), plate.darker(0.2), 3.5);
    roundedRect(cr, 28, 16, w - 40, (h - 24) * 0.36, 10);
    setColor(cr, pal::white, 0.22);
    cairo_fill(cr);
    // The emblem comes after the plate because it covers the plate's left end: it spans x 4 to 52,
    // while the plate starts at 20.
    emblem(cr, 28, h / 2, 24, kind);
    kit::Lettering style;
    style.size = 30;
    style.top = pal::white;
    style.bottom = pal::paper;
    style.outline = 3;
    // At w = 250 the name is centred on x 153 and limited to 174 px, so it stays between 66 and
    // 240, clear of the emblem.
    style.maxWidth = w - 76;
    kit::letters(cr, name, (w + 56) / 2, h / 2, style);
}

// The position in the list, counted from 0, becomes the file number, so reordering names changes
// which picture shows which item. The name is copied into the lambda because the callers pass
// temporary lists.
void plates(const std::string& letter, const std::vector<std::string>& names, Kind kind) {
    for (size_t i = 0; i < names.size(); ++i)
        frame(Sheet::Stage, letter + std::to_string(i) + ".png", 250, 80,
              [name = names[i], kind](cairo_t* cr, double w, double h) { namePlate(cr, w, h, name, kind); });
}

}  // namespace

void registerNamePlates() {
    plates("W", {"SHOTGUN", "SUBMACHINE GUN", "RIFLE", "FLAMETHROWER", "BOW", "MACHINE GUN"}, Kind::Weapon);
    plates("P", {"GRENADE", "FIRE BOMB", "FREEZER", "OIL BARREL", "LIGHTNING", "ACID RAIN", "ROAD BLOCK",
                 "GAS CLOUD", "BIG BOMB"},
           Kind::Item);
    plates("D", {"WOODEN WALL", "FROG GUARD", "FENCE", "THORNS", "IRON WALL", "MINEFIELD"}, Kind::Defence);
}

}  // namespace art::popups

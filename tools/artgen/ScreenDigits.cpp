// The two digit maps for character-map labels: "numbers5.png" (25 × 41 cells, counters and
// prices, white so a yellow tint turns them yellow) and "numbers.png" (42 × 56 cells, the
// damage numbers). Cells hold "0" to "9" in order, each centred in its cell.
#include "ScreenDigits.h"

#include "ScreenKit.h"

#include <string>

namespace art::digits {

namespace {

void digitRow(cairo_t* cr, double cellW, double cellH, double centreY, const kit::Lettering& style) {
    for (int d = 0; d < 10; ++d) {
        // Clip each digit to its own cell so a wide outline never bleeds into the next one.
        cairo_save(cr);
        cairo_rectangle(cr, d * cellW, 0, cellW, cellH);
        cairo_clip(cr);
        kit::letters(cr, std::to_string(d), d * cellW + cellW / 2, centreY, style);
        cairo_restore(cr);
    }
}

}  // namespace

void registerDigits() {
    both(Sheet::Game, "numbers5.png", 250, 41, [](cairo_t* cr, double, double h) {
        kit::Lettering style;
        style.size = 36;
        style.top = pal::white;
        style.bottom = hex(0xe8e8e8);
        style.outline = 2.5;
        style.shadow = false;
        style.maxWidth = 24;
        digitRow(cr, 25, h, h / 2, style);
    });
    both(Sheet::Game, "numbers.png", 420, 56, [](cairo_t* cr, double, double h) {
        kit::Lettering style;
        style.size = 50;
        style.top = pal::yellow.lighter(0.3);
        style.bottom = pal::orange;
        style.outline = 4;
        style.maxWidth = 41;
        digitRow(cr, 42, h, h / 2 - 2, style);
    });
}

}  // namespace art::digits

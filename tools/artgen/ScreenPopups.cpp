// The pre-battle popups: the board of the battery and tips popups, the selection board with
// its titles, lock and stamp, the battery pictures, the close button and the board button.
#include "ScreenPopups.h"

#include "ScreenKit.h"

namespace art::popups {

namespace {

void titleRibbon(cairo_t* cr, double w, double h, const std::string& word, const Rgb& color) {
    kit::ribbon(cr, w / 2, h * 0.42, w - 64, h * 0.6, color);
    kit::Lettering style;
    style.size = 30;
    style.top = pal::white;
    style.bottom = pal::paper;
    style.outline = 3.5;
    style.maxWidth = w - 80;
    kit::letters(cr, word, w / 2, h * 0.42 - 2, style);
}

// A banner with a battery: empty and red for no energy, full and green otherwise.
void energyPlate(cairo_t* cr, double w, double h, bool empty) {
    Rgb plate = empty ? hex(0xd0483a) : hex(0x4f9a3a);
    roundedRect(cr, 4, 10, w - 8, h - 20, 18);
    kit::fillOutlinedGradient(cr, plate.lighter(0.3), plate.darker(0.2), 3.5);
    roundedRect(cr, 10, 14, w - 20, (h - 20) * 0.38, 12);
    setColor(cr, pal::white, 0.22);
    cairo_fill(cr);
    kit::battery(cr, 40, h / 2, 34, h - 16, empty ? 0.0 : 1.0, pal::grass);
    if (empty) kit::crossMark(cr, 54, h - 22, 16, pal::red.lighter(0.2));
    kit::Lettering style;
    style.size = 34;
    style.top = pal::white;
    style.bottom = empty ? hex(0xffd9c8) : hex(0xe6ffc8);
    style.outline = 3.5;
    style.maxWidth = w - 92;
    kit::letters(cr, empty ? "LOW POWER" : "ENERGY", (w + 64) / 2, h / 2, style);
}

void boardButton(cairo_t* cr, double w, double h) {
    kit::slabButton(cr, 2, 2, w - 4, h - 4, 16, hex(0x5aa83a));
    kit::sparkle(cr, w - 16, 12, 6, 0.8);
}

void closeButton(cairo_t* cr, double w, double h) {
    kit::roundButton(cr, w / 2, h / 2 - 1, w / 2 - 4, pal::red);
    kit::crossMark(cr, w / 2, h / 2 - 1, w * 0.32, pal::white);
}

void selectionStamp(cairo_t* cr, double w, double h) {
    const Rgb ink = hex(0x3f9a2e);
    ellipse(cr, w / 2, h / 2, w / 2 - 3, h / 2 - 3);
    setColor(cr, pal::white, 0.85);
    cairo_fill_preserve(cr);
    kit::strokeLine(cr, 5, ink);
    ellipse(cr, w / 2, h / 2, w / 2 - 10, h / 2 - 10);
    kit::strokeLine(cr, 2, ink);
    kit::checkMark(cr, w / 2 + 2, h / 2, w * 0.5, ink.lighter(0.2));
}

}  // namespace

void registerBoards() {
    // The battery and tips board: its contents lie within x 100..519, y 75..320 from its
    // lower left, with the close button on the top right corner.
    frame(Sheet::Stage, "TutorialBg.png", 540, 340, [](cairo_t* cr, double w, double h) {
        kit::woodFrame(cr, 2, 2, w - 4, h - 4, 18, 26, 61);
        kit::nails(cr, 2, 2, w - 4, h - 4, 10, 3.5);
    });
    // The selection board: contents within x 72..655, y 50..423, title near the top.
    frame(Sheet::Stage, "selectBg.png", 680, 450, [](cairo_t* cr, double w, double h) {
        kit::woodFrame(cr, 2, 2, w - 4, h - 4, 20, 28, 62);
        kit::nails(cr, 2, 2, w - 4, h - 4, 10, 3.5);
        roundedRect(cr, 34, 46, w - 68, 64, 14);
        setColor(cr, pal::paperDark, 0.35);
        cairo_fill(cr);
    });
    frame(Sheet::Stage, "weaponTiltle.png", 230, 70, [](cairo_t* cr, double w, double h) {
        titleRibbon(cr, w, h, "WEAPONS", pal::red);
    });
    frame(Sheet::Stage, "propTiltle.png", 230, 70, [](cairo_t* cr, double w, double h) {
        titleRibbon(cr, w, h, "ITEMS", hex(0x3f7fd0));
    });
    frame(Sheet::Stage, "unLocked.png", 44, 52, [](cairo_t* cr, double w, double h) {
        kit::padlock(cr, w / 2, h / 2, h - 4, pal::metal);
    });
    frame(Sheet::Stage, "selected.png", 76, 76, selectionStamp);
    frame(Sheet::Stage, "pauseButtom.png", 100, 72, boardButton);
    frame(Sheet::Stage, "BuyCoins_Icons6.png", 64, 64, closeButton);
    frame(Sheet::Stage, "Shop_Battery.png", 100, 124, [](cairo_t* cr, double w, double h) {
        kit::glow(cr, w / 2, h / 2, w / 2, pal::yellow, 0.35);
        kit::battery(cr, w / 2, h / 2, w * 0.62, h - 10, 1.0, pal::grass);
    });
    frame(Sheet::Stage, "LowPowewr.png", 250, 80, [](cairo_t* cr, double w, double h) { energyPlate(cr, w, h, true); });
    frame(Sheet::Stage, "Power.png", 250, 80, [](cairo_t* cr, double w, double h) { energyPlate(cr, w, h, false); });
}

}  // namespace art::popups

// The title page's sprites: the start sign, the logo, the eyes in the thicket and the three
// animated decorations (crocodile, mosquito, dragonfly).
#include "ScreenTitle.h"

#include "ScreenCritters.h"
#include "ScreenScenery.h"

namespace art::title {

namespace {

// The start sign is shown turned 90° clockwise with its top-centre on the post, so it is
// drawn in the screen's orientation: x runs left from the hinge (0, 0), y down.
void drawStartSign(cairo_t* cr, double w, double) {
    cairo_matrix_t toPicture = {0, -1, 1, 0, w / 2, 0};
    cairo_transform(cr, &toPicture);
    for (double y : {-30.0, 30.0}) {
        roundedRect(cr, -34, y - 6, 36, 12, 4);
        kit::fillOutlinedGradient(cr, pal::metal.lighter(0.4), pal::metalDark, 2);
    }
    kit::woodPlanks(cr, -196, -46, 170, 92, 14, true, 2, pal::wood, 5);
    kit::nails(cr, -196, -46, 170, 92, 10, 3.5);
    for (double y : {-30.0, 30.0}) {
        ellipse(cr, -22, y, 3, 3);
        kit::fillOutlinedGradient(cr, pal::metal.lighter(0.5), pal::metalDark, 1);
    }
    polygon(cr, {{-178, -20}, {-178, 20}, {-148, 0}});
    kit::fillOutlinedGradient(cr, pal::yellow, pal::orange, 3);
    kit::Lettering style;
    style.size = 50;
    style.top = hex(0xc8f06a);
    style.bottom = pal::grass.darker(0.2);
    style.maxWidth = 110;
    kit::letters(cr, "PLAY", -90, 0, style);
}

void drawLogo(cairo_t* cr, double w, double h) {
    // A wooden badge behind the words, with reeds growing at its side.
    scenery::reeds(cr, 18, h - 8, 90, 5, 61);
    cairo_move_to(cr, 14, 30);
    cairo_curve_to(cr, 60, 16, 156, 16, 202, 30);
    cairo_line_to(cr, 208, 130);
    cairo_curve_to(cr, 150, 146, 66, 146, 8, 130);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    kit::woodPlanks(cr, 0, 10, w, 140, 0, true, 3, pal::wood, 8);
    cairo_restore(cr);
    kit::strokeLine(cr, 4);
    kit::nails(cr, 14, 26, 188, 108, 8, 3.5);
    kit::Lettering top;
    top.size = 52;
    top.top = hex(0xd4f57a);
    top.bottom = hex(0x4e9a2a);
    top.outline = 5;
    top.maxWidth = 186;
    kit::letters(cr, "MARSH", w / 2, 56, top);
    kit::Lettering bottom = top;
    bottom.size = 58;
    bottom.top = pal::yellow.lighter(0.3);
    bottom.bottom = pal::orange;
    kit::letters(cr, "GUARD", w / 2, 108, bottom);
    kit::sparkle(cr, 192, 30, 12);
}

}  // namespace

void registerSprites() {
    frame(Sheet::Game, "2.png", 100, 200, drawStartSign);
    frame(Sheet::Game, "pageLabel.png", 216, 160, drawLogo);
    frame(Sheet::Game, "3.png", 64, 40, [](cairo_t* cr, double w, double h) {
        critters::peekingEyes(cr, w / 2, h / 2, 50, 0);
    });
    frame(Sheet::Game, "5.png", 160, 90, [](cairo_t* cr, double, double) {
        scenery::ripple(cr, 70, 64, 70, 0.5);
        critters::crocodileHead(cr, 84, 62, 140);
    });
    frame(Sheet::Game, "6.png", 110, 90, [](cairo_t* cr, double, double) {
        critters::mosquito(cr, 57, 42, 104);
    });
    frame(Sheet::Game, "1.png", 90, 80, [](cairo_t* cr, double, double) {
        critters::dragonfly(cr, 45, 34, 90);
    });
}

}  // namespace art::title

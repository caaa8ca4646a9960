// The loading scene's intro comic (shown at 10/7 to fill the screen): a quiet night at the
// house, something stirring in the water, the alarmed guard, and the call to guard the house.
// The gutter across y 318..354 stays clear for the loading bar drawn over it.
#include "ScreenTitle.h"

#include "ScreenCritters.h"
#include "ScreenScenery.h"

#include <cmath>
#include <string>

namespace art::title {

namespace sc = scenery;

namespace {

// Draws a comic page of four panels as one picture, which registerComic sets up. A Panel is a
// rectangle in picture coordinates; the scene functions place their artwork by offsets from its
// corner and work between beginPanel, which clips to the rectangle, and endPanel, which lifts the
// clip and strokes the border. Drawing order is depth order, with the caption, bubble or lettering
// last. Cairo's current path is shared between the steps, so a leftover path has to be dropped
// before the next shape.
struct Panel {
    double x, y, w, h;
};

void beginPanel(cairo_t* cr, const Panel& p) {
    cairo_save(cr);
    cairo_rectangle(cr, p.x, p.y, p.w, p.h);
    cairo_clip(cr);
}

void endPanel(cairo_t* cr, const Panel& p) {
    // The clip has to go before the border is stroked: the line is 4 wide and centred on the edge,
    // so its outer 2 units would be cut off.
    cairo_restore(cr);
    cairo_rectangle(cr, p.x, p.y, p.w, p.h);
    kit::strokeLine(cr, 4, pal::black);
}

void captionBox(cairo_t* cr, double x, double y, double w, double h, const std::string& line1,
                const std::string& line2) {
    cairo_rectangle(cr, x, y, w, h);
    setColor(cr, hex(0xffe98a));
    cairo_fill_preserve(cr);
    kit::strokeLine(cr, 2.5, pal::black);
    double size = 13;
    text(cr, line1, x + w / 2, y + h * (line2.empty() ? 0.5 : 0.32), size, pal::black, pal::black, 0);
    if (!line2.empty()) text(cr, line2, x + w / 2, y + h * 0.7, size, pal::black, pal::black, 0);
}

void speechBubble(cairo_t* cr, double cx, double cy, double w, double h, double tipX, double tipY,
                  const std::string& words) {
    ellipse(cr, cx, cy, w / 2, h / 2);
    cairo_move_to(cr, cx - w * 0.12, cy + h * 0.3);
    cairo_line_to(cr, tipX, tipY);
    cairo_line_to(cr, cx + w * 0.1, cy + h * 0.38);
    cairo_close_path(cr);
    setColor(cr, pal::white);
    cairo_fill_preserve(cr);
    kit::strokeLine(cr, 2.5, pal::black);
    // Paints over the tail lines that run inside the bubble. Both radii are 1.5 smaller while the
    // outline reaches only 1.25 inward, so the rim survives.
    ellipse(cr, cx, cy, w / 2 - 1.5, h / 2 - 1.5);
    setColor(cr, pal::white);
    cairo_fill(cr);
    text(cr, words, cx, cy, 17, pal::black, pal::black, 0);
}

// Gathers the dots into one path and fills it once. Rows are 7 apart, and y modulo 14 decides
// which rows shift by 3.5: from y 10 the remainders run 10, 3, 10, so the first and third rows are
// shifted. The radius grows from 1.0 at the top towards 2.6 at the bottom.
void halftone(cairo_t* cr, const Panel& p, const Rgb& color, double alpha) {
    for (double y = p.y; y < p.y + p.h; y += 7)
        for (double x = p.x + (std::fmod(y, 14.0) < 7 ? 0 : 3.5); x < p.x + p.w; x += 7) {
            double r = 1.0 + 1.6 * (y - p.y) / p.h;
            ellipse(cr, x, y, r, r);
        }
    setColor(cr, color, alpha);
    cairo_fill(cr);
}

void quietNight(cairo_t* cr, const Panel& p) {
    beginPanel(cr, p);
    cairo_rectangle(cr, p.x, p.y, p.w, p.h);
    kit::fillGradient(cr, hex(0x3d3f7a), hex(0xf2a65a));
    // fillGradient keeps the panel rectangle as the current path; without this the pale fill of
    // the ellipse below would flood the whole panel.
    cairo_new_path(cr);
    ellipse(cr, p.x + 170, p.y + 70, 22, 22);
    setColor(cr, hex(0xfff4c4));
    cairo_fill(cr);
    kit::glow(cr, p.x + 170, p.y + 70, 50, hex(0xfff4c4), 0.4);
    for (int i = 0; i < 8; ++i) kit::sparkle(cr, p.x + 20 + i * 26, p.y + 90 + (i % 3) * 14, 3.5, 0.9);
    sc::treeLine(cr, p.x, p.x + p.w, p.y + 215, 60, hex(0x2f4a4a), 71);
    sc::water(cr, p.x, p.x + p.w, p.y + 212, p.y + p.h, 72);
    sc::house(cr, p.x + 40, p.y + 100, 140, 182);
    sc::reeds(cr, p.x + 14, p.y + p.h, 90, 6, 73);
    sc::reeds(cr, p.x + p.w - 10, p.y + p.h, 70, 5, 74);
    captionBox(cr, p.x + 10, p.y + 10, 150, 40, "A quiet night", "in the marsh...");
    endPanel(cr, p);
}

void somethingStirs(cairo_t* cr, const Panel& p) {
    beginPanel(cr, p);
    cairo_rectangle(cr, p.x, p.y, p.w, p.h);
    kit::fillGradient(cr, hex(0x1f3a44), hex(0x0f2320));
    cairo_new_path(cr);
    halftone(cr, p, pal::marsh, 0.35);
    sc::water(cr, p.x, p.x + p.w, p.y + 190, p.y + p.h, 81);
    cairo_rectangle(cr, p.x, p.y + 190, p.w, p.h - 190);
    setColor(cr, pal::black, 0.35);
    cairo_fill(cr);
    // At width 200 the back ridges reach 116 past the centre, to 226 in a panel 212 wide, and the
    // clip trims them.
    critters::crocodileHead(cr, p.x + 110, p.y + 236, 200);
    sc::ripple(cr, p.x + 100, p.y + 240, 110, 0.4);
    critters::mosquito(cr, p.x + 150, p.y + 100, 80);
    critters::mosquito(cr, p.x + 60, p.y + 130, 56);
    critters::peekingEyes(cr, p.x + 186, p.y + 150, 28, -0.6);
    sc::reeds(cr, p.x + p.w - 18, p.y + p.h, 110, 6, 82);
    captionBox(cr, p.x + 8, p.y + 8, 196, 26, "...until something stirred!", "");
    endPanel(cr, p);
}

void alarmedGuard(cairo_t* cr, const Panel& p) {
    beginPanel(cr, p);
    cairo_rectangle(cr, p.x, p.y, p.w, p.h);
    setColor(cr, pal::yellow.lighter(0.2));
    cairo_fill(cr);
    kit::rays(cr, p.x + p.w / 2, p.y + p.h * 0.62, 20, 320, 18, pal::orange, 0.7);
    critters::beaver(cr, p.x + p.w / 2, p.y + p.h - 14, 220, critters::BeaverPose::Alarmed);
    // Shock marks above the head.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, p.x + p.w / 2 + side * 50, p.y + 92);
        cairo_line_to(cr, p.x + p.w / 2 + side * 64, p.y + 74);
        kit::strokeLine(cr, 4, pal::black);
    }
    speechBubble(cr, p.x + p.w / 2, p.y + 42, 170, 56, p.x + p.w / 2 + 10, p.y + 88, "They're coming!");
    endPanel(cr, p);
}

void callToGuard(cairo_t* cr, const Panel& p) {
    beginPanel(cr, p);
    cairo_rectangle(cr, p.x, p.y, p.w, p.h);
    kit::fillGradient(cr, hex(0xf5b85c), hex(0xd9603b));
    cairo_new_path(cr);
    double waterY = p.y + p.h * 0.62;
    cairo_rectangle(cr, p.x, waterY, p.w, p.h);
    setColor(cr, hex(0x5a3a3a));
    cairo_fill(cr);
    // Silhouettes marching on the house from the right.
    cairo_push_group(cr);
    // The figures go into an off-screen group in their own colours. cairo_mask then takes only the
    // group's opacity and lays down one flat colour, so half-transparent parts come out fainter.
    sc::house(cr, p.x + 20, p.y + 4, 62, 80, {false, false});
    critters::crocodileHead(cr, p.x + 250, waterY, 90);
    critters::crocodileHead(cr, p.x + 330, waterY, 70);
    critters::mosquito(cr, p.x + 200, p.y + 24, 40);
    critters::mosquito(cr, p.x + 290, p.y + 18, 32);
    critters::frog(cr, p.x + 400, waterY, 40);
    cairo_pattern_t* shapes = cairo_pop_group(cr);
    setColor(cr, hex(0x3a2230));
    cairo_mask(cr, shapes);
    cairo_pattern_destroy(shapes);
    kit::Lettering style;
    style.size = 40;
    style.maxWidth = 230;
    kit::letters(cr, "GUARD THE HOUSE!", p.x + p.w - 130, p.y + p.h / 2, style);
    endPanel(cr, p);
}

}  // namespace

void registerComic() {
    file("Comic_Intro1.png", 672, 448, [](cairo_t* cr, double w, double h) {
        cairo_rectangle(cr, 0, 0, w, h);
        setColor(cr, pal::white);
        cairo_fill(cr);
        // The upper widths 218, 212 and 206, two gaps of 8 and side margins of 10 add up to 672. A
        // change to one panel has to be made good in its neighbours.
        quietNight(cr, {10, 10, 218, 308});
        somethingStirs(cr, {236, 10, 212, 308});
        alarmedGuard(cr, {456, 10, 206, 308});
        callToGuard(cr, {10, 354, 652, 84});
    });
}

}  // namespace art::title

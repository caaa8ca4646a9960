// The lottery's slot machine. The frame "UI.png" stands with its lower left corner at
// (218, 97); its window shows the reel background "LotteryBg.png" (centred at (478, 276),
// whose opaque area also clips the reels), its rim carries the 48 bulbs the game places at
// x 90..426, y 75..278 (from the frame's lower left), its bottom panel holds the bag counter
// and the spin cost at y 135, and the lever "start.png" stands on its right at (665, 275).
#include "ScreenRewards.h"

#include "ScreenKit.h"

#include <cmath>

namespace art::rewards {

namespace {

constexpr double kFrameH = 360;
// The frame's own coordinates are y-up from its lower left corner; the picture's are y-down.
constexpr double down(double yUp) { return kFrameH - yUp; }

void reelWindow(cairo_t* cr, double w, double h) {
    roundedRect(cr, 0, 0, w, h, 16);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    setColor(cr, pal::white);
    cairo_fill(cr);
    for (int reel = 0; reel < 3; ++reel) {
        cairo_rectangle(cr, reel * w / 3, 0, w / 3, h);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.62, 0.56, 0.48);
        cairo_pattern_add_color_stop_rgb(g, 0.22, 0.98, 0.95, 0.86);
        cairo_pattern_add_color_stop_rgb(g, 0.5, 1, 1, 0.96);
        cairo_pattern_add_color_stop_rgb(g, 0.78, 0.98, 0.95, 0.86);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.62, 0.56, 0.48);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    for (int i = 1; i < 3; ++i) {
        cairo_rectangle(cr, i * w / 3 - 2, 0, 4, h);
        setColor(cr, pal::outline, 0.8);
        cairo_fill(cr);
    }
    // The prize row in the middle.
    cairo_rectangle(cr, 0, h / 2 - 42, w, 84);
    setColor(cr, pal::yellow, 0.12);
    cairo_fill(cr);
    cairo_restore(cr);
}

void coinPile(cairo_t* cr, double cx, double baseY) {
    const double coins[][2] = {{-22, 0}, {0, 0}, {22, 0}, {-11, -14}, {11, -14}, {0, -28}};
    for (auto& c : coins) kit::coin(cr, cx + c[0], baseY + c[1] - 10, 12);
}

void machineFrame(cairo_t* cr, double w, double) {
    const Rgb body = hex(0xd2402f);
    const double left = 66, right = 446, top = 36, bottom = kFrameH - 6;
    // The body with the reel window cut out.
    roundedRect(cr, left, top, right - left, bottom - top, 30);
    roundedRect(cr, 114, down(265), 292, 172, 14);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    kit::fillOutlinedGradient(cr, body.lighter(0.3), body.darker(0.3), 4);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Gold rim round the window where the bulbs sit.
    roundedRect(cr, 84, down(286), 350, 220, 22);
    roundedRect(cr, 110, down(268), 298, 178, 16);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    kit::fillOutlinedGradient(cr, pal::yellow.lighter(0.2), pal::gold.darker(0.3), 3);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // The marquee on top.
    cairo_move_to(cr, 120, 62);
    cairo_curve_to(cr, 150, 4, 370, 4, 400, 62);
    cairo_close_path(cr);
    kit::fillOutlinedGradient(cr, pal::yellow.lighter(0.3), pal::gold.darker(0.2), 4);
    kit::Lettering style;
    style.size = 34;
    style.top = pal::red.lighter(0.2);
    style.bottom = pal::red.darker(0.3);
    style.outline = 3;
    style.outlineColor = pal::white;
    style.maxWidth = 230;
    kit::letters(cr, "LUCKY SPIN", 260, 44, style);
    // The counter panel at the bottom (the game writes on it at y 135 on the screen).
    roundedRect(cr, 104, down(60), 312, 46, 14);
    kit::fillOutlinedGradient(cr, hex(0x3a2a24), hex(0x1e1612), 3);
    roundedRect(cr, 112, down(60) + 4, 296, 10, 5);
    setColor(cr, pal::white, 0.1);
    cairo_fill(cr);
    // The lever's socket on the right side.
    roundedRect(cr, right - 8, down(200), 16, 44, 6);
    kit::fillOutlinedGradient(cr, pal::metal.lighter(0.3), pal::metalDark, 2.5);
    coinPile(cr, 34, kFrameH - 4);
    (void)w;
}

void bulb(cairo_t* cr, double w, double h, bool lit) {
    if (lit) kit::glow(cr, w / 2, h / 2, w / 2, pal::yellow.lighter(0.4), 0.9);
    ellipse(cr, w / 2, h / 2, w * 0.3, h * 0.3);
    if (lit) fillOutlined(cr, pal::yellow.lighter(0.5), 1.5);
    else fillOutlined(cr, hex(0x9a7a3a), 1.5);
    shine(cr, w / 2 - 1.5, h / 2 - 1.5, 2, lit ? 0.95 : 0.4);
}

// The lever, hinged at the picture's centre: pressed, the game shows it flipped upside down.
void lever(cairo_t* cr, double w, double h) {
    double hubX = w - 30, hubY = h / 2;
    roundedRect(cr, 10, hubY - 9, hubX - 10, 18, 6);
    kit::fillOutlinedGradient(cr, pal::metal.lighter(0.3), pal::metalDark, 3);
    cairo_move_to(cr, hubX, hubY);
    cairo_line_to(cr, hubX + 4, 28);
    kit::strokeLine(cr, 12);
    cairo_move_to(cr, hubX, hubY);
    cairo_line_to(cr, hubX + 4, 28);
    kit::strokeLine(cr, 7, pal::metal.lighter(0.2));
    ellipse(cr, hubX, hubY, 13, 13);
    kit::fillOutlinedGradient(cr, pal::metal.lighter(0.4), pal::metalDark, 3);
    ellipse(cr, hubX + 4, 22, 19, 19);
    kit::fillOutlinedGradient(cr, pal::red.lighter(0.35), pal::red.darker(0.3), 3);
    shine(cr, hubX - 3, 15, 7, 0.85);
}

}  // namespace

void registerLottery() {
    frame(Sheet::NewYear, "LotteryBg.png", 300, 180, reelWindow);
    frame(Sheet::NewYear, "UI.png", 460, int(kFrameH), machineFrame);
    frame(Sheet::NewYear, "light0.png", 18, 18, [](cairo_t* cr, double w, double h) { bulb(cr, w, h, false); });
    frame(Sheet::NewYear, "light1.png", 18, 18, [](cairo_t* cr, double w, double h) { bulb(cr, w, h, true); });
    frame(Sheet::NewYear, "start.png", 90, 150, lever);
}

}  // namespace art::rewards

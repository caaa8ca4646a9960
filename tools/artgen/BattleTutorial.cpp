// The first battle's lesson: three bottles to shoot and the pointing hand, which is used by
// every guide in the game. The hand's fingertip is its upper-left corner.
#include "Art.h"
#include "BattleArt.h"
#include "BattleShapes.h"

#include <cmath>
#include <string>

namespace art {

namespace {
const Rgb skin = hex(0xffd7b0);
const Rgb cuff = hex(0x4a8fd8);

struct BottleLook {
    Rgb glass;
    double neck;   // neck length as part of the height
    double belly;  // body width as part of the frame width
};

void bottle(cairo_t* cr, double w, double h, const BottleLook& look) {
    double cx = w / 2, bottom = h - 8, bodyW = w * look.belly;
    double shoulder = h * (0.2 + look.neck);
    // water ring at its foot: the bottles bob in the shallows
    ellipse(cr, cx, bottom, w * 0.46, 5);
    setColor(cr, pal::white, 0.55);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_move_to(cr, cx - w * 0.1, h * 0.12);
    cairo_line_to(cr, cx - w * 0.1, shoulder - 6);
    cairo_curve_to(cr, cx - bodyW / 2, shoulder, cx - bodyW / 2, shoulder + 6, cx - bodyW / 2, shoulder + 12);
    cairo_line_to(cr, cx - bodyW / 2, bottom - 6);
    cairo_curve_to(cr, cx - bodyW / 2, bottom, cx + bodyW / 2, bottom, cx + bodyW / 2, bottom - 6);
    cairo_line_to(cr, cx + bodyW / 2, shoulder + 12);
    cairo_curve_to(cr, cx + bodyW / 2, shoulder + 6, cx + bodyW / 2, shoulder, cx + w * 0.1, shoulder - 6);
    cairo_line_to(cr, cx + w * 0.1, h * 0.12);
    cairo_close_path(cr);
    cairo_path_t* shape = cairo_copy_path(cr);
    setColor(cr, look.glass, 0.85);
    cairo_fill(cr);
    cairo_append_path(cr, shape);
    cairo_path_destroy(shape);
    outlineStroke(cr, 2.5);
    // cork, label, gloss
    roundedRect(cr, cx - w * 0.12, h * 0.05, w * 0.24, h * 0.1, 2);
    fillOutlined(cr, pal::wood, 2);
    roundedRect(cr, cx - bodyW / 2 + 3, shoulder + (bottom - shoulder) * 0.3, bodyW - 6, (bottom - shoulder) * 0.35, 3);
    fillFlatOutlined(cr, pal::paper, 1.8);
    star(cr, cx, shoulder + (bottom - shoulder) * 0.475, bodyW * 0.16, bodyW * 0.07, 5);
    setColor(cr, pal::red);
    cairo_fill(cr);
    roundedRect(cr, cx - bodyW / 2 + 4, shoulder + 10, 4, (bottom - shoulder) * 0.6, 2);
    setColor(cr, pal::white, 0.6);
    cairo_fill(cr);
}

void hand(cairo_t* cr, double w, double h, bool pressed) {
    cairo_save(cr);
    // pointing up and left; the tip of the index finger sits at the top-left corner
    double press = pressed ? 6 : 0;
    cairo_translate(cr, press, press);
    if (pressed) {
        for (int i = 0; i < 3; ++i) {
            double a = M_PI + 0.3 + i * 0.5;
            cairo_move_to(cr, 8 + std::cos(a) * 6 - press, 8 + std::sin(a) * 6 - press);
            cairo_line_to(cr, 8 + std::cos(a) * 13 - press, 8 + std::sin(a) * 13 - press);
        }
        setColor(cr, pal::white);
        cairo_set_line_width(cr, 3);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    cairo_translate(cr, w * 0.58, h * 0.62);
    cairo_rotate(cr, -M_PI / 4);
    double s = w / 90;
    cairo_scale(cr, s, s);
    // index finger reaching up
    roundedRect(cr, -9, -68, 18, 52, 9);
    fillOutlined(cr, skin, 3);
    // curled fingers and thumb, then the palm
    for (int i = 0; i < 3; ++i) {
        roundedRect(cr, 7 + i * 1.5, -22 + i * 11, 22, 13, 6.5);
        fillOutlined(cr, skin.darker(0.04 * i), 2.5);
    }
    roundedRect(cr, -16, -24, 34, 44, 14);
    fillOutlined(cr, skin, 3);
    roundedRect(cr, -26, -18, 14, 26, 7);
    fillOutlined(cr, skin, 2.5);
    roundedRect(cr, -18, 16, 38, 16, 5);
    fillOutlined(cr, cuff, 3);
    ellipse(cr, -2, -60, 4, 3);
    setColor(cr, pal::white, 0.6);
    cairo_fill(cr);
    cairo_restore(cr);
}
}  // namespace

void registerTutorial() {
    beginFamily("tutorial");
    const BottleLook looks[3] = {{hex(0x4fae5a), 0.22, 0.62}, {hex(0xb0683a), 0.14, 0.7}, {hex(0x5a9be0), 0.08, 0.8}};
    const int heights[3] = {96, 84, 76};
    for (int i = 0; i < 3; ++i) {
        BottleLook look = looks[i];
        frame(Sheet::Game, "Bottles_Destruct" + std::to_string(i + 1) + ".png", 44, heights[i],
              [look](cairo_t* cr, double w, double h) { bottle(cr, w, h, look); });
    }
    frame(Sheet::Game, "TutorialHand1.png", 90, 100, [](cairo_t* cr, double w, double h) { hand(cr, w, h, false); });
    frame(Sheet::Game, "TutorialHand2.png", 90, 100, [](cairo_t* cr, double w, double h) { hand(cr, w, h, true); });
}

}  // namespace art

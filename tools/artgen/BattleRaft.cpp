// The raft that announces the last wave, with its warning sign and the four warnings painted
// on it, and the friendly saucer of the big bomb with the bombs it drops.
//
// The sign stands on the raft with its foot 10 px above the raft's bottom; its text picture
// is centred at (64, 60) from the sign's lower-left corner, so the sign's panel is centred
// there.
#include "Art.h"
#include "BattleArt.h"
#include "BattleShapes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace art {

namespace {
const Rgb logBrown = hex(0x9a6536);
const Rgb rope = hex(0xe2c98a);
const Rgb hazard = hex(0xf2c230);
const Rgb ufoBody = hex(0xa9b6c4);
const Rgb ufoDark = hex(0x6f7c8c);
const Rgb dome = hex(0x9fe8ff);
const Rgb frog = hex(0x6cc04a);
const Rgb bombBlack = hex(0x2f3440);

void raft(cairo_t* cr, double w, double h) {
    // two logs lashed together, seen from the side, riding low in the water
    double y0 = h * 0.18;
    roundedRect(cr, 10, y0, w - 24, h * 0.36, h * 0.18);
    fillOutlined(cr, logBrown.darker(0.1), 2.5);
    roundedRect(cr, 2, h * 0.42, w - 4, h * 0.4, h * 0.2);
    fillOutlined(cr, logBrown, 2.5);
    ellipse(cr, w - 6 - h * 0.12, h * 0.62, h * 0.14, h * 0.18);
    fillFlatOutlined(cr, pal::wood.lighter(0.15), 2);
    ellipse(cr, w - 6 - h * 0.12, h * 0.62, h * 0.06, h * 0.08);
    outlineStroke(cr, 1.2);
    for (double x : {w * 0.22, w * 0.5, w * 0.78}) {
        roundedRect(cr, x - 4, y0 - 2, 8, h * 0.68, 3);
        fillOutlined(cr, rope, 1.8);
    }
    // waterline
    cairo_move_to(cr, 0, h - 6);
    for (int i = 0; i < 8; ++i) {
        double x = (i + 1) * w / 8;
        cairo_curve_to(cr, x - w / 12, h - 10, x - w / 24, h - 2, x, h - 6);
    }
    setColor(cr, pal::white, 0.75);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void warningSign(cairo_t* cr, double w, double h) {
    // post from the raft up into the panel; the panel's centre is 60 px above the bottom
    roundedRect(cr, w / 2 - 5, h - 40, 10, 38, 3);
    fillOutlined(cr, pal::woodDark, 2.2);
    double panelCy = h - 60, pw = w - 8, ph = 70;
    roundedRect(cr, 4, panelCy - ph / 2, pw, ph, 8);
    fillOutlined(cr, hazard, 3);
    // hazard stripes around the edge, paper in the middle for the warning text
    cairo_save(cr);
    roundedRect(cr, 4, panelCy - ph / 2, pw, ph, 8);
    cairo_clip(cr);
    for (int i = -4; i < 16; ++i) {
        double x = 4 + i * 14;
        polygon(cr, {{x, panelCy + ph / 2}, {x + 7, panelCy + ph / 2}, {x + 7 + ph, panelCy - ph / 2}, {x + ph, panelCy - ph / 2}});
        setColor(cr, pal::black, 0.85);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    roundedRect(cr, 4, panelCy - ph / 2, pw, ph, 8);
    outlineStroke(cr, 3);
    roundedRect(cr, 12, panelCy - ph / 2 + 8, pw - 16, ph - 16, 5);
    fillFlatOutlined(cr, pal::paper, 2);
    for (double x : {14.0, w - 14}) {
        ellipse(cr, x, panelCy - ph / 2 + 5, 2.5, 2.5);
        fillFlatOutlined(cr, pal::metal, 1.2);
    }
}

// The largest lettering size up to `size` at which `s` fits in `width`.
double fittingSize(cairo_t* cr, const std::string& s, double width, double size) {
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    cairo_restore(cr);
    return e.width > width ? size * width / e.width : size;
}

void warningText(cairo_t* cr, double w, double h, const std::string& first, const std::string& second) {
    double room = w - 10;
    if (second.empty()) {
        text(cr, first, w / 2, h / 2, fittingSize(cr, first, room, h * 0.42), pal::red, pal::outline, 1.6);
    } else {
        double size = std::min(fittingSize(cr, first, room, h * 0.36), fittingSize(cr, second, room, h * 0.36));
        text(cr, first, w / 2, h * 0.28, size, pal::red, pal::outline, 1.5);
        text(cr, second, w / 2, h * 0.72, size, pal::red, pal::outline, 1.5);
    }
}

void bomb(cairo_t* cr, double w, double h) {
    // falling nose down; the game anchors it on its bottom middle
    double cx = w / 2;
    polygon(cr, {{cx - 4, h * 0.3}, {cx - w * 0.42, 3}, {cx - w * 0.1, h * 0.2}});
    fillOutlined(cr, pal::red, 2);
    polygon(cr, {{cx + 4, h * 0.3}, {cx + w * 0.42, 3}, {cx + w * 0.1, h * 0.2}});
    fillOutlined(cr, pal::red, 2);
    roundedRect(cr, cx - 3, 4, 6, h * 0.3, 2);
    fillOutlined(cr, pal::red.darker(0.15), 2);
    ellipse(cr, cx, h * 0.6, w * 0.34, h * 0.36);
    fillOutlined(cr, bombBlack, 2.5);
    roundedRect(cr, cx - w * 0.34, h * 0.42, w * 0.68, 5, 2);
    fillFlatOutlined(cr, hazard, 1.5);
    shine(cr, cx - w * 0.12, h * 0.55, w * 0.12, 0.6);
}

void saucer(cairo_t* cr, double w, double h) {
    double cx = w * 0.48;  // the game hangs it from 48 % of its width: the hatch is there
    double rimY = h * 0.62;
    // the frog pilot in its glass dome
    ellipse(cr, cx, rimY - h * 0.18, w * 0.22, h * 0.36);
    fillOutlined(cr, dome.darker(0.05), 3);
    ellipse(cr, cx, rimY - h * 0.16, w * 0.12, h * 0.14);
    fillOutlined(cr, frog, 2.5);
    eye(cr, cx - w * 0.06, rimY - h * 0.3, h * 0.07, 0.4, 0.3);
    eye(cr, cx + w * 0.06, rimY - h * 0.3, h * 0.07, 0.4, 0.3);
    cairo_arc(cr, cx, rimY - h * 0.17, w * 0.05, 0.2, M_PI - 0.2);
    outlineStroke(cr, 2.5);
    ellipse(cr, cx - w * 0.09, rimY - h * 0.36, w * 0.05, h * 0.08);
    setColor(cr, pal::white, 0.55);
    cairo_fill(cr);
    // hull and rim lights
    ellipse(cr, cx, rimY + h * 0.08, w * 0.3, h * 0.2);
    fillOutlined(cr, ufoDark, 3);
    ellipse(cr, cx, rimY, w * 0.47, h * 0.14);
    fillOutlined(cr, ufoBody, 3.5);
    ellipse(cr, cx, rimY - h * 0.04, w * 0.4, h * 0.05);
    setColor(cr, pal::white, 0.4);
    cairo_fill(cr);
    for (int i = 0; i < 7; ++i) {
        double a = M_PI * (0.1 + 0.8 * i / 6.0);
        double x = cx - std::cos(a) * w * 0.38, y = rimY + std::sin(a) * h * 0.07;
        glow(cr, x, y, 10, pal::yellow, 0.6);
        ellipse(cr, x, y, 5, 5);
        fillFlatOutlined(cr, i % 2 ? pal::yellow : pal::red, 1.8);
    }
    // bomb hatch underneath
    roundedRect(cr, cx - w * 0.08, rimY + h * 0.22, w * 0.16, h * 0.1, 6);
    fillOutlined(cr, bombBlack, 2.5);
    glowEllipse(cr, cx, rimY + h * 0.33, w * 0.1, h * 0.05, pal::yellow, 0.7);
}
}  // namespace

void registerRaft() {
    beginFamily("raft");
    frame(Sheet::Game, "warningRaft.png", 170, 46, raft);
    frame(Sheet::Game, "warningBoard.png", 128, 112, warningSign);
    const char* warnings[4][2] = {{"LAST", "WAVE!"}, {"DANGER", "AHEAD!"}, {"BEWARE!", ""}, {"HERE THEY", "COME!"}};
    for (int i = 0; i < 4; ++i) {
        std::string first = warnings[i][0], second = warnings[i][1];
        frame(Sheet::Game, "warningLabel" + std::to_string(i) + ".png", 100, 48,
              [first, second](cairo_t* cr, double w, double h) { warningText(cr, w, h, first, second); });
    }
    frame(Sheet::Game, "Abomb.png", 36, 56, bomb);
    frame(Sheet::Game, "empty.png", 2, 2, [](cairo_t*, double, double) {});
    file("UFO.png", 300, 170, saucer);
}

}  // namespace art

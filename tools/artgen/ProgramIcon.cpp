// The program's icon: a wooden shield standing in marsh water among reeds, on a round-cornered
// sky tile. It is drawn at every size the desktop menus ask for (16 to 512 px) into
// icons/hicolor/<N>x<N>/apps/marshguard.png, and once more as WindowIcon.png for the window.
// The small sizes drop the reeds and use thicker lines so the shield still reads.
#include "Art.h"
#include "Paint.h"

#include <algorithm>
#include <string>

namespace art {

namespace {

void drawIcon(cairo_t* cr, double w, double) {
    const double s = w / 64.0;  // drawn on a 64-unit grid
    const double line = std::max(1.0, (w < 32 ? 2.4 : 1.6) * s);
    cairo_scale(cr, s, s);
    const double ln = line / s;

    // Tile: sky above, marsh water below.
    roundedRect(cr, 2, 2, 60, 60, 12);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 2, 0, 62);
    cairo_pattern_add_color_stop_rgb(sky, 0, pal::sky.lighter(0.3).r, pal::sky.lighter(0.3).g, pal::sky.lighter(0.3).b);
    cairo_pattern_add_color_stop_rgb(sky, 0.55, pal::sky.r, pal::sky.g, pal::sky.b);
    cairo_pattern_add_color_stop_rgb(sky, 0.56, pal::marsh.r, pal::marsh.g, pal::marsh.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, pal::marshDeep.r, pal::marshDeep.g, pal::marshDeep.b);
    cairo_set_source(cr, sky);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(sky);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, ln);
    cairo_stroke(cr);

    // Reeds on both sides, only where there are pixels enough for them.
    if (w >= 32) {
        for (double x : {10.0, 14.0, 50.0, 54.0}) {
            cairo_move_to(cr, x, 52);
            cairo_curve_to(cr, x - 1, 40, x + 1, 30, x + (x < 32 ? -2 : 2), 22);
            setColor(cr, pal::grass.darker(0.2));
            cairo_set_line_width(cr, 2.2);
            cairo_stroke(cr);
            ellipse(cr, x + (x < 32 ? -2 : 2), 24, 1.8, 4.5);
            setColor(cr, pal::mud);
            cairo_fill(cr);
        }
    }

    // The shield: wooden planks with a gold rim and a gold star.
    cairo_move_to(cr, 32, 12);
    cairo_curve_to(cr, 40, 15, 46, 15, 48, 15);
    cairo_curve_to(cr, 48, 34, 44, 46, 32, 54);
    cairo_curve_to(cr, 20, 46, 16, 34, 16, 15);
    cairo_curve_to(cr, 18, 15, 24, 15, 32, 12);
    cairo_close_path(cr);
    fillOutlined(cr, pal::wood, ln * 1.2);
    if (w >= 24) {
        for (double x : {24.0, 32.0, 40.0}) {
            cairo_move_to(cr, x, x == 32 ? 14 : 16);
            cairo_line_to(cr, x, x == 32 ? 52 : 47 - std::abs(x - 32) * 0.4);
            setColor(cr, pal::woodDark);
            cairo_set_line_width(cr, ln * 0.7);
            cairo_stroke(cr);
        }
    }
    star(cr, 32, 31, w < 32 ? 11 : 9, w < 32 ? 5 : 4, 5);
    fillOutlined(cr, pal::gold, ln);
    if (w >= 48) shine(cr, 29, 28, 2, 0.7);
}

const int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

}  // namespace

void registerProgramIcon() {
    beginFamily("program-icon");
    for (int n : kSizes) {
        const std::string side = std::to_string(n);
        file("icons/hicolor/" + side + "x" + side + "/apps/marshguard.png", n, n, drawIcon);
    }
    file("WindowIcon.png", 64, 64, drawIcon);
}

}  // namespace art

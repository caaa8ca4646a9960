/*
 * Lays labelled pictures out in rows and paints them on one sheet, in two passes over the same
 * entries. The first pass uses a 1x1 image just to measure text, sizes a cell per entry and so
 * finds the size of the sheet. The second pass creates the sheet and draws each picture, its frame
 * line and its label. Cells and entries are matched by index, so both passes must keep the same
 * order.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

struct Cell {
    double scale;
    int x, y, w, h;  // the cell; the picture sits at its top-left corner plus the margin
};

void useLabelFont(cairo_t* cr) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 13);
}

double textWidth(cairo_t* cr, const std::string& s) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    return e.x_advance;
}

void checkerboard(cairo_t* cr, int w, int h) {
    cairo_set_source_rgb(cr, 0.42, 0.52, 0.44);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.47, 0.57, 0.49);
    for (int y = 0; y < h; y += 16)
        for (int x = (y / 16) % 2 * 16; x < w; x += 32) cairo_rectangle(cr, x, y, 16, 16);
    cairo_fill(cr);
}

}  // namespace

Image ContactSheet::compose(const std::string& title, const std::vector<ContactEntry>& entries) {
    Image measure(1, 1);
    cairo_t* m = measure.context();
    useLabelFont(m);

    // Lay the cells out in rows, left to right, in registration order.
    std::vector<Cell> cells;
    int x = 0, y = kTitleHeight, rowHeight = 0, sheetWidth = 400;
    for (const ContactEntry& e : entries) {
        int side = std::max(e.image->width(), e.image->height());
        // Pictures only shrink here: a longest side of 2048 gives 0.5, one of 300 stays at 1.
        double scale = side > kMaxPictureSide ? double(kMaxPictureSide) / side : 1.0;
        int pw = int(std::ceil(e.image->width() * scale)), ph = int(std::ceil(e.image->height() * scale));
        int cw = std::max(pw, int(std::ceil(textWidth(m, e.label)))) + 2 * kMargin;
        int ch = ph + kLabelHeight + 2 * kMargin;
        // The x > 0 test keeps a cell wider than the limit from wrapping off an empty row; it
        // widens the sheet instead.
        if (x > 0 && x + cw > kMaxRowWidth) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        cells.push_back({scale, x, y, cw, ch});
        x += cw;
        rowHeight = std::max(rowHeight, ch);
        sheetWidth = std::max(sheetWidth, x);
    }
    cairo_destroy(m);
    // No wrap follows the last row, so its height is added here; with no entries the title strip
    // alone remains.
    int sheetHeight = y + rowHeight;

    Image sheet(sheetWidth, sheetHeight);
    cairo_t* cr = sheet.context();
    checkerboard(cr, sheetWidth, sheetHeight);
    useLabelFont(cr);
    cairo_set_font_size(cr, 22);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_move_to(cr, kMargin, 28);
    cairo_show_text(cr, title.c_str());
    // Back to size 13, the size the cells were measured with.
    useLabelFont(cr);

    for (size_t i = 0; i < entries.size(); ++i) {
        const Cell& c = cells[i];
        const Image& image = *entries[i].image;
        double px = c.x + kMargin, py = c.y + kMargin;
        double pw = image.width() * c.scale, ph = image.height() * c.scale;
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_scale(cr, c.scale, c.scale);
        cairo_set_source_surface(cr, image.surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        // The picture's bounds, so the empty margins of each frame can be judged.
        cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
        cairo_set_line_width(cr, 1);
        // The half-pixel offset puts the line on the pixels just outside the picture, so it covers
        // none of it.
        cairo_rectangle(cr, px - 0.5, py - 0.5, pw + 1, ph + 1);
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_move_to(cr, px, py + ph + 20);
        cairo_show_text(cr, entries[i].label.c_str());
    }
    cairo_destroy(cr);
    cairo_surface_flush(sheet.surface());
    return sheet;
}

}  // namespace art

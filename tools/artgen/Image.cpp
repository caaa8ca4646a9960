/*
 * Owns a cairo surface through creation, moving and destruction, and scans its pixels for the area
 * worth keeping.
 */
#include "Image.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace art {

Image::Image(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), width_(width), height_(height) {
    // Cairo reports failure through the surface's status rather than a null pointer, so the status
    // is what must be checked.
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot create a " + std::to_string(width) + " x " + std::to_string(height) +
                                 " image");
    // New cairo surfaces are cleared to transparent already; the flush makes that explicit
    // before anyone reads the pixels directly.
    cairo_surface_flush(surface_);
}

Image::~Image() {
    if (surface_) cairo_surface_destroy(surface_);
}

// The source is left without a surface, so its destructor frees nothing, though it keeps its old
// width and height.
Image::Image(Image&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)), width_(other.width_), height_(other.height_) {}

// Swapping hands this object's former surface to the other one, whose destructor releases it
// later.
Image& Image::operator=(Image&& other) noexcept {
    std::swap(surface_, other.surface_);
    std::swap(width_, other.width_);
    std::swap(height_, other.height_);
    return *this;
}

Rect Image::opaqueBounds(int margin) const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    // The bounds start inside out, so the first visible pixel sets all four; x1 still at -1
    // afterwards means nothing was visible.
    int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
    for (int y = 0; y < height_; ++y) {
        // The stride counts bytes and may exceed the row's pixels, so it is applied before the
        // cast to 32-bit pixels.
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width_; ++x)
            if (row[x] >> 24) {  // cairo's ARGB32: alpha in the top byte
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    if (x1 < 0) return {0, 0, width_, height_};
    x0 = std::max(0, x0 - margin);
    y0 = std::max(0, y0 - margin);
    x1 = std::min(width_ - 1, x1 + margin);
    y1 = std::min(height_ - 1, y1 + margin);
    // The bounds are inclusive, hence the + 1. Visible columns 3 to 5 with a margin of 1 become 2
    // to 6, a width of 5.
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace art

#include "Image.h"

#include <stdexcept>
#include <utility>

namespace art {

Image::Image(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), width_(width), height_(height) {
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

Image::Image(Image&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)), width_(other.width_), height_(other.height_) {}

Image& Image::operator=(Image&& other) noexcept {
    std::swap(surface_, other.surface_);
    std::swap(width_, other.width_);
    std::swap(height_, other.height_);
    return *this;
}

}  // namespace art

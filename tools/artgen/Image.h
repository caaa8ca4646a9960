// An owned cairo image surface (premultiplied ARGB32). Pictures are drawn into one, sheets and
// contact sheets are composed from them, and the writers read their pixels.
#pragma once

#include <cairo.h>

#include "RectPacker.h"

namespace art {

class Image {
public:
    Image() = default;
    Image(int width, int height);
    ~Image();
    Image(Image&& other) noexcept;
    Image& operator=(Image&& other) noexcept;
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_surface_t* surface() const { return surface_; }

    // A fresh context on the surface; the caller destroys it.
    cairo_t* context() const { return cairo_create(surface_); }

    // The smallest rectangle holding every pixel that is not fully transparent, grown by
    // `margin` on each side within the image; the whole image when nothing shows.
    Rect opaqueBounds(int margin) const;

private:
    cairo_surface_t* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace art

// Writes an image to disk: PNG with straight alpha (unfiltered, fast deflate), or baseline JPEG (for ".jpg" names) with the
// picture flattened onto black. Both encoders give the same bytes for the same pixels.
#pragma once

#include "Image.h"

#include <string>

namespace art {

class ImageFile {
public:
    static void writePng(const Image& image, const std::string& path);
    static void writeJpeg(const Image& image, const std::string& path, int quality = 90);
    // Picks the format from the extension of `path`.
    static void write(const Image& image, const std::string& path);
};

}  // namespace art

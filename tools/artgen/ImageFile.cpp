#include "ImageFile.h"

#include "OutputFiles.h"

#include <cstdio>
#include <cstdint>
#include <jpeglib.h>
#include <stdexcept>
#include <vector>

namespace art {

void ImageFile::writePng(const Image& image, const std::string& path) {
    OutputFiles::makeParentDirectories(path);
    cairo_status_t status = cairo_surface_write_to_png(image.surface(), path.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path + ": " + cairo_status_to_string(status));
}

void ImageFile::writeJpeg(const Image& image, const std::string& path, int quality) {
    OutputFiles::makeParentDirectories(path);
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) throw std::runtime_error("cannot write " + path);

    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = image.width();
    info.image_height = image.height();
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);

    // Premultiplied ARGB32 with the alpha dropped is the picture composited over black.
    cairo_surface_flush(image.surface());
    const unsigned char* data = cairo_image_surface_get_data(image.surface());
    int stride = cairo_image_surface_get_stride(image.surface());
    std::vector<unsigned char> row(size_t(image.width()) * 3);
    while (info.next_scanline < info.image_height) {
        auto* pixels = reinterpret_cast<const uint32_t*>(data + size_t(info.next_scanline) * stride);
        for (int x = 0; x < image.width(); ++x) {
            uint32_t p = pixels[x];
            row[x * 3 + 0] = (p >> 16) & 0xff;
            row[x * 3 + 1] = (p >> 8) & 0xff;
            row[x * 3 + 2] = p & 0xff;
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    if (std::fclose(out) != 0) throw std::runtime_error("cannot finish " + path);
}

void ImageFile::write(const Image& image, const std::string& path) {
    bool jpeg = path.size() >= 4 && (path.compare(path.size() - 4, 4, ".jpg") == 0 ||
                                     path.compare(path.size() - 4, 4, ".JPG") == 0);
    if (jpeg)
        writeJpeg(image, path);
    else
        writePng(image, path);
}

}  // namespace art

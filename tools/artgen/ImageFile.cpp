/*
 * Encodes a cairo image into a file, one row at a time. The extension picks the encoder, which
 * first creates the parent directories, then opens the file and flushes the surface before reading
 * its pixels. Rows are located by the surface's stride and converted into one reused buffer, since
 * neither format takes cairo's packed premultiplied pixels. Failures to open or close the file
 * surface as exceptions that name the path.
 */
#include "ImageFile.h"

#include "OutputFiles.h"

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <jpeglib.h>
#include <stdexcept>
#include <vector>

namespace art {

namespace {

// Straight (not premultiplied) RGBA from one row of premultiplied ARGB32, rounding as the
// division is undone.
void unpremultiplyRow(const uint32_t* pixels, int width, std::vector<unsigned char>& row) {
    // With a = 128 and a stored red of 64, the result is (64 * 255 + 64) / 128 = 128. A
    // premultiplied channel never exceeds its alpha, so the quotient stays within 255 and fits the
    // byte.
    for (int x = 0; x < width; ++x) {
        uint32_t p = pixels[x];
        unsigned a = p >> 24;
        unsigned char* out = &row[size_t(x) * 4];
        // Fully transparent pixels hold no recoverable colour, and dividing by their alpha would
        // be a division by zero.
        if (a == 0) {
            out[0] = out[1] = out[2] = out[3] = 0;
            continue;
        }
        unsigned r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
        out[0] = static_cast<unsigned char>((r * 255 + a / 2) / a);
        out[1] = static_cast<unsigned char>((g * 255 + a / 2) / a);
        out[2] = static_cast<unsigned char>((b * 255 + a / 2) / a);
        out[3] = static_cast<unsigned char>(a);
    }
}

}  // namespace

void ImageFile::writePng(const Image& image, const std::string& path) {
    OutputFiles::makeParentDirectories(path);
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) throw std::runtime_error("cannot write " + path);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A null info covers both failures, because it is also left null when the write struct could
    // not be created.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        std::fclose(out);
        throw std::runtime_error("cannot start the PNG encoder for " + path);
    }
    // Allocated before setjmp, so a jump back from libpng does not skip over the construction or
    // destruction of the vector.
    std::vector<unsigned char> row(size_t(image.width()) * 4);
    // libpng reports errors by jumping back to here with a nonzero value. The branch then frees
    // the encoder and closes the file before turning the error into an exception.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(out);
        throw std::runtime_error("cannot encode " + path);
    }
    png_init_io(png, out);
    // Eight bits in each of four channels matches the four bytes per pixel that unpremultiplyRow
    // produces.
    png_set_IHDR(png, info, image.width(), image.height(), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Unfiltered rows and the fastest deflate level: the flat, transparent-rich art packs about
    // as small as with the default settings, and the game decodes it much faster at start-up.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    cairo_surface_flush(image.surface());
    const unsigned char* data = cairo_image_surface_get_data(image.surface());
    int stride = cairo_image_surface_get_stride(image.surface());
    for (int y = 0; y < image.height(); ++y) {
        unpremultiplyRow(reinterpret_cast<const uint32_t*>(data + size_t(y) * stride), image.width(), row);
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may reach the disk only at this close, so a full disk can first show up here.
    if (std::fclose(out) != 0) throw std::runtime_error("cannot finish " + path);
}

void ImageFile::writeJpeg(const Image& image, const std::string& path, int quality) {
    OutputFiles::makeParentDirectories(path);
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) throw std::runtime_error("cannot write " + path);

    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    // The error handler must be in place before the compressor is created, as creation itself can
    // report errors through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = image.width();
    info.image_height = image.height();
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first. The quality comes after,
    // because the defaults would overwrite its tables. TRUE keeps the table entries within the
    // 8-bit baseline range.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);

    // Premultiplied ARGB32 with the alpha dropped is the picture composited over black.
    cairo_surface_flush(image.surface());
    const unsigned char* data = cairo_image_surface_get_data(image.surface());
    int stride = cairo_image_surface_get_stride(image.surface());
    std::vector<unsigned char> row(size_t(image.width()) * 3);
    // jpeg_write_scanlines advances next_scanline, which is why the loop has no counter of its
    // own.
    while (info.next_scanline < info.image_height) {
        auto* pixels = reinterpret_cast<const uint32_t*>(data + size_t(info.next_scanline) * stride);
        for (int x = 0; x < image.width(); ++x) {
            uint32_t p = pixels[x];
            // A half-transparent white pixel is stored as 0x80808080 and becomes mid grey, 128 in
            // each channel.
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
    // The length test keeps size() - 4 from wrapping on short names. Only these two spellings
    // select JPEG, so a name ending in ".jpeg" is written as PNG.
    bool jpeg = path.size() >= 4 && (path.compare(path.size() - 4, 4, ".jpg") == 0 ||
                                     path.compare(path.size() - 4, 4, ".JPG") == 0);
    if (jpeg)
        writeJpeg(image, path);
    else
        writePng(image, path);
}

}  // namespace art

/*
 * Decodes a PNG held in memory into a `Bitmap`, in two guarded steps with the allocation between
 * them. The first reads the header for the size; the second has libpng write RGBA rows straight
 * into the bitmap's own memory, which is then converted in place. Both steps share `reader`, so
 * the second goes on where the first stopped.
 */
#include <algorithm>
#include <cstring>

#include "raster/codecs/bytes.h"
#include "raster/codecs/decoders.h"
#include "raster/codecs/png_session.h"

namespace plotwerk {
namespace {

void readFromMemory(png_structp png, png_bytep out, size_t size) {
    const auto bytes = static_cast<ByteReader*>(png_get_io_ptr(png))->take(size);
    std::copy(bytes.begin(), bytes.end(), out);
    if (bytes.size() < size) png_error(png, "Unexpected EOF");
}

/// Has every kind of PNG delivered as 8-bit red, green, blue and alpha. Returns the number of passes.
int requestRgba(png_structp png, png_infop info) {
    png_set_expand(png);  // Palettes, greys of less than 8 bits, and tRNS.
    png_set_gray_to_rgb(png);
    png_set_strip_16(png);
    // Only pixels without alpha get this opaque byte; alpha from the file or its tRNS chunk stays.
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return passes;
}

// Turns alpha into its opposite, transparency: 255 becomes 0 and 128 becomes 127. Alpha 0 gives
// the one transparent value, whatever the colour.
uint32_t pixelFromRgba(uint32_t stored) {
    uint8_t rgba[4];
    std::memcpy(rgba, &stored, sizeof rgba);
    return rgba[3] == 0 ? kTransparentPixel : packColor(255 - rgba[3], rgba[0], rgba[1], rgba[2]);
}

}  // namespace

std::optional<Bitmap> readPng(std::span<const uint8_t> file) {
    ByteReader reader(file);
    PngSession session(PngSession::Mode::Read);

    uint32_t width = 0;
    uint32_t height = 0;
    const bool hasHeader = session.attempt([&](png_structp png, png_infop info) {
        png_set_read_fn(png, &reader, readFromMemory);
        png_read_info(png, info);
        width = png_get_image_width(png, info);
        height = png_get_image_height(png, info);
    });
    if (!hasHeader || !isLoadableSize(width, height)) return std::nullopt;

    Bitmap image(width, height);
    const bool hasPixels = session.attempt([&](png_structp png, png_infop info) {
        for (int passes = requestRgba(png, info); passes > 0; --passes) {
            // Interlaced files go over the same rows once per pass, and libpng adds pixels to what
            // a row already holds, so the conversion has to wait for the last pass.
            for (int y = 0; y < image.height; ++y) {
                png_read_row(png, reinterpret_cast<png_bytep>(image.row(y)), nullptr);
            }
        }
        png_read_end(png, nullptr);
    });
    if (!hasPixels) return std::nullopt;
    std::transform(image.pixels.begin(), image.pixels.end(), image.pixels.begin(), pixelFromRgba);
    return image;
}

}  // namespace plotwerk

/*
 * Writes a bitmap as PNG in one of three layouts: indexed, RGB with an optional transparent
 * colour, or RGBA. `writePng` picks the layout from the encoder settings and moves on from indexed
 * when no palette results. Each layout function hands its chunks and a source of rows to
 * `writeFile`, which runs the libpng session. Row buffers and palettes stay outside the guarded
 * step, because a libpng error leaves it by longjmp without running destructors.
 */
#include <algorithm>

#include "raster/codecs/bytes.h"
#include "raster/codecs/encoders.h"
#include "raster/codecs/png_session.h"

namespace plotwerk {
namespace {

/// Ample for the chunks and block headers around uncompressed pixels.
constexpr size_t kStoredOverhead = 50000;

struct PngFormat {
    int width;
    int height;
    int colorType = PNG_COLOR_TYPE_RGB_ALPHA;
    int bitDepth = 8;
    bool interlace = false;
    bool filterRows = false;
    int zlibLevel = kDefaultZlibLevel;
};

nqv::ostream& streamOf(png_structp png) { return *static_cast<nqv::ostream*>(png_get_io_ptr(png)); }
void writeToStream(png_structp png, png_bytep data, size_t size) { writeBytes(streamOf(png), {data, size}); }
void flushStream(png_structp png) { streamOf(png).flush(); }

/// `addChunks(png, info)` declares what precedes the pixels; `rowBytes(y)` gives one row, a byte per sample.
template <class AddChunks, class RowBytes>
bool writeFile(nqv::ostream& out, const PngFormat& format, AddChunks addChunks, RowBytes rowBytes) {
    return PngSession(PngSession::Mode::Write).attempt([&](png_structp png, png_infop info) {
        png_set_write_fn(png, &out, writeToStream, flushStream);
        if (!format.filterRows) png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        // A negative level keeps libpng's own default.
        if (format.zlibLevel >= 0) png_set_compression_level(png, format.zlibLevel);
        png_set_check_for_invalid_index(png, 0);  // Ours are valid, and the check is a pass over every pixel.
        png_set_IHDR(png, info, format.width, format.height, format.bitDepth, format.colorType,
                     format.interlace ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                     PNG_FILTER_TYPE_BASE);
        // This comes after the header, since libpng checks a palette against the colour type, and
        // before `png_write_info`, which writes these chunks out.
        addChunks(png, info);
        png_write_info(png, info);

        // Rows hold a byte per sample; this makes libpng squeeze them to the bit depth, so eight
        // pixels of a two-colour image share one byte.
        png_set_packing(png);
        for (int passes = png_set_interlace_handling(png); passes > 0; --passes) {
            // With interlacing each row is asked for again in every pass, so `rowBytes` must give
            // the same content each time.
            for (int y = 0; y < format.height; ++y) png_write_row(png, rowBytes(y));
        }
        png_write_end(png, info);
    });
}

// Picks the smallest palette depth whose indices reach the last entry: 3 colours take 2 bits, 17
// take 8.
int bitDepthFor(int colorCount) { return colorCount <= 2 ? 1 : colorCount <= 4 ? 2 : colorCount <= 16 ? 4 : 8; }

bool writeIndexed(nqv::ostream& out, const IndexedImage& image, PngFormat format) {
    format.colorType = PNG_COLOR_TYPE_PALETTE;
    format.bitDepth = bitDepthFor(image.table.count);
    png_color palette[ColorTable::kCapacity];
    std::transform(image.table.colors.begin(), image.table.colors.end(), palette, [](uint32_t color) {
        return png_color{png_byte(redOf(color)), png_byte(greenOf(color)), png_byte(blueOf(color))};
    });
    const auto addChunks = [&](png_structp png, png_infop info) {
        png_set_PLTE(png, info, palette, image.table.count);
        const png_byte alphaOfFirstEntry = 0;
        // One alpha value is enough for entry 0, as the PNG standard makes entries beyond the tRNS
        // list opaque.
        if (image.hasTransparentEntry) png_set_tRNS(png, info, &alphaOfFirstEntry, 1, nullptr);
    };
    return writeFile(out, format, addChunks, [&](int y) { return image.row(y); });
}

bool writeRgb(nqv::ostream& out, const Bitmap& image, PngFormat format, std::optional<uint32_t> colorKey) {
    format.colorType = PNG_COLOR_TYPE_RGB;
    const auto addChunks = [colorKey](png_structp png, png_infop info) {
        if (!colorKey) return;
        png_color_16 key{};
        key.red = png_uint_16(redOf(*colorKey));
        key.green = png_uint_16(greenOf(*colorKey));
        key.blue = png_uint_16(blueOf(*colorKey));
        png_set_tRNS(png, info, nullptr, 0, &key);
    };
    std::vector<uint8_t> row(size_t(image.width) * 3);
    return writeFile(out, format, addChunks, [&](int y) {
        packRgbRow(image.rowSpan(y), row.data());
        return row.data();
    });
}

bool writeRgba(nqv::ostream& out, const Bitmap& image, const PngFormat& format) {
    const auto noChunks = [](png_structp, png_infop) {};
    std::vector<uint8_t> row(size_t(image.width) * 4);
    return writeFile(out, format, noChunks, [&](int y) {
        uint8_t* sample = row.data();
        for (const uint32_t pixel : image.rowSpan(y)) {
            *sample++ = uint8_t(redOf(pixel));
            *sample++ = uint8_t(greenOf(pixel));
            *sample++ = uint8_t(blueOf(pixel));
            *sample++ = uint8_t(255 - transparencyOf(pixel));
        }
        return row.data();
    });
}

}  // namespace

bool writePng(nqv::ostream& out, const Bitmap& image, const EncoderSettings& settings, int zlibLevel) {
    const int mode = settings.paletteMode;
    // Modes in this range set the compression level instead of a palette choice: `kZlibLevel0` + 6
    // means level 6, and `zlibLevel` is then ignored.
    const bool modeSetsLevel = mode >= palette_mode::kZlibLevel0 && mode <= palette_mode::kZlibLevel9;
    const PngFormat format{.width = image.width,
                           .height = image.height,
                           .interlace = settings.interlace,
                           .zlibLevel = modeSetsLevel ? mode - palette_mode::kZlibLevel0 : zlibLevel};

    const bool force = mode == palette_mode::kForce;
    // Forcing wins over alpha, and partial transparency is then lost, as `makePalette` ignores it.
    // Otherwise a palette is tried only when no alpha is wanted, and more than 256 colours may
    // leave it without a result.
    if (force || (mode != palette_mode::kNever && !modeSetsLevel && !settings.wantsAlpha())) {
        if (const auto indexed = makePalette(image, settings.paletteOptions(force))) {
            return writeIndexed(out, *indexed, format);
        }
    }
    // Level 0 stores pixels uncompressed, so an upper size is known beforehand: 800 by 600 pixels
    // of 4 bytes need 1,920,000 bytes plus the overhead, and RGB takes less.
    if (mode == palette_mode::kZlibLevel0) out.ensureSize(image.pixels.size() * sizeof(Pixel) + kStoredOverhead);
    return settings.wantsAlpha() ? writeRgba(out, image, format) : writeRgb(out, image, format, settings.colorKey());
}

// Takes no settings: the result is RGBA without interlacing, at the default level, with the row
// filters left to libpng.
bool writeRgbaPng(nqv::ostream& out, const Bitmap& image) {
    return writeRgba(out, image, {.width = image.width, .height = image.height, .filterRows = true});
}

}  // namespace plotwerk

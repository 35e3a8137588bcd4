/*
 * Writes a picture as a BMP with 8-bit palette indices, 24-bit colour or 32-bit premultiplied
 * alpha. `writeBmp` picks the form; the function for that form describes the file in a `BmpLayout`
 * and gives `writeFile` a callback that packs one row. The sizes and offsets in the headers all
 * come from that layout, so headers and pixel data agree as long as the callback fills exactly the
 * bytes the layout promises.
 */
#include <algorithm>
#include <climits>

#include "raster/codecs/bytes.h"
#include "raster/codecs/encoders.h"

namespace plotwerk {
namespace {

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 40;
// Red, green, blue and alpha within a little-endian 32-bit value, which matches the byte order
// blue, green, red, alpha in `writePremultiplied`.
constexpr uint32_t kChannelMasks[] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};

// The spans only refer to masks and colours held elsewhere, which must outlive the layout.
struct BmpLayout {
    int width;
    int height;
    int bitsPerPixel;
    std::span<const uint32_t> masks = {};  // They count as part of the info header.
    std::span<const uint32_t> colors = {};

    // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits take 15 bytes and are
    // stored as 16.
    uint64_t rowSize() const { return (uint64_t(width) * uint64_t(bitsPerPixel / 8) + 3) & ~uint64_t{3}; }
    uint64_t imageSize() const { return rowSize() * uint64_t(height); }
    uint32_t infoSize() const { return kInfoHeaderSize + uint32_t(masks.size_bytes()); }
    // With 256 colours and no masks, the pixels start at 14 + 40 + 1024 = 1078.
    uint32_t dataOffset() const { return kFileHeaderSize + infoSize() + uint32_t(colors.size_bytes()); }
    uint64_t fileSize() const { return dataOffset() + imageSize(); }
};

void writeHeaders(nqv::ostream& out, const BmpLayout& layout) {
    const auto colorCount = uint32_t(layout.colors.size());
    FieldWriter header;
    header.text("BM").u32(uint32_t(layout.fileSize())).u32(0).u32(layout.dataOffset());
    header.u32(layout.infoSize()).u32(layout.width).u32(layout.height);
    header.u16(1).u16(layout.bitsPerPixel);           // One plane.
    header.u32(0).u32(uint32_t(layout.imageSize()));  // Uncompressed.
    header.u32(0).u32(0);                             // No resolution.
    header.u32(colorCount).u32(colorCount);
    for (const uint32_t mask : layout.masks) header.u32(mask);
    for (const uint32_t color : layout.colors) header.u32(color);
    writeBytes(out, header.bytes());
}

/// `packRow(y, bytes)` fills in row y, without its padding.
template <class PackRow>
bool writeFile(nqv::ostream& out, const BmpLayout& layout, PackRow packRow) {
    // Tested before anything is written; it also ensures that the casts to 32 bits in
    // `writeHeaders` lose nothing.
    if (layout.fileSize() > INT_MAX) return false;
    out.ensureSize(size_t(layout.fileSize()));
    writeHeaders(out, layout);
    // Starts zeroed, and `packRow` leaves the padding alone, so the padding bytes are zero in
    // every row.
    std::vector<uint8_t> row(size_t(layout.rowSize()));
    // A positive height in the header means that the bottom row comes first.
    for (int y = layout.height - 1; y >= 0; --y) {
        packRow(y, row.data());
        writeBytes(out, row);
    }
    return true;
}

bool writeIndexed(nqv::ostream& out, const IndexedImage& image) {
    const auto colors = std::span(image.table.colors).first(size_t(image.table.count));
    const BmpLayout layout{.width = image.width, .height = image.height, .bitsPerPixel = 8, .colors = colors};
    return writeFile(out, layout, [&](int y, uint8_t* row) { std::copy_n(image.row(y), image.width, row); });
}

bool writeTrueColor(nqv::ostream& out, const Bitmap& image) {
    const BmpLayout layout{.width = image.width, .height = image.height, .bitsPerPixel = 24};
    return writeFile(out, layout, [&](int y, uint8_t* row) {
        for (const uint32_t pixel : image.rowSpan(y)) {
            *row++ = uint8_t(blueOf(pixel));
            *row++ = uint8_t(greenOf(pixel));
            *row++ = uint8_t(redOf(pixel));
        }
    });
}

bool writePremultiplied(nqv::ostream& out, const Bitmap& image) {
    const BmpLayout layout{.width = image.width, .height = image.height, .bitsPerPixel = 32, .masks = kChannelMasks};
    return writeFile(out, layout, [&](int y, uint8_t* row) {
        for (const uint32_t pixel : image.rowSpan(y)) {
            const int alpha = 255 - transparencyOf(pixel);
            // A channel of 200 stays 200 * 256 >> 8 = 200 at alpha 255, and becomes 200 * 129 >> 8
            // = 100 at alpha 128.
            const int weight = alpha >= 128 ? alpha + 1 : alpha;  // In 256ths, so that opaque is exact.
            *row++ = uint8_t(blueOf(pixel) * weight >> 8);
            *row++ = uint8_t(greenOf(pixel) * weight >> 8);
            *row++ = uint8_t(redOf(pixel) * weight >> 8);
            *row++ = uint8_t(alpha);
        }
    });
}

}  // namespace

bool writeBmp(nqv::ostream& out, const Bitmap& image, const EncoderSettings& settings) {
    const int mode = settings.paletteMode;
    const bool isQuickMode = mode == palette_mode::kZlibLevel0 || mode == palette_mode::kZlibLevel1;
    // Few programs read a BMP's alpha, so a transparent background alone does not ask for it.
    const bool allowsAlpha = isQuickMode || settings.transparentColor == EncoderSettings::kAlwaysAlpha ||
                             settings.transparentColor == EncoderSettings::kAlphaIfBackgroundHasIt;
    // Alpha goes before a palette, so even `kForce` gives 32 bits when both conditions hold.
    if (allowsAlpha && settings.wantsAlpha()) return writePremultiplied(out, image);

    // The quick modes skip the palette search. When `makePalette` gives nothing, the picture falls
    // through to 24 bits.
    if (!isQuickMode && mode != palette_mode::kNever) {
        const auto indexed = makePalette(image, settings.paletteOptions(mode == palette_mode::kForce));
        if (indexed) return writeIndexed(out, *indexed);
    }
    return writeTrueColor(out, image);
}

}  // namespace plotwerk

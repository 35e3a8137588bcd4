/*
 * Reshapes glyph coverage in steps that can be chained: each function leaves its input alone and
 * returns a new bitmap. Where columns are added on the left, `left` moves too, so the glyph keeps
 * its place relative to the pen. New bitmaps start out as zeros, so untouched bytes mean no
 * coverage.
 */
#include "text/font/glyph_bitmap.h"

#include <algorithm>

namespace plotwerk {
namespace {

constexpr int kFullCoverage = 255;

uint8_t saturated(int coverage) { return static_cast<uint8_t>(std::min(coverage, kFullCoverage)); }

/// A quarter of `height`, halves rounded away from the baseline.
int slantAt(int height) { return height >= 0 ? (height + 2) / 4 : -((2 - height) / 4); }

int toThreeLevels(int coverage) { return coverage < 64 ? 0 : coverage < 192 ? 128 : kFullCoverage; }

}  // namespace

GlyphBitmap hollowBox(const GlyphBitmap& bitmap) {
    GlyphBitmap box = bitmap.blankCopy(bitmap.rowBytes);
    for (int y = 0; y < box.rows; ++y) {
        for (int x = 0; x < box.rowBytes; ++x) {
            if (y == 0 || y == box.rows - 1 || x == 0 || x == box.rowBytes - 1) box.row(y)[x] = kFullCoverage;
        }
    }
    return box;
}

GlyphBitmap emboldened(const GlyphBitmap& bitmap) {
    const int pixel = bitmap.bytesPerPixel;
    GlyphBitmap bold = bitmap.blankCopy(bitmap.rowBytes + pixel);
    for (int y = 0; y < bitmap.rows; ++y) {
        const uint8_t* from = bitmap.row(y);
        uint8_t* to = bold.row(y);
        std::copy_n(from, bitmap.rowBytes, to);
        // Adds the original row, not the smeared one: `to[x + pixel]` still holds its copied value
        // when it is read. Stepping by a whole pixel keeps sub-pixels in their own channel.
        for (int x = 0; x < bitmap.rowBytes; ++x) to[x + pixel] = saturated(to[x + pixel] + from[x]);
    }
    return bold;
}

GlyphBitmap slanted(const GlyphBitmap& bitmap) {
    // The shift just below the last row, which no row undercuts, so the offsets below cannot be
    // negative. For top 8 and 10 rows it is -1: the bitmap grows by 2 + 1 bytes, `left` drops by
    // 1, and the first row starts at byte 3.
    const int bottomShift = slantAt(bitmap.top - bitmap.rows);
    GlyphBitmap italic = bitmap.blankCopy(slantAt(bitmap.top) + bitmap.rowBytes - bottomShift);
    italic.left += bottomShift;
    for (int y = 0; y < bitmap.rows; ++y) {
        std::copy_n(bitmap.row(y), bitmap.rowBytes, italic.row(y) + (slantAt(bitmap.top - y) - bottomShift));
    }
    return italic;
}

GlyphBitmap subPixelFiltered(const GlyphBitmap& bitmap) {
    constexpr int kMargin = 3;  // Bytes added on either side.
    constexpr int kReach = 2;   // Of the filter, on either side of its centre.
    GlyphBitmap filtered = bitmap.blankCopy(bitmap.rowBytes + 2 * kMargin);
    filtered.left -= 1;

    // Zeros beyond both ends let the filter read two levels past the row without a bounds test.
    std::vector<int> levels(static_cast<size_t>(filtered.rowBytes + 2 * kReach));
    for (int y = 0; y < bitmap.rows; ++y) {
        std::transform(bitmap.row(y), bitmap.row(y) + bitmap.rowBytes, levels.begin() + kMargin + kReach,
                       toThreeLevels);
        uint8_t* to = filtered.row(y);
        for (int x = 0; x < filtered.rowBytes; ++x) {
            const int* q = levels.data() + x + kReach;
            // The weights add up to 288, not 256, so solid coverage comes to 286 and has to be
            // capped.
            to[x] = saturated((16 * q[-2] + 80 * q[-1] + 96 * q[0] + 80 * q[1] + 16 * q[2]) / 256);
        }
    }
    return filtered;
}

GlyphBitmap subPixelsAveraged(const GlyphBitmap& bitmap) {
    GlyphBitmap gray = bitmap.blankCopy(bitmap.rowBytes / 3);
    gray.bytesPerPixel = 1;
    for (int y = 0; y < gray.rows; ++y) {
        const uint8_t* rgb = bitmap.row(y);
        for (int x = 0; x < gray.rowBytes; ++x, rgb += 3)
            gray.row(y)[x] = saturated((rgb[0] + 2 * rgb[1] + rgb[2]) / 4);
    }
    return gray;
}

}  // namespace plotwerk

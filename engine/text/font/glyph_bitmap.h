#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace plotwerk {

/// A glyph's coverage while it is being shaped into a `FontGlyph`.
struct GlyphBitmap {
    int top = 0;   ///< Of the first row, upwards from the pen position.
    int left = 0;  ///< Of the first column, in pixels.
    int rowBytes = 0;
    int rows = 0;
    int bytesPerPixel = 1;  ///< 3 for sub-pixel coverage.
    std::vector<uint8_t> bytes;

    /// An empty bitmap at the same place with rows of another length.
    GlyphBitmap blankCopy(int newRowBytes) const {
        const size_t size = static_cast<size_t>(newRowBytes) * static_cast<size_t>(rows);
        return {top, left, newRowBytes, rows, bytesPerPixel, std::vector<uint8_t>(size)};
    }
    uint8_t* row(int index) { return bytes.data() + rowOffset(index); }
    const uint8_t* row(int index) const { return bytes.data() + rowOffset(index); }

private:
    size_t rowOffset(int index) const { return static_cast<size_t>(index) * static_cast<size_t>(rowBytes); }
};

/// The outline of the bitmap's rectangle: the picture of a missing character.
GlyphBitmap hollowBox(const GlyphBitmap& bitmap);

/// Synthetic bold: smears every row one pixel to the right.
GlyphBitmap emboldened(const GlyphBitmap& bitmap);

/// Synthetic italic: shifts the rows of a one-byte bitmap by a quarter pixel for each pixel above the baseline.
GlyphBitmap slanted(const GlyphBitmap& bitmap);

/// Sharpens sub-pixel coverage to three levels and spreads it over its neighbours to tame colour fringes.
/// The result is one pixel wider on either side.
GlyphBitmap subPixelFiltered(const GlyphBitmap& bitmap);

/// Folds sub-pixel coverage into one byte a pixel.
GlyphBitmap subPixelsAveraged(const GlyphBitmap& bitmap);

}  // namespace plotwerk

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <span>
#include <vector>

#include "base/geometry.h"
#include "raster/pixel.h"

namespace plotwerk {

/// The part of `area` that lies within the given inclusive bounds, which may be of any size.
constexpr Rect cutRect(const Rect& area, int64_t left, int64_t top, int64_t right, int64_t bottom) {
    const Rect cut = area.intersected({clampToInt(left), clampToInt(top), clampToInt(right), clampToInt(bottom)});
    return cut.isEmpty() ? Rect{} : cut;
}

/// A block of pixels, row by row from the top and without padding.
struct Bitmap {
    /// The size in bytes of any bitmap fits an int.
    static constexpr int64_t kMaxPixels = INT32_MAX / sizeof(Pixel);

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    /// Whether a bitmap may have this size. Neither side may be negative.
    static constexpr bool fits(int64_t columns, int64_t rows) {
        return columns <= kMaxPixels && rows <= kMaxPixels && columns * rows <= kMaxPixels;
    }

    Bitmap() = default;
    /// Neither side may be negative. Throws std::bad_alloc when there are too many pixels.
    Bitmap(int64_t columns, int64_t rows, Pixel color = kTransparentPixel) {
        if (!fits(columns, rows)) throw std::bad_alloc();
        width = static_cast<int>(columns);
        height = static_cast<int>(rows);
        pixels.assign(static_cast<size_t>(columns * rows), color);
    }

    Rect bounds() const { return {0, 0, width - 1, height - 1}; }
    Pixel* row(int y) { return pixels.data() + static_cast<ptrdiff_t>(y) * width; }
    const Pixel* row(int y) const { return pixels.data() + static_cast<ptrdiff_t>(y) * width; }
    std::span<Pixel> rowSpan(int y) { return {row(y), static_cast<size_t>(width)}; }
    std::span<const Pixel> rowSpan(int y) const { return {row(y), static_cast<size_t>(width)}; }
    Pixel& at(int x, int y) { return row(y)[x]; }
    Pixel at(int x, int y) const { return row(y)[x]; }
};

}  // namespace plotwerk

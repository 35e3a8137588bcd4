#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <span>
#include <vector>

#include "raster/pixel.h"

namespace plotwerk {

/// A rectangle of pixels, inclusive on all sides. It is empty when a bound has passed its opposite.
struct PixelRect {
    int left = 0, top = 0, right = -1, bottom = -1;

    bool isEmpty() const { return left > right || top > bottom; }
    bool contains(int64_t x, int64_t y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }

    /// The part of this rectangle that lies within the given bounds, which may be of any size.
    PixelRect cutTo(int64_t x0, int64_t y0, int64_t x1, int64_t y1) const {
        x0 = std::max<int64_t>(x0, left);
        y0 = std::max<int64_t>(y0, top);
        x1 = std::min<int64_t>(x1, right);
        y1 = std::min<int64_t>(y1, bottom);
        if (x0 > x1 || y0 > y1) return {};
        return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1)};
    }

    bool operator==(const PixelRect&) const = default;
};

/// A block of pixels, row by row from the top and without padding.
struct Bitmap {
    /// The size in bytes of any bitmap fits an int.
    static constexpr int64_t kMaxPixels = INT32_MAX / sizeof(Pixel);

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    /// Neither side may be negative. Throws std::bad_alloc when there are too many pixels.
    Bitmap(int64_t columns, int64_t rows, Pixel color = kTransparentPixel) {
        if (columns > kMaxPixels || rows > kMaxPixels || columns * rows > kMaxPixels) throw std::bad_alloc();
        width = static_cast<int>(columns);
        height = static_cast<int>(rows);
        pixels.assign(static_cast<size_t>(columns * rows), color);
    }

    PixelRect bounds() const { return {0, 0, width - 1, height - 1}; }
    Pixel* row(int y) { return pixels.data() + static_cast<ptrdiff_t>(y) * width; }
    const Pixel* row(int y) const { return pixels.data() + static_cast<ptrdiff_t>(y) * width; }
    std::span<Pixel> rowSpan(int y) { return {row(y), static_cast<size_t>(width)}; }
    std::span<const Pixel> rowSpan(int y) const { return {row(y), static_cast<size_t>(width)}; }
    Pixel& at(int x, int y) { return row(y)[x]; }
    Pixel at(int x, int y) const { return row(y)[x]; }
};

}  // namespace plotwerk

// Coordinates are pixels with y growing downwards; the centre of pixel (i, j) is the point (i, j).
#pragma once

#include <algorithm>

namespace plotwerk {

template <class T>
struct BasicPoint {
    T x{};
    T y{};

    friend constexpr bool operator==(BasicPoint, BasicPoint) = default;
    friend constexpr BasicPoint operator+(BasicPoint a, BasicPoint b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr BasicPoint operator-(BasicPoint a, BasicPoint b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr BasicPoint operator*(BasicPoint a, T factor) { return {a.x * factor, a.y * factor}; }

    constexpr BasicPoint transposed() const { return {y, x}; }
};

using Point = BasicPoint<int>;
using PointF = BasicPoint<double>;

template <class T>
constexpr PointF toPointF(BasicPoint<T> point) {
    return {static_cast<double>(point.x), static_cast<double>(point.y)};
}

struct Size {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

/// A rectangle of whole pixels. All four edges belong to it.
struct Rect {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;

    constexpr int width() const { return right - left + 1; }
    constexpr int height() const { return bottom - top + 1; }
    constexpr bool isEmpty() const { return right < left || bottom < top; }
    constexpr bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }

    constexpr Rect intersected(const Rect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
};

}  // namespace plotwerk

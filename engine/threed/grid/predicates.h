// Exact geometric tests for points within `kMaxGridCoor`. "Left" and "anticlockwise" are meant with y growing upwards.
#pragma once

#include <cstdint>

#include "base/geometry.h"

namespace plotwerk {

constexpr int64_t crossProduct(Point u, Point v) { return int64_t{u.x} * v.y - int64_t{u.y} * v.x; }
constexpr int64_t squaredLength(Point v) { return int64_t{v.x} * v.x + int64_t{v.y} * v.y; }

/// Positive when a, b, c run anticlockwise, 0 when they lie on one line.
constexpr int64_t orientation(Point a, Point b, Point c) { return crossProduct(b - a, c - a); }

/// A sum of 64-bit products, held in 128 bits even where the compiler has no such type.
class WideSum {
public:
    /// `a` is not negative.
    constexpr void addProduct(int64_t a, int64_t b) {
        constexpr uint64_t kLowHalf = 0xFFFFFFFF;
        const auto x = static_cast<uint64_t>(a);
        const auto y = static_cast<uint64_t>(b);
        const uint64_t first = (x >> 32) * (y & kLowHalf) + ((x & kLowHalf) * (y & kLowHalf) >> 32);
        const uint64_t second = (x & kLowHalf) * (y >> 32) + (first & kLowHalf);
        // Read as unsigned, a negative factor is 2^64 too large.
        const uint64_t high = (x >> 32) * (y >> 32) + (first >> 32) + (second >> 32) - (b < 0 ? x : 0);
        const uint64_t low = x * y;
        low_ += low;
        high_ += high + (low_ < low);
    }

    constexpr bool isPositive() const { return static_cast<int64_t>(high_) > 0 || (high_ == 0 && low_ != 0); }

private:
    uint64_t high_ = 0;
    uint64_t low_ = 0;
};

/// Whether p lies strictly inside the circle through a, b and c, which run anticlockwise.
constexpr bool isInCircle(Point a, Point b, Point c, Point p) {
    const Point u = a - p;
    const Point v = b - p;
    const Point w = c - p;
    WideSum determinant;
    determinant.addProduct(squaredLength(u), crossProduct(v, w));
    determinant.addProduct(squaredLength(v), crossProduct(w, u));
    determinant.addProduct(squaredLength(w), crossProduct(u, v));
    return determinant.isPositive();
}

}  // namespace plotwerk

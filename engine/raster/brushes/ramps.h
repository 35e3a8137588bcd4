#pragma once

// Ramps give each pixel its entry in a table of 256. Gradients and lighting share them.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>

#include "base/geometry.h"
#include "base/numeric.h"

namespace plotwerk {

inline constexpr int kRampSize = 256;
inline constexpr int kLastRampEntry = kRampSize - 1;
inline constexpr int kRampFractionBits = 12;
/// From the first entry to the last, in fixed point.
inline constexpr double kRampLength = kLastRampEntry << kRampFractionBits;

/// The position on a ramp as a table entry. Beyond its ends the ramp repeats, or stays as it is there.
constexpr int rampEntry(int64_t position, bool periodic) {
    return static_cast<int>(periodic ? position & kLastRampEntry : std::clamp<int64_t>(position, 0, kLastRampEntry));
}

inline Point roundPoint(PointF point) { return {roundToInt(point.x), roundToInt(point.y)}; }

/// The step per pixel, along x and y, of a value that grows by `length` over (dx, dy). Zero for a zero vector.
inline Point stepsAlong(double dx, double dy, double length) {
    const double squared = dx * dx + dy * dy;
    if (squared == 0) return {};
    return {roundToInt(dx * length / squared), roundToInt(dy * length / squared)};
}

/// The rounded length of (u, v).
inline int64_t roundedLength(int64_t u, int64_t v) {
    const auto x = static_cast<double>(u);
    const auto y = static_cast<double>(v);
    return static_cast<int64_t>(std::sqrt(x * x + y * y) + 0.5);
}

struct LinearRamp {
    Point origin;
    Point step;  ///< Per pixel, in fixed point; at most 2^29 either way.

    static LinearRamp between(PointF from, PointF to) {
        const Point start = roundPoint(from);
        const Point end = roundPoint(to);
        return {start,
                stepsAlong(static_cast<double>(end.x) - start.x, static_cast<double>(end.y) - start.y, kRampLength)};
    }

    /// The position in fixed point, before the fraction is dropped.
    int64_t unshiftedAt(int x, int y) const {
        return (int64_t{x} - origin.x) * step.x + (int64_t{y} - origin.y) * step.y;
    }
    int64_t positionAt(int x, int y) const { return unshiftedAt(x, y) >> kRampFractionBits; }
    bool isFlatAlongRows() const { return step.x == 0; }
};

struct RadialRamp {
    Point center;
    Point step;  ///< Per pixel, in fixed point.

    /// Neither radius may be 0.
    static RadialRamp around(Point center, int rx, int ry) {
        return {center, {roundToInt(kRampLength / rx), roundToInt(kRampLength / ry)}};
    }

    int64_t positionAt(int x, int y) const {
        return roundedLength((int64_t{x} - center.x) * step.x >> kRampFractionBits,
                             (int64_t{y} - center.y) * step.y >> kRampFractionBits);
    }
    bool isFlatAlongRows() const { return false; }
};

/// Walks along (position, value) pairs, one segment between two neighbouring stops at a time.
class StopCursor {
public:
    /// `stops` must hold one pair at least; a single stop is a segment from itself to itself.
    explicit StopCursor(std::span<const int> stops) : stops_(stops), to_(stops.size() >= 4 ? 2 : 0) {}

    int fromPosition() const { return stops_[from_]; }
    int fromValue() const { return stops_[from_ + 1]; }
    int toPosition() const { return stops_[to_]; }
    int toValue() const { return stops_[to_ + 1]; }

    bool hasNext() const { return to_ + 3 < stops_.size(); }
    void next() {
        from_ = to_;
        to_ += 2;
    }

private:
    std::span<const int> stops_;
    size_t from_ = 0;
    size_t to_;
};

}  // namespace plotwerk

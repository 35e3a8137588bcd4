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

/// A step per pixel in fixed point, and its number of fraction bits.
struct FixedStep {
    Point step;
    int fractionBits;
};

/// The largest part of a step that a finer step is given: times an offset between two ints it stays within 62 bits.
inline constexpr double kMaxFineStep = 1 << 28;

/// As `stepsAlong`, for a value that grows by `entries` table entries over (dx, dy), with `fractionBits` fraction
/// bits. Rounding the step moves the far end by up to half a unit per pixel of the way; where that takes it a whole
/// entry or more off, the step gets as many more fraction bits as its larger part has room for.
inline FixedStep fixedStepsAlong(double dx, double dy, double entries, int fractionBits) {
    const double length = std::ldexp(entries, fractionBits);
    const Point step = stepsAlong(dx, dy, length);
    const double reach = dx * step.x + dy * step.y;
    if (std::abs(reach - length) < std::ldexp(1, fractionBits) || (dx == 0 && dy == 0)) return {step, fractionBits};
    const double largest = std::max(std::abs(dx), std::abs(dy)) * length / (dx * dx + dy * dy);
    const int extra = std::max(0, std::ilogb(kMaxFineStep / largest));
    return {stepsAlong(dx, dy, std::ldexp(length, extra)), fractionBits + extra};
}

/// The step per pixel, in fixed point, of a value that grows by `entries` table entries over `radius` pixels (not 0),
/// with `fractionBits` fraction bits or, as `fixedStepsAlong`, more where those carry the far end a whole entry off.
inline FixedStep fixedStepOver(int radius, double entries, int fractionBits) {
    const double length = std::ldexp(entries, fractionBits);
    const int step = roundToInt(length / radius);
    if (std::abs(static_cast<double>(radius) * step - length) < std::ldexp(1, fractionBits)) {
        return {{step, 0}, fractionBits};
    }
    const int extra = std::max(0, std::ilogb(kMaxFineStep / std::abs(length / radius)));
    return {{roundToInt(std::ldexp(length, extra) / radius), 0}, fractionBits + extra};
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
    int fractionBits = kRampFractionBits;

    static LinearRamp between(PointF from, PointF to) {
        const Point start = roundPoint(from);
        const Point end = roundPoint(to);
        const FixedStep fixed =
            fixedStepsAlong(static_cast<double>(end.x) - start.x, static_cast<double>(end.y) - start.y, kLastRampEntry,
                            kRampFractionBits);
        return {start, fixed.step, fixed.fractionBits};
    }

    /// The position in fixed point, before the fraction is dropped.
    int64_t unshiftedAt(int x, int y) const {
        return (int64_t{x} - origin.x) * step.x + (int64_t{y} - origin.y) * step.y;
    }
    int64_t positionAt(int x, int y) const { return unshiftedAt(x, y) >> fractionBits; }
    bool isFlatAlongRows() const { return step.x == 0; }
};

struct RadialRamp {
    Point center;
    FixedStep alongX;  ///< Per pixel.
    FixedStep alongY;

    /// Neither radius may be 0.
    static RadialRamp around(Point center, int rx, int ry) {
        return {center, fixedStepOver(rx, kLastRampEntry, kRampFractionBits),
                fixedStepOver(ry, kLastRampEntry, kRampFractionBits)};
    }

    int64_t positionAt(int x, int y) const {
        return roundedLength((int64_t{x} - center.x) * alongX.step.x >> alongX.fractionBits,
                             (int64_t{y} - center.y) * alongY.step.x >> alongY.fractionBits);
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

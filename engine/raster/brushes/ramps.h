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

/// Whether a step with `fractionBits` fraction bits, from `origin`, gives every pixel of a surface of `surface` the
/// entry that the exact step `exact` (in entries per pixel) gives it, but for less than one entry. Rounding the step
/// moves a pixel by up to half a unit for every pixel that it lies from the origin, which far off adds up to whole
/// entries.
inline bool holdsSurfaceWithinAnEntry(Point step, int fractionBits, PointF exact, Point origin, Size surface) {
    const double unit = std::ldexp(1, fractionBits);
    const PointF error{step.x / unit - exact.x, step.y / unit - exact.y};
    const auto offset = [](int64_t pixel, int from) { return static_cast<double>(pixel - from); };
    for (const int64_t x : {int64_t{0}, int64_t{surface.width} - 1}) {
        for (const int64_t y : {int64_t{0}, int64_t{surface.height} - 1}) {
            if (std::abs(offset(x, origin.x) * error.x + offset(y, origin.y) * error.y) >= 1) return false;
        }
    }
    return true;
}

/// How many more fraction bits a step whose larger part is `largest` units (above 0) has room for.
inline int spareFractionBits(double largest) { return std::max(0, std::ilogb(kMaxFineStep / largest)); }

/// As `stepsAlong`, for a value that grows by `entries` table entries from `origin` over (dx, dy), with `fractionBits`
/// fraction bits, or as many more as its larger part has room for where those would move a pixel of `surface` by a
/// whole entry.
inline FixedStep fixedStepsAlong(double dx, double dy, double entries, int fractionBits, Point origin, Size surface) {
    const double length = std::ldexp(entries, fractionBits);
    const Point step = stepsAlong(dx, dy, length);
    const double squared = dx * dx + dy * dy;
    if (squared == 0) return {step, fractionBits};
    const PointF exact{dx * entries / squared, dy * entries / squared};
    if (holdsSurfaceWithinAnEntry(step, fractionBits, exact, origin, surface)) return {step, fractionBits};
    const int extra = spareFractionBits(std::max(std::abs(dx), std::abs(dy)) * length / squared);
    return {stepsAlong(dx, dy, std::ldexp(length, extra)), fractionBits + extra};
}

/// The step per pixel, in fixed point, of a value that grows by `entries` table entries over `radius` pixels (not 0)
/// from `center` along one axis of a surface `side` pixels long, with `fractionBits` fraction bits, or more as for
/// `fixedStepsAlong`.
inline FixedStep fixedStepOver(int radius, double entries, int fractionBits, int center, int side) {
    const double length = std::ldexp(entries, fractionBits);
    const int step = roundToInt(length / radius);
    if (holdsSurfaceWithinAnEntry({step, 0}, fractionBits, {entries / radius, 0}, {center, 0}, {side, 1})) {
        return {{step, 0}, fractionBits};
    }
    const int extra = spareFractionBits(std::abs(length / radius));
    return {{roundToInt(std::ldexp(length, extra) / radius), 0}, fractionBits + extra};
}

/// The rounded length of (x, y).
inline int64_t roundedLength(double x, double y) { return static_cast<int64_t>(std::sqrt(x * x + y * y) + 0.5); }

/// The distance in table entries, rounded, of a pixel (dx, dy) pixels from the centre of a radial ramp whose steps
/// have at least `fractionBits` fraction bits. With just those bits each axis drops its fraction before the length is
/// taken. More bits serve pages so far out that an entry spans many pixels: there dropping the fractions would move
/// the ring where a periodic ramp starts over by up to an entry and a half, so the length keeps them.
inline int64_t radialPosition(int64_t dx, int64_t dy, const FixedStep& alongX, const FixedStep& alongY,
                              int fractionBits) {
    const int64_t u = dx * alongX.step.x;
    const int64_t v = dy * alongY.step.x;
    if (alongX.fractionBits == fractionBits && alongY.fractionBits == fractionBits) {
        return roundedLength(static_cast<double>(u >> fractionBits), static_cast<double>(v >> fractionBits));
    }
    return roundedLength(std::ldexp(static_cast<double>(u), -alongX.fractionBits),
                         std::ldexp(static_cast<double>(v), -alongY.fractionBits));
}

struct LinearRamp {
    Point origin;
    Point step;  ///< Per pixel, in fixed point; at most 2^29 either way.
    int fractionBits = kRampFractionBits;

    /// For a surface of `surface`.
    static LinearRamp between(PointF from, PointF to, Size surface) {
        const Point start = roundPoint(from);
        const Point end = roundPoint(to);
        const FixedStep fixed =
            fixedStepsAlong(static_cast<double>(end.x) - start.x, static_cast<double>(end.y) - start.y, kLastRampEntry,
                            kRampFractionBits, start, surface);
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

    /// For a surface of `surface`. Neither radius may be 0.
    static RadialRamp around(Point center, int rx, int ry, Size surface) {
        return {center, fixedStepOver(rx, kLastRampEntry, kRampFractionBits, center.x, surface.width),
                fixedStepOver(ry, kLastRampEntry, kRampFractionBits, center.y, surface.height)};
    }

    int64_t positionAt(int x, int y) const {
        return radialPosition(int64_t{x} - center.x, int64_t{y} - center.y, alongX, alongY, kRampFractionBits);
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

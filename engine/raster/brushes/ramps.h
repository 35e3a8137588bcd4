#pragma once

// Ramps give each pixel its entry in a table of 256. Gradients and lighting share them, and the precise gradients,
// whose tables are larger, share their steps.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "base/geometry.h"
#include "base/numeric.h"

namespace plotwerk {

inline constexpr int kRampSize = 256;
inline constexpr int kLastRampEntry = kRampSize - 1;
inline constexpr int kRampFractionBits = 12;

/// What a ramp gives beyond its ends.
enum class RampEnds {
    Hold,    ///< The entries at its ends.
    Repeat,  ///< Its entries again, from the first.
};

/// The position on a ramp as a table entry. Beyond its ends the ramp repeats, or stays as it is there.
constexpr int rampEntry(int64_t position, bool periodic) {
    return static_cast<int>(periodic ? position & kLastRampEntry : std::clamp<int64_t>(position, 0, kLastRampEntry));
}

inline Point roundPoint(PointF point) { return {roundToInt(point.x), roundToInt(point.y)}; }

/// No step grows beyond this either way, so that a position, a step times an offset between two ints (below 2^32)
/// summed over both axes, stays below 2^62.
inline constexpr int kMaxStep = 1 << 29;
/// Extra fraction bits make a step at most this large, which keeps it below `kMaxStep`.
inline constexpr double kMaxFineStep = 1 << 28;
/// A position stays below 2^62 either way, and is shifted by its fraction bits: more than these would leave it no
/// whole entry.
inline constexpr int kMostFractionBits = 61;

/// A step per pixel along x and y in fixed point, and its number of fraction bits.
struct FixedStep {
    Point step;
    int fractionBits;
};

/// A step per pixel along one axis in fixed point, and its number of fraction bits.
struct AxisStep {
    int step;
    int fractionBits;
};

/// The growth per pixel, along x and y, of a value that grows by `entries` over (dx, dy). Zero for a zero vector.
inline PointF growthAlong(double dx, double dy, double entries) {
    const double squared = dx * dx + dy * dy;
    if (squared == 0) return {};
    return {dx * entries / squared, dy * entries / squared};
}

/// Whether `step` with `fractionBits` fraction bits, counted from `origin`, gives each pixel of a surface of `surface`
/// the entry that the exact step `exact` (entries per pixel) gives it, but for less than one entry. Rounding a step
/// moves a pixel by up to half a unit for each pixel between it and the origin, so far out whole entries add up.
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

/// `growth` per pixel in fixed point with `fractionBits` fraction bits.
inline int fixedPoint(double growth, int fractionBits) {
    return std::clamp(roundToInt(std::ldexp(growth, fractionBits)), -kMaxStep, kMaxStep);
}

/// The step per pixel, in fixed point, of a value that grows by `exact` table entries per pixel along x and y, counted
/// from `origin`. It has `fractionBits` fraction bits, or as many more as keep it within `kMaxFineStep` where fewer
/// would move a pixel of a surface of `surface` by a whole entry.
inline FixedStep fixedStep(PointF exact, int fractionBits, Point origin, Size surface) {
    const auto rounded = [exact](int bits) { return Point{fixedPoint(exact.x, bits), fixedPoint(exact.y, bits)}; };
    const Point step = rounded(fractionBits);
    if (holdsSurfaceWithinAnEntry(step, fractionBits, exact, origin, surface)) return {step, fractionBits};
    const double largest = std::ldexp(std::max(std::abs(exact.x), std::abs(exact.y)), fractionBits);
    const int finer =
        fractionBits + std::clamp(std::ilogb(kMaxFineStep / largest), 0, kMostFractionBits - fractionBits);
    return {rounded(finer), finer};
}

/// Where a surface lies along one axis of a radial ramp, in table entries from the centre, and how far a step along
/// that axis strays from the exact growth over it.
struct AxisReach {
    double nearest;        ///< To the surface's nearest pixel along the axis, by the exact growth.
    double farthest;       ///< To its farthest pixel.
    double drift;          ///< The most that the step's rounding moves a pixel of the surface by.
    double driftInPixels;  ///< The same in pixels along the axis.

    /// Along a side `side` pixels long, with its centre at `from`.
    static AxisReach of(AxisStep step, double growth, int from, int side) {
        const int64_t last = std::max<int64_t>(0, int64_t{side} - 1);
        const auto nearest = static_cast<double>(std::abs(std::clamp<int64_t>(from, 0, last) - from));
        const auto farthest = static_cast<double>(std::max(std::abs(int64_t{from}), std::abs(last - from)));
        const double drift = farthest * std::abs(std::ldexp(step.step, -step.fractionBits) - growth);
        return {nearest * std::abs(growth), farthest * std::abs(growth), drift, drift / std::abs(growth)};
    }
};

/// Whether a ramp that starts over every `period` entries (above 0) does so between the positions `low` and `high`:
/// a rounded position reaches the next start half an entry before it.
inline bool startsOverWithin(double low, double high, double period) {
    const double first = std::max(1.0, std::ceil((low + 0.5) / period));
    return first * period - 0.5 <= high;
}

/// The steps of a ramp that grows with the distance from a centre, along each axis.
struct RadialSteps {
    /// How a position's length is taken.
    enum class Length {
        WholeEntries,  ///< From each axis's step with its fraction dropped.
        Fractions,     ///< From each axis's step with its fraction.
        Exact,         ///< From each axis's exact growth.
    };

    AxisStep alongX;
    AxisStep alongY;
    Length length;
    PointF unit;    ///< The value of a step's last fraction bit, along each axis.
    PointF growth;  ///< Entries per pixel along each axis.

    /// Over `entries` table entries from `center` out to radii `rx` and `ry`, which may not be 0, for a surface of
    /// `surface`. A ramp with a `period` above 0 starts over every `period` entries.
    static RadialSteps over(int rx, int ry, double entries, int fractionBits, int64_t period, Point center,
                            Size surface) {
        const auto along = [&](int radius, int from, int side) {
            const FixedStep fixed = fixedStep({entries / radius, 0}, fractionBits, {from, 0}, {side, 1});
            return AxisStep{fixed.step.x, fixed.fractionBits};
        };
        const AxisStep alongX = along(rx, center.x, surface.width);
        const AxisStep alongY = along(ry, center.y, surface.height);
        const PointF growth{entries / rx, entries / ry};
        const bool finer = alongX.fractionBits != fractionBits || alongY.fractionBits != fractionBits;
        const auto widest = static_cast<double>(std::max(std::abs(int64_t{rx}), std::abs(int64_t{ry})));
        Length length = finer || (period > 0 && widest >= entries) ? Length::Fractions : Length::WholeEntries;
        if (length == Length::Fractions && period > 0) {
            const AxisReach x = AxisReach::of(alongX, growth.x, center.x, surface.width);
            const AxisReach y = AxisReach::of(alongY, growth.y, center.y, surface.height);
            const bool movesRings = std::max(x.driftInPixels, y.driftInPixels) >= 1;
            // The steps may move the page's positions by their drift, and a length rounds to the next entry.
            const double margin = x.drift + y.drift + 1;
            const auto distance = [](double u, double v) { return std::sqrt(u * u + v * v); };
            const bool startsOver =
                startsOverWithin(distance(x.nearest, y.nearest) - margin, distance(x.farthest, y.farthest) + margin,
                                 static_cast<double>(period));
            if (startsOver && (finer || movesRings)) length = Length::Exact;
        }
        return {
            alongX, alongY, length, {std::ldexp(1, -alongX.fractionBits), std::ldexp(1, -alongY.fractionBits)}, growth};
    }

    /// The distance in table entries, rounded, of a pixel (dx, dy) pixels from the centre. Dropping an axis's fraction
    /// before the length moves a pixel by up to one entry along that axis. Where an entry spans less than a pixel
    /// along both axes that stays within the pixel, and each axis drops its fraction. Where it spans a pixel or more,
    /// a periodic ramp would show the ring where it starts over up to an entry's width off, and steps that needed
    /// finer fractions serve pages so far out that an entry spans many pixels: these lengths keep the fractions.
    /// A step is still rounded, which far from the centre adds up to a share of an entry that may span many pixels,
    /// and moves the ring where a periodic ramp starts over by as many. Where such a ring crosses the page, and the
    /// steps would move it by a pixel or more, or the page lies so far out that they needed finer fractions, the
    /// length is taken from each axis's exact growth.
    int64_t positionAt(int64_t dx, int64_t dy) const {
        const double y = distanceAlongY(dy);
        return lengthOf(distanceAlongX(dx), y * y);
    }

    /// Whether each pixel has the position of its mirror across the centre's column. It has unless each axis drops its
    /// fraction, which rounds both towards minus infinity.
    bool isSymmetric() const { return length != Length::WholeEntries; }

    /// Calls `visit(position)` for `count` pixels along a row from (dx, dy), with the positions of `positionAt`. The
    /// row's part of each length is taken once.
    template <class Visit>
    void alongRow(int64_t dx, int64_t dy, size_t count, Visit visit) const {
        const double y = distanceAlongY(dy);
        const double ySquared = y * y;
        const int64_t end = dx + static_cast<int64_t>(count);
        switch (length) {
            case Length::Exact: return inPieces(dx, 1, count, growth.x, ySquared, visit);
            case Length::WholeEntries:
                for (int64_t u = dx * alongX.step; dx != end; ++dx, u += alongX.step)
                    visit(lengthOf(static_cast<double>(u >> alongX.fractionBits), ySquared));
                return;
            case Length::Fractions:
                if (std::max(std::abs(dx), std::abs(end)) * std::abs(int64_t{alongX.step}) < kExactInDouble)
                    return inPieces(dx * alongX.step, alongX.step, count, unit.x, ySquared, visit);
                for (int64_t u = dx * alongX.step; dx != end; ++dx, u += alongX.step)
                    visit(lengthOf(static_cast<double>(u) * unit.x, ySquared));
                return;
        }
    }

private:
    /// Every integer below this is a double.
    static constexpr int64_t kExactInDouble = int64_t{1} << 53;
    /// Pixels whose lengths are taken together, which compilers may do for several at once.
    static constexpr int kPiece = 32;

    /// Visits the lengths of (u × scale, y) for `count` values u from `first` on by `step`, all below
    /// `kExactInDouble` either way, so that each is exact in doubles as the first plus whole steps.
    template <class Visit>
    static void inPieces(int64_t first, int64_t step, size_t count, double scale, double ySquared, Visit visit) {
        std::array<double, kPiece> roots;
        const auto stepInDouble = static_cast<double>(step);
        for (size_t done = 0; done < count; done += kPiece) {
            const auto start = static_cast<double>(first + static_cast<int64_t>(done) * step);
            for (int i = 0; i < kPiece; ++i) {
                const double x = (start + i * stepInDouble) * scale;
                roots[i] = std::sqrt(x * x + ySquared);
            }
            const size_t pieceSize = std::min<size_t>(kPiece, count - done);
            for (size_t i = 0; i < pieceSize; ++i) visit(truncToInt64(roots[i] + 0.5));
        }
    }

    /// The rounded length of (x, y) from x and y².
    static int64_t lengthOf(double x, double ySquared) { return truncToInt64(std::sqrt(x * x + ySquared) + 0.5); }

    /// The distance in entries along each axis, as the length takes it.
    double distanceAlongX(int64_t dx) const { return distanceAlong(dx, alongX, growth.x, unit.x); }
    double distanceAlongY(int64_t dy) const { return distanceAlong(dy, alongY, growth.y, unit.y); }
    double distanceAlong(int64_t offset, AxisStep step, double exactGrowth, double stepUnit) const {
        if (length == Length::Exact) return static_cast<double>(offset) * exactGrowth;
        const int64_t fixed = offset * step.step;
        if (length == Length::WholeEntries) return static_cast<double>(fixed >> step.fractionBits);
        return static_cast<double>(fixed) * stepUnit;
    }
};

struct LinearRamp {
    Point origin;
    Point step;  ///< Per pixel, in fixed point; at most `kMaxStep` either way.
    int fractionBits = kRampFractionBits;

    /// For a surface of `surface`.
    static LinearRamp between(PointF from, PointF to, Size surface) {
        const Point start = roundPoint(from);
        const Point end = roundPoint(to);
        const PointF growth =
            growthAlong(static_cast<double>(end.x) - start.x, static_cast<double>(end.y) - start.y, kLastRampEntry);
        const FixedStep fixed = fixedStep(growth, kRampFractionBits, start, surface);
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
    RadialSteps steps;

    /// For a surface of `surface`. Neither radius may be 0.
    static RadialRamp around(Point center, int rx, int ry, RampEnds ends, Size surface) {
        const int64_t period = ends == RampEnds::Repeat ? kRampSize : 0;
        return {center, RadialSteps::over(rx, ry, kLastRampEntry, kRampFractionBits, period, center, surface)};
    }

    int64_t positionAt(int x, int y) const { return steps.positionAt(int64_t{x} - center.x, int64_t{y} - center.y); }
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

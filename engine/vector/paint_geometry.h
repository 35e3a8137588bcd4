// Where paints lie: the maps that place them, and where a page lies along a gradient, which parts of it it shows.
#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <span>

#include "base/geometry.h"
#include "base/numeric.h"
#include "draw/backend.h"

namespace plotwerk {

/// The map of a transformed colour leads from the drawing to the paint, in units of 1/4096. Documents want the way
/// back, in pixels. None when the map has no inverse.
std::optional<AffineMap> paintToDrawing(const AffineMap& colorMap);
/// The map that applies `inner`, then `outer`.
AffineMap composed(const AffineMap& outer, const AffineMap& inner);
/// The map that moves each point by `offset`.
inline AffineMap translationBy(PointF offset) { return {1, 0, offset.x, 0, 1, offset.y}; }
/// The middle of the page with the corners `page`, in order round it.
inline PointF middleOf(const std::array<PointF, 4>& page) { return (page[0] + page[2]) * 0.5; }
/// The middle of the page with the corners `page`, in order round it, rounded to whole units.
inline PointF roundedMiddleOf(const std::array<PointF, 4>& page) {
    const PointF middle = middleOf(page);
    return {std::round(middle.x), std::round(middle.y)};
}

/// What a gradient shows beyond its ends.
enum class Spread {
    Pad,     ///< The colours of its ends.
    Repeat,  ///< Itself again, starting over at each whole length.
};

/// The part of a linear gradient that a page shows: ends on either side of the page, or a short way across it where
/// the page lies beyond an end of the gradient.
struct GradientPart {
    PointF start, end;
    /// Where the part starts and ends along the whole gradient, 0 at its start and 1 at its end.
    double from, to;
};

/// The last position of the table of the part of a gradient that a page shows, whose first is 0. 2^20 steps place a
/// stop within a two-millionth of the part, under a tenth of a pixel on a page 200,000 pixels across.
inline constexpr int kLastPartPosition = 1 << 20;

/// Where `position` of a gradient lies on the part of it from `start` to `end`, from 0 to `kLastPartPosition`.
inline int positionOnPart(double position, double start, double end) {
    return roundToInt((position - start) / (end - start) * kLastPartPosition);
}

/// The axis of a linear gradient, from its start to its end, and where points lie along it.
struct GradientAxis {
    PointF start;
    PointF axis;     ///< From the start to the end.
    double squared;  ///< The square of the axis's length, above 0 and finite.

    /// That of the gradient from `start` to `end`; none where it has no length, or one too long to square.
    static std::optional<GradientAxis> of(PointF start, PointF end) {
        const PointF axis = end - start;
        const double squared = axis.x * axis.x + axis.y * axis.y;
        if (!(squared > 0) || !std::isfinite(squared)) return std::nullopt;
        return GradientAxis{start, axis, squared};
    }
    /// How many lengths of the axis `offset` runs along it.
    double lengthsAlong(PointF offset) const { return (offset.x * axis.x + offset.y * axis.y) / squared; }
    /// Where `point` lies along the gradient, 0 at its start and 1 at its end.
    double along(PointF point) const { return lengthsAlong(point - start); }
    /// Where each corner of a page lies along the gradient.
    std::array<double, 4> along(const std::array<PointF, 4>& page) const {
        return {along(page[0]), along(page[1]), along(page[2]), along(page[3])};
    }
};

/// Where the page with the corners `page`, in order round it, lies along the gradient from `start` to `end`: the ends
/// of the part that it shows and where they lie along the whole. Those of a gradient that repeats lie on either side
/// of the page, in lengths of it from `start`. None for a gradient without length.
std::optional<GradientPart> gradientSpanOnPage(PointF start, PointF end, const std::array<PointF, 4>& page,
                                               Spread spread);

/// Whether parts can be cut from a gradient table: it has two stops or more, and its last position lies above 0.
bool hasPartsToCut(std::span<const int> table);

}  // namespace plotwerk

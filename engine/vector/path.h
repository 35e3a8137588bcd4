// Outlines in page coordinates, where pixel (i, j) is the square from (i, j) to (i + 1, j + 1) and y grows downwards.
#pragma once

#include <optional>

#include "base/geometry.h"
#include "base/numeric.h"

namespace plotwerk {

/// The page point of a point of the drawing, whose whole coordinates are pixel centres.
constexpr PointF toPage(double x, double y) { return {x + 0.5, y + 0.5}; }

/// Coordinates are written to three decimals.
inline double roundCoordinate(double value) { return nqv::round(value * 1000) / 1000; }

/// Whether two points are written alike. Equal coordinates are, and are told without rounding them, which is slow
/// where the processor has no instruction for it: the ends of each half of a circle share their x.
inline bool coincide(PointF a, PointF b) {
    const auto writtenAlike = [](double first, double second) {
        return first == second || roundCoordinate(first) == roundCoordinate(second);
    };
    return writtenAlike(a.x, b.x) && writtenAlike(a.y, b.y);
}

/// Whether a path, or a chain of points, closes: goes on from its end back to its start.
enum class PathEnds { Open, Closed };

/// The curve of an elliptic edge, which runs clockwise from `startAngle` to `endAngle` unless it is reversed.
struct PathArc {
    PointF centre;
    double rx, ry;
    double startAngle, endAngle;  ///< Degrees clockwise from 12 o'clock.
    bool isLarge;                 ///< Sweeps more than 180 degrees.
    bool isReversed;
};

/// How the stroke of a path turns its corners: with a miter where `kMiterLimit` allows one, or with a bevel.
enum class LineJoin { Miter, Bevel };

/// The longest miter that a corner keeps, over the width of the stroke; a longer one becomes a bevel. The raster
/// strokes each edge of an outline on its own, which covers the pixel at a corner and reaches no further, so a right
/// angle is square and a sharper corner has no spike. The limit leaves room above the square root of two for right
/// angles that the rounding of coordinates makes a little sharper.
inline constexpr double kMiterLimit = 1.5;

/// How a joined line of this width turns its corners. The raster cuts thick segments square to their main axis at a
/// corner and fills the outside of a turn from a mostly level to a mostly upright segment with a triangle: a bevel.
/// A line one pixel wide joins as an outline does.
constexpr LineJoin joinOf(int width) { return width > 1 ? LineJoin::Bevel : LineJoin::Miter; }

struct PathEdge {
    PointF from;
    PointF to;
    int color;
    std::optional<PathArc> arc;  ///< None for a straight edge.

    /// Whether the pen can go on from `previous` without a move.
    bool continues(const PathEdge& previous) const {
        constexpr double kTolerance = 1e-5;
        return std::abs(from.x - previous.to.x) <= kTolerance && std::abs(from.y - previous.to.y) <= kTolerance;
    }
};

}  // namespace plotwerk

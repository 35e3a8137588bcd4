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

/// Whether two points are written alike.
inline bool coincide(PointF a, PointF b) {
    return roundCoordinate(a.x) == roundCoordinate(b.x) && roundCoordinate(a.y) == roundCoordinate(b.y);
}

/// The curve of an elliptic edge, which runs clockwise from `startAngle` to `endAngle` unless it is reversed.
struct PathArc {
    PointF centre;
    double rx, ry;
    double startAngle, endAngle;  ///< Degrees clockwise from 12 o'clock.
    bool isLarge;                 ///< Sweeps more than 180 degrees.
    bool isReversed;
};

/// How the stroke of a path turns its corners. A bevel is the same in every viewer, while each has its own limit to
/// a miter.
enum class LineJoin { Miter, Bevel };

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

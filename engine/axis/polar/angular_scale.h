#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/array_view.h"
#include "base/geometry.h"

namespace plotwerk {

/// Spreads a range of values over one turn. Angles are degrees clockwise from the top.
struct AngularScale {
    double lower = 0;
    double upper = 360;
    double startAngle = 0;  ///< Of `lower`.
    bool anticlockwise = false;

    double smallest() const { return std::min(lower, upper); }
    double largest() const { return std::max(lower, upper); }
    double span() const { return std::abs(upper - lower); }
    /// Whether greater values lie anticlockwise.
    bool isReversed() const { return (lower > upper) != anticlockwise; }

    /// From 0 up to 360. A scale without a span has all its values at the start.
    double angleOf(double value) const;
    /// The value that lies `degrees` clockwise from the start.
    double valueAt(double degrees) const;
};

/// The way from `start` to `end` along the polygon whose corners lie at the values `corners` on the unit circle, toward
/// greater values. Takes three or more corners and a scale with a span.
std::vector<PointF> polygonArc(const AngularScale& scale, DoubleArray corners, double start, double end);

}  // namespace plotwerk

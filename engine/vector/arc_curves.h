// The cubic Bézier curves that stand for pieces of an ellipse.
#pragma once

#include <array>

#include "vector/path.h"

namespace plotwerk {

/// The control points of a cubic Bézier curve, from its start to its end.
using Curve = std::array<PointF, 4>;

/// The curve closest to `sweep` degrees of the arc's ellipse, clockwise from the bearing `start`; it meets the ellipse
/// at its ends and its middle.
Curve curveAlong(const PathArc& arc, double start, double sweep);

/// The furthest that `curveAlong` strays from a circle of `radius` over `sweep` degrees; it grows with the sixth power
/// of the sweep. On an ellipse the larger radius bounds it.
double curveDeviation(double radius, double sweep);

}  // namespace plotwerk

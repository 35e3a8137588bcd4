// The area that a polygon covers once its outline has been stroked, as a polygon of its own.
#pragma once

#include <span>
#include <vector>

#include "base/geometry.h"

namespace plotwerk {

/// The polygon grown by `distance` on every side, as a stroke twice as wide with bevelled corners covers it. Repeated
/// points are dropped; a polygon without area gives none.
std::vector<PointF> outsetPolygon(std::span<const PointF> polygon, double distance);

/// The length of the longest side; 0 for no points.
double longestSideOf(std::span<const PointF> polygon);
/// Twice the area over the longest side: the lowest height of a triangle. 0 for a polygon without area.
double thicknessOf(std::span<const PointF> polygon);

}  // namespace plotwerk

#pragma once

#include <vector>

#include "base/geometry.h"

namespace plotwerk {

/// The part of a polygon within the rectangle, its points in their old order; empty if there is none.
std::vector<PointF> clipPolygon(std::vector<PointF> polygon, const Rect& clip);

/// The outer outline of two polygons that touch or overlap, clockwise from its leftmost point. Holes are filled.
std::vector<PointF> mergeSimplePolygons(const std::vector<PointF>& a, const std::vector<PointF>& b);

}  // namespace plotwerk

#pragma once

#include <vector>

#include "layers/line/multi_line.h"

namespace plotwerk {

/// The cardinal spline around a loop of points, with a point every two pixels; empty for fewer than three. It runs from
/// the first point to the last and, if it is `closed`, on up to but without the first. Its ends bend toward each other
/// even when it is open. New points take the gap flag of the segment that they lie on. Segments that keep far off a
/// `page` of this size stay straight.
std::vector<XYPoint> loopSpline(const std::vector<XYPoint>& points, double tension, bool closed, Size page);

}  // namespace plotwerk

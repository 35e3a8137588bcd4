#pragma once

#include <vector>

#include "base/geometry.h"

namespace plotwerk::nqv {

/// Thins the polyline of the points `first` to `last` (a variant of Douglas and Peucker's method) so that no dropped
/// point lies further than `tolerance` from it. Points whose y is `kNoValue` are always dropped. The rest move down
/// to start at `first`; the result is their number.
int reduceLine(double* x, double* y, int first, int last, double tolerance);

/// The points that `reduceLine` keeps of a whole polyline.
std::vector<PointF> reducedLine(const std::vector<PointF>& line, double tolerance);

}  // namespace plotwerk::nqv

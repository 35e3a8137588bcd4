#pragma once

#include <vector>

#include "base/array_view.h"

namespace plotwerk {

/// Appends the points of a smooth curve through `knots`, from the second knot to the second-to-last; the outer two
/// only steer its ends. Both lists hold x and y in turn.
void appendSmoothCurve(std::vector<double>& points, DoubleArray knots);

}  // namespace plotwerk

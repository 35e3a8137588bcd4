#pragma once

#include <span>

#include "base/array_view.h"

namespace plotwerk {

/// Replaces `y` by Cleveland's robust locally weighted regression (JASA, 1979) against ascending `x`. Each fit uses the
/// fraction `smoothness` of the points; up to 50 `iterations` then discount outliers. Where x or y is missing, so is
/// the result.
void smoothByLowess(std::span<double> y, DoubleArray x, double smoothness, int iterations);

}  // namespace plotwerk

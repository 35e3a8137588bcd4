#pragma once

#include <functional>
#include <vector>

#include "threed/grid/grid_data.h"

namespace plotwerk {

/// One direction of a regular grid.
struct GridAxis {
    int nodeCount = 0;
    /// From a data value to its unrounded gridding coordinate.
    std::function<double(double)> place;
};

/// The values of the data at the nodes of a feasible grid whose nodes lie `step` gridding units apart, row after row,
/// with `kNoValue` where the data does not reach. An orderly grid that misses no z value, not even a surplus one, is
/// interpolated along its lines; all other data is triangulated from the points that it has. An infinite z value
/// counts as missing.
std::vector<double> resampleToGrid(const XYZData& data, const GridAxis& xAxis, const GridAxis& yAxis, int step,
                                   bool smooth);

}  // namespace plotwerk

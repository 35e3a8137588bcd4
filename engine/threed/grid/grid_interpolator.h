#pragma once

#include "base/array_view.h"
#include "threed/grid/node_grid.h"

namespace plotwerk {

/// Resamples a grid without holes, first along x and then along y. `xCoor` and `yCoor` are the gridding coordinates of
/// its columns and rows, each rising or falling; `z` holds at least a value for each pair of them, row after row.
class GridInterpolator {
public:
    static void linearInterpolate(IntArray xCoor, IntArray yCoor, DoubleArray z, NodeGrid out);
    /// Cubic curves whose slope at a point is that of the parabola through it and its two neighbours.
    static void splineInterpolate(IntArray xCoor, IntArray yCoor, DoubleArray z, NodeGrid out);
};

}  // namespace plotwerk

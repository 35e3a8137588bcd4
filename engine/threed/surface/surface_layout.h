#pragma once

#include <vector>

#include "threed/grid/grid_data.h"

namespace plotwerk {

class ThreeDChart;

/// The surface in model space. Its columns and rows run the same way, both rising or both falling, so that the
/// triangles of every cell wind alike.
struct SurfaceGrid {
    std::vector<double> columnCoors;  ///< Model x.
    std::vector<double> rowCoors;     ///< Model z.
    std::vector<double> values;       ///< Row after row; `kNoValue` at a hole.
    std::vector<double> heights;      ///< Model y of each value.

    int columns() const { return countOf(columnCoors); }
    int rows() const { return countOf(rowCoors); }
    bool empty() const { return values.empty(); }
};

struct SurfaceSampling {
    int columns = 0;  ///< Below 2 leaves the number to the data.
    int rows = 0;
    bool smooth = true;
};

/// Fits the chart's axes, whose lengths are set, to the data, and the data to the axes: what lies outside the x or y
/// scale is dropped, and z is clamped. The result is empty if the data makes no surface.
SurfaceGrid layoutSurface(XYZData data, const SurfaceSampling& sampling, ThreeDChart& chart);

}  // namespace plotwerk

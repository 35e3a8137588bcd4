// Values over a plane come in two forms. As points, x, y and z are lists of equal length. As a grid, x names the
// columns, y the rows, and z holds the rows one after the other.
#pragma once

#include <cstdint>
#include <vector>

#include "base/array_view.h"

namespace plotwerk {

struct XYZData {
    std::vector<double> x;
    std::vector<double> y;
    std::vector<double> z;

    /// Whether there is a z value for every pair of an x and a y value.
    bool isGrid() const { return int64_t{countOf(x)} * countOf(y) <= countOf(z); }
};

/// Rewrites points that make up a complete grid in grid form, with ascending x and y. Any other points stay points,
/// but those with a missing value are blanked and moved to the end. The data must hold no NaN.
void convertToGrid(XYZData& data);

/// Whether the values never turn back on their way from the first to the last.
bool isMonotonic(DoubleArray values);

/// The indexes of the values that are not missing, by ascending value.
std::vector<int> indexesByValue(DoubleArray values);

/// 0, 1, 2 and so on, for columns or rows that were given no values.
std::vector<double> ordinals(int count);

}  // namespace plotwerk

/*
 * Copies the three arrays, settles in the constructor whether they form a grid or a list, and
 * derives points and bounds from the copies.
 */
#include "threed/scatter/scatter_data.h"

#include <algorithm>

#include "layers/data_values.h"

namespace plotwerk {
namespace {

/// A direction of a grid that has no values of its own counts from 0, as far as the z values reach.
ValueSpan spanOfIndexes(int zCount, int otherCount) {
    if (otherCount == 0 || zCount < otherCount) return {};
    // The quotient is not rounded, so leftover z values count too: 7 of them over 3 reach to 1.33,
    // past the last full row or column at 1.
    return {0, static_cast<double>(zCount) / otherCount - 1};
}

}  // namespace

ScatterData::ScatterData(DoubleArray x, DoubleArray y, DoubleArray z)
    : x_(copyValues(x)), y_(copyValues(y)), z_(copyValues(z)) {
    // 3 x and 2 y values make a grid of 6 points with 6 z values, but a list of 2 with 5. If x or
    // y is empty the product is 0, which rules out a list.
    if (int64_t{x.size()} * y.size() > z.size()) {
        pointCount_ = std::min({x.size(), y.size(), z.size()});
    } else if (!x.empty() || !y.empty()) {
        columnCount_ = x.empty() ? z.size() / y.size() : x.size();
        pointCount_ = columnCount_ * (y.empty() ? z.size() / columnCount_ : y.size());
    }
}

ScatterValue ScatterData::point(int index) const {
    const int column = columnCount_ > 0 ? index % columnCount_ : index;
    const int row = columnCount_ > 0 ? index / columnCount_ : index;
    return {DoubleArray(x_).valueOr(column, column), DoubleArray(y_).valueOr(row, row), z_[index]};
}

void ScatterData::widen(ScatterBounds& bounds) const {
    bounds.x.widen(x_.empty() ? spanOfIndexes(countOf(z_), countOf(y_)) : spanOf(x_));
    bounds.y.widen(y_.empty() ? spanOfIndexes(countOf(z_), countOf(x_)) : spanOf(y_));
    bounds.z.widen(spanOf(z_));
}

}  // namespace plotwerk

#include "threed/scatter/scatter_data.h"

#include <algorithm>

#include "layers/data_values.h"

namespace plotwerk {
namespace {

void widenToValues(double& min, double& max, DoubleArray values) {
    for (const double value : values) {
        if (!isUsableValue(value)) continue;
        min = std::min(min, value);
        max = std::max(max, value);
    }
}

/// A direction of a grid that has no values of its own counts from 0, as far as the z values reach.
void widenToIndexes(double& min, double& max, int zCount, int otherCount) {
    if (otherCount == 0 || zCount < otherCount) return;
    min = std::min(min, 0.0);
    max = std::max(max, static_cast<double>(zCount) / otherCount - 1);
}

}  // namespace

ScatterData::ScatterData(DoubleArray x, DoubleArray y, DoubleArray z)
    : x_(copyValues(x)), y_(copyValues(y)), z_(copyValues(z)) {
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
    widenToValues(bounds.min.x, bounds.max.x, x_);
    widenToValues(bounds.min.y, bounds.max.y, y_);
    widenToValues(bounds.min.z, bounds.max.z, z_);
    if (x_.empty()) widenToIndexes(bounds.min.x, bounds.max.x, countOf(z_), countOf(y_));
    if (y_.empty()) widenToIndexes(bounds.min.y, bounds.max.y, countOf(z_), countOf(x_));
}

}  // namespace plotwerk

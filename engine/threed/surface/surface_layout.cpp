/*
 * Turns x, y and z values into a grid of columns, rows and heights in model coordinates.
 * layoutSurface() first fits the x and y axes, because both ways of making the grid, taking the
 * data as it is or resampling it, need their coordinates. The z and colour axes are fitted to the
 * values of the finished grid. Too little usable data gives an empty grid at several points on the
 * way.
 */
#include "threed/surface/surface_layout.h"

#include <algorithm>
#include <utility>

#include "axis/color/color_axis.h"
#include "threed/grid/gridding.h"
#include "threed/grid/node_grid.h"
#include "threed/threed_chart.h"
#include "threed/value_span.h"

namespace plotwerk {
namespace {

constexpr int kUnitsPerCell = 256;  ///< Of gridding coordinates.
constexpr int kPixelsPerAutoSample = 8;
constexpr int kMaxAutoSamples = 100;

/// A test for values that lie outside the scale by more than rounding explains.
auto isOffScale(const Axis& axis) {
    // The shown span is read once, when the test is made, so the axis has to be laid out before. A
    // missing value does not count as off the scale, but an infinite one does.
    return [shown = shownSpanOf(axis)](double value) {
        return std::isinf(value) || (!isNoValue(value) && !shown.contains(value));
    };
}

bool hasMissing(DoubleArray values) { return std::ranges::any_of(values, isNoValue); }

/// Numbers the columns or rows of a grid that came without them. False if there is too little data for a surface.
bool completeCoordinates(XYZData& data) {
    if ((data.x.size() <= 1 && data.y.size() <= 1) || data.z.size() <= 2) return false;
    if (!data.x.empty() && !data.y.empty()) return true;
    std::vector<double>& missing = data.x.empty() ? data.x : data.y;
    // With 12 z values, 4 x values and no y, the rows become 0, 1 and 2. Values that do not fill a
    // last row add no row, and a single row is refused.
    missing = ordinals(countOf(data.z) / std::max(countOf(data.x), countOf(data.y)));
    return missing.size() > 1;
}

void layoutOver(Axis& axis, DoubleArray values) {
    const ValueSpan span = spanOf(values);
    axis.layout(span.min, span.max);
}

/// Drops the columns and rows that have no coordinate, and sorts the rest.
XYZData sortedGrid(const XYZData& data) {
    const std::vector<int> columns = indexesByValue(data.x);
    XYZData sorted;
    for (const int i : columns) sorted.x.push_back(data.x[i]);
    for (const int j : indexesByValue(data.y)) {
        sorted.y.push_back(data.y[j]);
        for (const int i : columns) sorted.z.push_back(data.z[j * countOf(data.x) + i]);
    }
    return sorted;
}

std::vector<double> coorsOn(const Axis& axis, DoubleArray values) {
    std::vector<double> coors;
    coors.reserve(values.size());
    for (const double value : values) coors.push_back(isNoValue(value) ? kNoValue : axis.getExactCoor(value));
    // A missing value keeps its place, so that indexes still match those of the source.
    return coors;
}

/// Samples that are spread evenly, in pixels, over the stretch of an axis that the data takes up.
class EvenSamples {
public:
    EvenSamples(const Axis& axis, ValueSpan data, int count) : axis_(axis), count_(count) {
        const double first = axis.getExactCoor(data.min);
        const double last = axis.getExactCoor(data.max);
        origin_ = std::min(first, last);
        // Data from pixel 100 to 300 with 5 samples gives 4 * 256 / 200 = 5.12 units per pixel,
        // which puts the samples 50 pixels apart. If all the data lies at one coordinate, 1 avoids
        // a division by zero.
        unitsPerPixel_ = first == last ? 1 : (count - 1.0) * kUnitsPerCell / std::abs(last - first);
    }

    GridAxis gridAxis() const {
        // The function refers to this object, which must therefore outlive the returned axis.
        return {count_, [this](double value) { return (axis_.getExactCoor(value) - origin_) * unitsPerPixel_; }};
    }

    std::vector<double> coors() const {
        std::vector<double> coors = ordinals(count_);
        // The inverse of the mapping in gridAxis(): sample k lies at k * kUnitsPerCell units.
        for (double& coor : coors) coor = origin_ + coor * kUnitsPerCell / unitsPerPixel_;
        return coors;
    }

private:
    const Axis& axis_;
    int count_;
    double origin_;
    double unitsPerPixel_;
};

SurfaceGrid interpolateData(const XYZData& data, const SurfaceSampling& sampling, const Axis& xAxis,
                            const Axis& yAxis) {
    const auto countAlong = [&](int requested, DoubleArray values, const Axis& axis) {
        if (requested > 1) return requested;
        // Without a request, a grid keeps its own count. For scattered points, an axis of length
        // 400 gets 50 samples, and one of 1000 would get 125 but stops at 100.
        return data.isGrid() ? values.size() : std::clamp(axis.getLength() / kPixelsPerAutoSample, 2, kMaxAutoSamples);
    };
    const int columnCount = countAlong(sampling.columns, data.x, xAxis);
    const int rowCount = countAlong(sampling.rows, data.y, yAxis);
    const ValueSpan xSpan = spanOf(data.x);
    const ValueSpan ySpan = spanOf(data.y);
    if (xSpan.empty() || ySpan.empty() || !isFeasibleGrid(columnCount, rowCount)) return {};

    const EvenSamples columns(xAxis, xSpan, columnCount);
    const EvenSamples rows(yAxis, ySpan, rowCount);
    return {columns.coors(),
            rows.coors(),
            resampleToGrid(data, columns.gridAxis(), rows.gridAxis(), kUnitsPerCell, sampling.smooth),
            {}};
}

/// The grid in the coordinates of the x and y axes, without heights. Surplus values may follow its last row.
SurfaceGrid makeGrid(XYZData data, const SurfaceSampling& sampling, const Axis& xAxis, const Axis& yAxis) {
    if (data.isGrid()) {
        // The later steps tell the direction of a grid from its first and last coordinates alone,
        // so these have to be in order.
        if (hasMissing(data.x) || hasMissing(data.y) || !isMonotonic(data.x) || !isMonotonic(data.y)) {
            data = sortedGrid(data);
        }
        if (data.x.size() < 2 || data.y.size() < 2) return {};
        // The data is used as it is unless both sample counts are at least 2 or a z value is
        // missing; holes are left to the resampling.
        if ((sampling.columns < 2 || sampling.rows < 2) && !hasMissing(data.z)) {
            return {coorsOn(xAxis, data.x), coorsOn(yAxis, data.y), std::move(data.z), {}};
        }
    }
    return interpolateData(data, sampling, xAxis, yAxis);
}

void clampToScale(std::vector<double>& values, const Axis& axis) {
    // If no value is off the scale, small excesses from rounding stay. Otherwise all values are
    // clamped, and an infinite one ends at the edge of the scale.
    if (std::ranges::none_of(values, isOffScale(axis))) return;
    const ValueSpan scale = scaleOf(axis);
    for (double& value : values) {
        if (!isNoValue(value)) value = std::clamp(value, scale.min, scale.max);
    }
}

/// The y axis runs against model z.
void turnRowsIntoDepth(SurfaceGrid& grid, double depth) {
    for (double& coor : grid.rowCoors) coor = depth - coor;
    const auto isFalling = [](DoubleArray coors) { return coors.front() > coors.back(); };
    // If columns and rows both rise or both fall, the corners of a cell go round in the same
    // sense. With a depth of 100, rows at 0, 50 and 100 become 100, 50 and 0; beside rising
    // columns they are reversed again.
    if (isFalling(grid.columnCoors) == isFalling(grid.rowCoors)) return;

    std::ranges::reverse(grid.rowCoors);
    const auto rowAt = [&](int row) { return grid.values.begin() + row * grid.columns(); };
    // The values have to move with their row coordinates. In an odd number of rows, the middle one
    // stays.
    for (int j = 0; j < grid.rows() / 2; ++j) std::swap_ranges(rowAt(j), rowAt(j + 1), rowAt(grid.rows() - 1 - j));
}

}  // namespace

SurfaceGrid layoutSurface(XYZData data, const SurfaceSampling& sampling, ThreeDChart& chart) {
    if (!completeCoordinates(data)) return {};
    Axis& xAxis = *chart.xAxis();
    Axis& yAxis = *chart.yAxis();
    Axis& zAxis = *chart.zAxis();
    layoutOver(xAxis, data.x);
    layoutOver(yAxis, data.y);
    std::ranges::replace_if(data.x, isOffScale(xAxis), kNoValue);
    std::ranges::replace_if(data.y, isOffScale(yAxis), kNoValue);

    SurfaceGrid grid = makeGrid(std::move(data), sampling, xAxis, yAxis);
    if (grid.empty()) return {};

    // Resampling can change the range of the values, so this axis is fitted only now.
    layoutOver(zAxis, grid.values);
    layoutOver(*chart.colorAxis(), grid.values);
    for (Axis* axis : {&xAxis, &yAxis, &zAxis}) axis->computeScale();
    clampToScale(grid.values, zAxis);

    // Surplus values after the last row are cut off, so that there is one value, and then one
    // height, for each grid point.
    grid.values.resize(grid.columnCoors.size() * grid.rowCoors.size());
    turnRowsIntoDepth(grid, yAxis.getLength());
    // Comes after the clamping and the turning of the rows, so that the heights match the final
    // values.
    grid.heights = coorsOn(zAxis, grid.values);
    return grid;
}

}  // namespace plotwerk

/*
 * Turns sampled data into a dense grid of node values. Both axes are first placed in whole
 * gridding coordinates; the shape and completeness of the data then decide between interpolating
 * along rows and columns and triangulating single samples. Either way the result goes through a
 * `NodeGrid` view into one buffer, where nodes that the data does not reach keep their initial
 * `kNoValue`.
 */
#include "threed/grid/gridding.h"

#include <algorithm>

#include "threed/grid/grid_interpolator.h"
#include "threed/grid/triangulation.h"

namespace plotwerk {
namespace {

using Samples = std::vector<Triangulation::Sample>;

std::vector<int> placeAll(DoubleArray values, const GridAxis& axis) {
    std::vector<int> coors;
    coors.reserve(values.size());
    for (const double value : values) coors.push_back(isNoValue(value) ? kNoGridCoor : toGridCoor(axis.place(value)));
    return coors;
}

// The interpolator needs coordinates that rise or fall, so one value without a place rules it out:
// `kNoGridCoor` is the lowest int and would pass for a real position.
bool areOrderly(DoubleArray values, IntArray coors) {
    return std::ranges::find(coors, kNoGridCoor) == coors.end() && isMonotonic(values);
}

void addIfComplete(Samples& samples, int x, int y, double z) {
    if (x != kNoGridCoor && y != kNoGridCoor && isUsableValue(z)) samples.push_back({{x, y}, z});
}

Samples samplesOfGrid(IntArray x, IntArray y, DoubleArray z) {
    Samples samples;
    for (int j = 0; j < y.size(); ++j) {
        // `isGrid()` vouches for the index: with 3 columns, x[2] and y[1] take z[5].
        for (int i = 0; i < x.size(); ++i) addIfComplete(samples, x[i], y[j], z[j * x.size() + i]);
    }
    return samples;
}

Samples samplesOfPoints(IntArray x, IntArray y, DoubleArray z) {
    Samples samples;
    // Lists of unequal length count up to the end of the shortest.
    const int count = std::min({x.size(), y.size(), z.size()});
    for (int i = 0; i < count; ++i) addIfComplete(samples, x[i], y[i], z[i]);
    return samples;
}

}  // namespace

std::vector<double> resampleToGrid(const XYZData& data, const GridAxis& xAxis, const GridAxis& yAxis, int step,
                                   bool smooth) {
    std::vector<double> values(static_cast<std::size_t>(xAxis.nodeCount) * yAxis.nodeCount, kNoValue);
    const NodeGrid out{values, xAxis.nodeCount, step};
    const std::vector<int> x = placeAll(data.x, xAxis);
    const std::vector<int> y = placeAll(data.y, yAxis);

    if (!data.isGrid()) {
        Triangulation(samplesOfPoints(x, y, data.z)).fillGrid(out, smooth);
    } else if (!areOrderly(data.x, x) || !areOrderly(data.y, y) || !std::ranges::all_of(data.z, isUsableValue)) {
        Triangulation(samplesOfGrid(x, y, data.z)).fillGrid(out, smooth);
    } else if (smooth) {
        GridInterpolator::splineInterpolate(x, y, data.z, out);
    } else {
        GridInterpolator::linearInterpolate(x, y, data.z, out);
    }

    // Curves between values near the ends of the range of doubles overflow.
    std::ranges::replace_if(
        values, [](double value) { return !std::isfinite(value); }, kNoValue);
    return values;
}

}  // namespace plotwerk

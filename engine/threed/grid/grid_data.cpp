/*
 * Recognises lists of points that fill a rectangular grid and prepares series of values for use as
 * axes. convertToGrid replaces a list by its distinct x, its distinct y and one z for each cell,
 * row by row. If the points do not fit, they remain a list, though incomplete ones may already
 * have been moved out.
 */
#include "threed/grid/grid_data.h"

#include <algorithm>
#include <functional>
#include <numeric>

#include "base/numeric.h"

namespace plotwerk {
namespace {

constexpr int kSmallestGrid = 4;

/// Moves the complete points to the front, blanks the rest, and returns how many are complete.
int compactPoints(XYZData& data) {
    int kept = 0;
    for (int i = 0; i < countOf(data.z); ++i) {
        if (isNoValue(data.x[i]) || isNoValue(data.y[i]) || isNoValue(data.z[i])) continue;
        // `kept` never runs ahead of i, so no unread point is overwritten and the order stays.
        data.x[kept] = data.x[i];
        data.y[kept] = data.y[i];
        data.z[kept] = data.z[i];
        ++kept;
    }
    for (auto* values : {&data.x, &data.y, &data.z}) std::fill(values->begin() + kept, values->end(), kNoValue);
    return kept;
}

std::vector<double> distinctAscending(DoubleArray values) {
    std::vector<double> distinct = values.toVector();
    std::ranges::sort(distinct);
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    return distinct;
}

// The value must be in the list; otherwise this is the place where it would be inserted.
int indexOf(const std::vector<double>& ascending, double value) {
    return static_cast<int>(std::ranges::lower_bound(ascending, value) - ascending.begin());
}

}  // namespace

void convertToGrid(XYZData& data) {
    if (data.x.size() != data.z.size() || data.y.size() != data.z.size() || countOf(data.z) < kSmallestGrid) return;
    const int count = compactPoints(data);

    XYZData grid;
    grid.x = distinctAscending({data.x.data(), count});
    const int columns = countOf(grid.x);
    // Demands at least two columns and two full rows: 6 points with 2 distinct x make 3 rows. No
    // complete points means no columns, which returns before the division.
    if (columns < 2 || columns > count / 2 || count % columns != 0) return;
    grid.y = distinctAscending({data.y.data(), count});
    if (countOf(grid.y) != count / columns) return;

    // There are as many points as cells, so all cells are filled unless two points share one.
    grid.z.assign(count, kNoValue);
    for (int i = 0; i < count; ++i) {
        double& cell = grid.z[indexOf(grid.y, data.y[i]) * columns + indexOf(grid.x, data.x[i])];
        // A second point in the same cell. `data` still holds the list, as the grid is built
        // apart.
        if (!isNoValue(cell)) return;
        cell = data.z[i];
    }
    data = std::move(grid);
}

bool isMonotonic(DoubleArray values) {
    if (values.empty()) return true;
    // The two ends choose the direction, and equal neighbours are allowed. 3, 1, 2 is tested as
    // descending and fails at the 2.
    return values.back() >= values.front() ? std::ranges::is_sorted(values)
                                           : std::ranges::is_sorted(values, std::greater());
}

std::vector<int> indexesByValue(DoubleArray values) {
    std::vector<int> indexes;
    for (int i = 0; i < values.size(); ++i) {
        if (!isNoValue(values[i])) indexes.push_back(i);
    }
    // Equal values keep their order: 5, missing, 2, 5 gives the indexes 2, 0, 3.
    std::ranges::stable_sort(indexes, {}, [values](int index) { return values[index]; });
    return indexes;
}

std::vector<double> ordinals(int count) {
    std::vector<double> values(count);
    std::iota(values.begin(), values.end(), 0.0);
    return values;
}

}  // namespace plotwerk

// Gridding works in whole-numbered coordinates, in which the nodes of the output lie at the multiples of a step.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>

#include "base/numeric.h"

namespace plotwerk {

/// Within this magnitude, squared distances and cross products are exact in 64 bits.
inline constexpr int kMaxGridCoor = 1 << 29;
/// The coordinate of a point that has no place.
inline constexpr int kNoGridCoor = std::numeric_limits<int>::min();

inline int toGridCoor(double position) {
    return std::isnan(position) ? kNoGridCoor : std::clamp(roundToInt(position), -kMaxGridCoor, kMaxGridCoor);
}

/// Whether there can be an output of this many nodes.
constexpr bool isFeasibleGrid(int64_t columns, int64_t rows) {
    constexpr int64_t kNodeLimit = 1 << 28;
    return columns > 0 && rows > 0 && columns * rows < kNodeLimit;
}

/// The nodes from `first` to `last`, both included.
struct NodeRange {
    int first = 0;
    int last = -1;

    bool empty() const { return first > last; }
};

/// The output of gridding, in the caller's memory. Nodes that no data covers keep their values.
struct NodeGrid {
    std::span<double> values;  ///< Row after row.
    int columns = 1;
    int step = 1;

    int rows() const { return static_cast<int>(values.size() / columns); }
    double* row(int index) const { return values.data() + static_cast<std::size_t>(index) * columns; }

    /// Those of `count` columns or rows whose coordinates lie from `low` to `high`.
    NodeRange nodesWithin(int64_t low, int64_t high, int count) const {
        return {static_cast<int>(std::max<int64_t>(-floorDiv(-low, step), 0)),
                static_cast<int>(std::min<int64_t>(floorDiv(high, step), count - 1))};
    }
};

}  // namespace plotwerk

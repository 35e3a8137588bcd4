// Arranges the keys of a legend, knowing nothing but their sizes.
#pragma once

#include <vector>

#include "base/geometry.h"

namespace plotwerk {

struct KeySpacing {
    int across = 0;  ///< Between neighbours in a row.
    int down = 0;    ///< Between rows.
};

struct KeyArrangement {
    std::vector<Point> positions;  ///< The top left corner of each key.
    Size size;                     ///< Of all keys together.
};

/// Fills a grid row by row. Each row is as high as its tallest key. `columns` is at least 1.
KeyArrangement arrangeKeysInGrid(const std::vector<Size>& keys, int columns, double columnWidth, KeySpacing spacing);

/// Sets keys like words, in rows that stay narrower than `rowWidth` unless a single key is not.
KeyArrangement arrangeKeysInRows(const std::vector<Size>& keys, int rowWidth, KeySpacing spacing);

}  // namespace plotwerk

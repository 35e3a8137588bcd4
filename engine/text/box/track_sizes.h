// A track is a column or a row of a table.
#pragma once

#include <functional>
#include <vector>

namespace plotwerk {

/// The tracks that a cell covers in one direction.
struct TrackSpan {
    int first = 0;
    int count = 1;

    int end() const { return first + count; }
};

/// Sizes the tracks of one direction. A track keeps its `fixed` size if that is positive, and otherwise fits the cells
/// that lie in it alone. Cells that span several tracks then stretch the free ones among them: in proportion to their
/// sizes, or equally if all are empty. `measure(i)` gives the extent that the cell with `spans[i]` needs; it is only
/// asked about cells that cover a free track.
std::vector<int> fitTracks(const std::vector<int>& fixed, const std::vector<TrackSpan>& spans,
                           const std::function<int(int)>& measure);

}  // namespace plotwerk

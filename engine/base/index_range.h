#pragma once

#include <cstdint>

namespace plotwerk {

/// The integers from `first` up to, not including, `end`.
struct IndexRange {
    int first;
    int end;

    bool isEmpty() const { return first >= end; }
};

/// Narrows `range` to where `holds`, which must hold on a run that reaches an end of the range, or nowhere: as a
/// monotonic function of the index compared with a bound does. Asks about a logarithmic number of indices.
template <class Condition>
IndexRange narrowedTo(IndexRange range, const Condition& holds) {
    if (range.isEmpty()) return range;
    const bool holdsAtFirst = holds(range.first);
    if (holds(range.end - 1) == holdsAtFirst) return holdsAtFirst ? range : IndexRange{range.first, range.first};

    // Whether it holds changes after `low` and by `high`.
    int low = range.first;
    int high = range.end - 1;
    while (int64_t{high} - low > 1) {
        const int middle = static_cast<int>(low + (int64_t{high} - low) / 2);
        (holds(middle) == holdsAtFirst ? low : high) = middle;
    }
    return holdsAtFirst ? IndexRange{range.first, high} : IndexRange{high, range.end};
}

}  // namespace plotwerk

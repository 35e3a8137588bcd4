#pragma once

#include <climits>
#include <cstdint>
#include <vector>

namespace plotwerk {

/// The first and the last pixel of a label in the direction of its axis.
struct LabelExtent {
    int64_t start = 0;
    int64_t end = 0;

    /// Labels may share two pixels of their margins.
    bool overlaps(const LabelExtent& other) const { return start < other.end - 1 && other.start < end - 1; }
};

struct RankedLabel {
    /// The priority of a label that never gives way.
    static constexpr int kFixed = INT_MAX;

    LabelExtent extent;
    int priority = kFixed;
};

/// Thins out a row of labels, given in their order along the axis, and says for each whether it stays. Of two that
/// overlap the one of higher priority stays, or of equal priority the earlier one.
std::vector<bool> removeOverlaps(const std::vector<RankedLabel>& labels);

}  // namespace plotwerk

// Pushes the labels of one column beside a pie apart.
#pragma once

#include <cstdint>
#include <span>

namespace plotwerk {

struct ColumnLabel {
    int64_t top = 0;
    int64_t height = 0;
    int64_t displacement = 0;  ///< How far it has been moved down from where it would like to be.

    int64_t bottom() const { return top + height; }
    void moveDown(int64_t distance) {
        top += distance;
        displacement += distance;
    }
};

/// Moves labels, given from top to bottom, until none overlaps the next. Neighbours share the way, so that each stays
/// near its place. No label goes above `topBound`; those that do not fit run past `bottomBound`.
void separateLabels(std::span<ColumnLabel> labels, int topBound, int bottomBound);

}  // namespace plotwerk

/*
 * Thins a dense line by gathering samples in one open column and passing on its extremes in their
 * original order. A sample in another column, a gap or `finish` closes the column, so `finish`
 * must follow the last sample.
 */
#include "layers/line/column_reducer.h"

#include <cstdlib>

namespace plotwerk {

void ColumnReducer::finish() {
    if (isOpen_) closeColumn(false);
}

void ColumnReducer::addGap(int index) {
    // Only the first missing item after a column is remembered. Gaps before the first point or
    // after the last are not passed on.
    if (!isOpen_) return;
    closeColumn(false);
    gapIndex_ = index;
}

void ColumnReducer::startColumn(int column, const Sample& sample) {
    const bool adjacent = isOpen_ && std::abs(int64_t{column} - column_) == 1;
    if (isOpen_) {
        closeColumn(adjacent);
    } else if (gapIndex_ >= 0) {
        line_.setData(kNoValue, kNoValue, gapIndex_);
    }
    isOpen_ = true;
    column_ = column;
    keepsFirst_ = !adjacent;
    first_ = highest_ = lowest_ = last_ = sample;
}

void ColumnReducer::closeColumn(bool nextIsAdjacent) {
    // Smaller y is higher. A lone column with y 5, 9, 2, 4 passes on all four; between adjacent
    // columns only 9 and 2 remain.
    const bool lowestFirst = lowest_.order < highest_.order;
    const Sample& earlier = lowestFirst ? lowest_ : highest_;
    const Sample& later = lowestFirst ? highest_ : lowest_;

    if (keepsFirst_) emit(first_);
    if (!keepsFirst_ || earlier.position != first_.position) emit(earlier);
    if (later.position != earlier.position) emit(later);
    if (!nextIsAdjacent && last_.position != later.position) emit(last_);
    isOpen_ = false;
}

}  // namespace plotwerk

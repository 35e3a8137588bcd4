/*
 * Turns key sizes into top left corners and a total size, in equal columns or in flowing rows.
 * Either function walks the keys in order and gives them to a RowStack, which keeps the top and
 * the tallest key of the current row. finish moves the positions out, so it has to be the last
 * call.
 */
#include "chart/legend_flow.h"

#include "base/array_view.h"
#include "base/numeric.h"

namespace plotwerk {
namespace {

/// Stacks rows of keys from the top down.
class RowStack {
public:
    explicit RowStack(int gap) : gap_(gap) {}

    void startRow() {
        top_ += int64_t{rowHeight_} + gap_;
        rowHeight_ = 0;
    }

    void place(int x, Size key) {
        positions_.push_back({x, clampToInt(top_)});
        rowHeight_ = std::max(rowHeight_, key.height);
    }

    KeyArrangement finish(int width) { return {std::move(positions_), {width, clampToInt(top_ + rowHeight_)}}; }

private:
    int gap_;
    int64_t top_ = 0;
    int rowHeight_ = 0;
    std::vector<Point> positions_;
};

}  // namespace

KeyArrangement arrangeKeysInGrid(const std::vector<Size>& keys, int columns, double columnWidth, KeySpacing spacing) {
    const double pitch = columnWidth + spacing.across;
    RowStack rows(spacing.down);
    for (int i = 0; i < countOf(keys); ++i) {
        const int column = i % columns;
        if (column == 0 && i > 0) rows.startRow();
        // Rounds from the exact pitch, so that errors do not add up: a pitch of 33.4 gives 0, 33
        // and 67.
        rows.place(roundToInt(pitch * column), keys[i]);
    }
    return rows.finish(roundToInt(pitch * std::min(columns, countOf(keys)) - spacing.across));
}

KeyArrangement arrangeKeysInRows(const std::vector<Size>& keys, int rowWidth, KeySpacing spacing) {
    RowStack rows(spacing.down);
    int64_t x = 0;
    int64_t widest = 0;
    for (const Size& key : keys) {
        if (&key != &keys.front()) {
            x += spacing.across;
            // A key that would end exactly at rowWidth wraps too.
            if (x + key.width >= rowWidth) {
                rows.startRow();
                x = 0;
            }
        }
        rows.place(clampToInt(x), key);
        x += key.width;
        widest = std::max(widest, x);
    }
    return rows.finish(clampToInt(widest));
}

}  // namespace plotwerk

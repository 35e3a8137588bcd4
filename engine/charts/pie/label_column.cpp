#include "charts/pie/label_column.h"

#include <algorithm>
#include <vector>

#include "base/array_view.h"

namespace plotwerk {
namespace {

/// How an overlap is to be shared between the labels above it and the label below it.
struct OverlapShares {
    int64_t up;
    int64_t down;
    int64_t maxDown;

    /// Spares a label that has been moved up already: the one below takes more, as far as it may.
    void spare(const ColumnLabel& upper) {
        const int64_t total = up + down;
        const int64_t fairShare = (total + upper.displacement + 1) / 2;
        if (up <= fairShare) return;
        down = std::min(total - fairShare, maxDown);
        up = total - down;
    }
};

class Column {
public:
    Column(std::span<ColumnLabel> labels, int topBound, int bottomBound)
        : labels_(labels), topBound_(topBound), bottomBound_(bottomBound) {}

    void placeFirst() {
        const int64_t room = roomAbove(0);
        labels_[0].moveDown(std::max(std::min<int64_t>(roomBelow(0), 0), -room));
    }

    /// Places a label below those before it, which have been placed.
    void placeNext(int index) {
        while (jammedCount_ < index && roomAbove(jammedCount_) <= 0) ++jammedCount_;

        const int64_t overlap = -roomAbove(index);
        const int64_t maxDown = roomBelow(index);
        if (overlap < 1 && overlap <= maxDown) return labels_[index].moveDown(std::min<int64_t>(maxDown, 0));

        const int64_t down = std::min(overlap / 2, maxDown);
        labels_[index].moveDown(overlap - moveUp(index - 1, {overlap - down, down, maxDown}));
    }

private:
    int64_t roomAbove(int index) const {
        return labels_[index].top - (index == 0 ? topBound_ : labels_[index - 1].bottom());
    }
    int64_t roomBelow(int index) const { return bottomBound_ - labels_[index].bottom(); }

    /// Moves a label up by as much of its share as it can, pushing those above it, and returns how far it went.
    int64_t moveUp(int index, OverlapShares shares) {
        // Each label that lacks room asks the one above it for the rest.
        wishes_.clear();
        int upper = index;
        while (upper >= jammedCount_) {
            shares.spare(labels_[upper]);
            wishes_.push_back(shares.up);
            shares.up -= roomAbove(upper--);
            if (shares.up <= 0) break;
        }

        int64_t distance = 0;
        for (int i = upper + 1; i <= index; ++i) {
            distance = std::max<int64_t>(std::min(roomAbove(i), wishes_[index - i]), 0);
            labels_[i].moveDown(-distance);
        }
        return distance;
    }

    std::span<ColumnLabel> labels_;
    int64_t topBound_;
    int64_t bottomBound_;
    /// The first so many labels are packed against the top for good. Not asking them keeps a crowded column linear.
    int jammedCount_ = 0;
    std::vector<int64_t> wishes_;
};

}  // namespace

void separateLabels(std::span<ColumnLabel> labels, int topBound, int bottomBound) {
    if (labels.empty()) return;
    Column column(labels, topBound, bottomBound);
    column.placeFirst();
    for (int i = 1; i < countOf(labels); ++i) column.placeNext(i);
}

}  // namespace plotwerk

/*
 * Thins out overlapping labels greedily. `removeOverlaps` settles the labels from the highest
 * priority down, and each one settled clears its surroundings in a `LabelRow`, a doubly linked
 * list kept in index arrays. Scans go from neighbour to neighbour and stop at the first that does
 * not overlap, which is why the labels must come in their order along the axis.
 */
#include "axis/paint/label_overlap.h"

#include <algorithm>
#include <numeric>

#include "base/array_view.h"

namespace plotwerk {
namespace {

/// The labels that are still there, linked to their neighbours so that no scan meets a discarded one.
class LabelRow {
public:
    explicit LabelRow(const std::vector<RankedLabel>& labels)
        : labels_(labels), kept_(labels.size(), true), previous_(labels.size()), next_(labels.size()) {
        // The ends of the list are -1 and the number of labels, both outside the row, so
        // `hasIndex` stops scans there.
        std::iota(previous_.begin(), previous_.end(), -1);
        std::iota(next_.begin(), next_.end(), 1);
    }

    /// Clears the room around a label, or discards it if a better one follows too closely.
    void settle(int label) {
        if (!kept_[label]) return;
        const int priority = labels_[label].priority;
        // A long label can reach past its neighbour to a better one whose own scan stopped at that
        // neighbour. With extents 0 to 100, 10 to 20 and 50 to 60 and priorities 1, 1 and 2, the
        // third does not touch the second, so the first is still there and is discarded here.
        if (priority != RankedLabel::kFixed && meetsBetterAhead(label)) {
            discard(label);
            return;
        }
        // Each discard relinks `next_[label]`, which moves the loop on. Equal priority loses too,
        // as the earlier label wins.
        while (collide(label, next_[label]) && labels_[next_[label]].priority != RankedLabel::kFixed)
            discard(next_[label]);
        // Strictly lower priority only, so an earlier equal is spared, and so is a fixed label.
        while (collide(label, previous_[label]) && labels_[previous_[label]].priority < priority)
            discard(previous_[label]);
    }

    std::vector<bool> takeKept() { return std::move(kept_); }

private:
    bool collide(int label, int other) const {
        return hasIndex(labels_, other) && labels_[label].extent.overlaps(labels_[other].extent);
    }

    bool meetsBetterAhead(int label) const {
        for (int other = next_[label]; collide(label, other); other = next_[other]) {
            if (labels_[other].priority > labels_[label].priority) return true;
        }
        return false;
    }

    void discard(int label) {
        kept_[label] = false;
        if (hasIndex(labels_, previous_[label])) next_[previous_[label]] = next_[label];
        if (hasIndex(labels_, next_[label])) previous_[next_[label]] = previous_[label];
    }

    const std::vector<RankedLabel>& labels_;
    std::vector<bool> kept_;
    std::vector<int> previous_;
    std::vector<int> next_;
};

}  // namespace

std::vector<bool> removeOverlaps(const std::vector<RankedLabel>& labels) {
    std::vector<int> order(labels.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so that of equal labels the earlier one is settled first.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return labels[a].priority > labels[b].priority; });

    LabelRow row(labels);
    for (const int label : order) row.settle(label);
    return row.takeKept();
}

}  // namespace plotwerk

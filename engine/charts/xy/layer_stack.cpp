/*
 * Keeps the layers in two lists, one that owns them by age and one that orders them from front to
 * back; moves change the second alone.
 */
#include "charts/xy/layer_stack.h"

#include <algorithm>

namespace plotwerk {

void LayerStack::add(std::unique_ptr<Layer> layer) {
    // Read before `push_back`, because `gridPosition` counts the layers in `byAge_`.
    const int position = gridPosition();
    frontToBack_.reserve(frontToBack_.size() + 1);  // Nothing may fail between the two lists.
    byAge_.push_back(std::move(layer));
    frontToBack_.insert(frontToBack_.begin() + position, byAge_.back().get());
}

int LayerStack::positionOf(const Layer* layer) const {
    return static_cast<int>(std::find(frontToBack_.begin(), frontToBack_.end(), layer) - frontToBack_.begin());
}

void LayerStack::moveBefore(const Layer* layer, const Layer* other) {
    const int position = positionOf(other);
    move(layer, position < size() ? position : 0);
}

void LayerStack::moveAfter(const Layer* layer, const Layer* other) {
    move(layer, std::min(positionOf(other) + 1, size()));
}

void LayerStack::move(const Layer* layer, int target) {
    const auto from = frontToBack_.begin() + positionOf(layer);
    const auto to = frontToBack_.begin() + target;
    if (from == frontToBack_.end()) return;
    // Moving A to target 3 in A, B, C, D gives B, C, A, D: the layers passed over shift by one
    // place.
    if (from < to) {
        std::rotate(from, from + 1, to);
    } else {
        std::rotate(to, from, from + 1);
    }
}

}  // namespace plotwerk

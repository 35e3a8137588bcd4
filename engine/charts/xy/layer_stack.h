#pragma once

#include <memory>
#include <vector>

#include "layers/layer.h"

namespace plotwerk {

/// The layers of an XY chart, in the order in which they were added and in the order in which they cover each other.
class LayerStack {
public:
    /// Puts the layer behind all those that lie over the grid.
    void add(std::unique_ptr<Layer> layer);

    int size() const { return countOf(byAge_); }
    /// Null when out of range.
    Layer* byAge(int index) const { return hasIndex(byAge_, index) ? byAge_[index].get() : nullptr; }
    const std::vector<Layer*>& frontToBack() const { return frontToBack_; }
    /// The place in `frontToBack` of the first layer that lies under the grid.
    int gridPosition() const { return size() - underGridCount_; }

    /// A null or foreign `other` stands for the front, or for the back.
    void moveBefore(const Layer* layer, const Layer* other);
    void moveAfter(const Layer* layer, const Layer* other);
    void moveGridBefore(const Layer* layer) { underGridCount_ = size() - positionOf(layer); }

private:
    /// `size()` for a layer that is not here.
    int positionOf(const Layer* layer) const;
    /// Puts the layer just before the one that is now at `target`.
    void move(const Layer* layer, int target);

    std::vector<std::unique_ptr<Layer>> byAge_;
    std::vector<Layer*> frontToBack_;
    int underGridCount_ = 0;
};

}  // namespace plotwerk

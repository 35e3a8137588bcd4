// Dynamic colours paint a shape in layers, and one may hand a layer on to another.
#pragma once

#include <algorithm>
#include <vector>

#include "base/color.h"

namespace plotwerk {

/// What of a shape a colour is asked to paint.
struct ShapeParts {
    bool fill = false;
    bool stroke = false;
};

/// Calls `paint(color, parts)` for each of a shape's colours that is not `kTransparent`, the fill first. A colour that
/// is both gets one call.
template <class Paint>
void forEachPaintPass(int strokeColor, int fillColor, const Paint& paint) {
    const bool areAlike = strokeColor == fillColor;
    if (!isTransparent(fillColor)) paint(fillColor, ShapeParts{.fill = true, .stroke = areAlike});
    if (!isTransparent(strokeColor) && !areAlike) paint(strokeColor, ShapeParts{.stroke = true});
}

/// The dynamic colours that are in the middle of painting one shape, each by way of the one before.
class ColorChain {
public:
    /// Calls `paint`, unless `color` builds on itself or on absurdly many others: such a colour paints nothing.
    template <class Paint>
    void descend(int color, const Paint& paint) {
        if (colors_.size() == kMaxLength || std::find(colors_.begin(), colors_.end(), color) != colors_.end()) return;
        colors_.push_back(color);
        paint();
        colors_.pop_back();
    }

private:
    static constexpr size_t kMaxLength = 256;

    std::vector<int> colors_;
};

}  // namespace plotwerk

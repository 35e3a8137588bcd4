// Where bars stand along the x axis. Each item has a slot, which holds a group of one or more bars side by side.
#pragma once

#include <cstdint>

namespace plotwerk {

class LayerImpl;

/// Pixels from `first` to `last`, both included.
struct PixelRange {
    int first = 0;
    int last = 0;
};

/// A gap of `kNoValue` gives way to the fixed width.
struct BarSpacing {
    double groupGap = 0.25;  ///< A share of the slot.
    double barGap = 0.2;     ///< A share of a bar's width; negative for bars that overlap.
    int groupWidth = 0;
    int barWidth = 0;
    bool firstOnTop = false;
};

/// The spacing worked out in pixels for a layer that has items and whose axes are laid out.
class BarLayout {
public:
    /// `barCount`, the number of bars in a group, is positive.
    BarLayout(const LayerImpl& layer, const BarSpacing& spacing, int barCount);

    /// The room of the group at an item, which must have an x value.
    PixelRange slotAt(int item) const;
    PixelRange barWithin(PixelRange slot, int bar) const;
    /// Whether a group's bars are painted from the last to the first.
    bool paintsLastBarFirst() const;
    /// How far the middle of a bar lies from that of its slot; needs at least two bars in a group.
    int offsetOf(int bar) const;

private:
    struct Widths {
        int64_t bar = 0;
        int64_t gap = 0;
    };

    Widths divideGroup(int64_t groupWidth) const;
    int edgeTowards(int item, int direction) const;
    int outerEdge(double x, int direction) const;

    const LayerImpl& layer_;
    BarSpacing spacing_;
    int64_t barCount_;
    double xStep_ = 1;
    int64_t span_ = 0;  ///< The pixels of all slots together.
    int64_t groupWidth_ = 1;
    Widths widths_;
    bool groupsTouch_ = false;
    bool barsTouch_ = false;
};

}  // namespace plotwerk

#pragma once

#include "layers/layer.h"

namespace plotwerk {

/// As a gap: the bars touch.
inline constexpr double kTouchBar = -1.7e-100;

/// Shows values as bars. The bars at one x position form a group.
class BarLayer : public virtual Layer {
public:
    /// The gap between groups as a share of an item's room, and within a group as a share of a bar's width. A
    /// `subBarGap` of `kNoValue` stays as it was.
    virtual void setBarGap(double barGap, double subBarGap) = 0;
    /// The width of a group and, if positive, of each of its bars, in pixels. They replace the gaps.
    virtual void setBarWidth(int barWidth, int subBarWidth) = 0;
    /// Makes the bars of a group overlap by a share of their width.
    virtual void setOverlapRatio(double overlapRatio, bool firstOnTop) = 0;

    /// Gives bars the outline of a built-in shape; -1 means every group or item.
    virtual void setBarShape(int shape, int dataGroup, int dataItem) = 0;
    /// The same with x and y in turn, x from -500 to 500 and y from 0 to 1000. An empty outline takes the shape away.
    virtual void setBarShape2(IntArray outline, int dataGroup, int dataItem) = 0;
    /// Two radii for the far end and two for the base; negative ones are automatic. With `kNotGiven` for the rest, one
    /// radius rounds the far end, and two round one end each.
    virtual void setRoundedCorners(int r1, int r2, int r3, int r4) = 0;

    /// The shortest segment that gets a label, in pixels. Negative: any into which the label fits.
    virtual void setMinLabelSize(int size) = 0;
    /// The least length of the hot spot of a flat bar's outermost segment, in pixels.
    virtual void setMinImageMapSize(int size) = 0;
    /// The size of the legend icons; -1 follows the other one or the legend's keys, and 0 gives plain keys.
    virtual void setIconSize(int height, int width) = 0;
};

}  // namespace plotwerk

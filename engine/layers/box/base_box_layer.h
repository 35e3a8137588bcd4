#pragma once

#include "layers/layer.h"

namespace plotwerk {

/// A layer that draws one figure for each item from the values of all its data sets.
class BaseBoxLayer : public virtual Layer {
public:
    /// The share of an item's room that stays empty.
    virtual void setDataGap(double gap) = 0;
    /// The width of a figure in pixels, in place of the gap.
    virtual void setDataWidth(int width) = 0;
    /// Negative radii are automatic. With `kNotGiven` for the rest, one radius rounds all corners, and two round one
    /// end each.
    virtual void setRoundedCorners(int r1, int r2, int r3, int r4) = 0;
    /// The least extent of a hot spot along the y axis, in pixels.
    virtual void setMinImageMapSize(int size) = 0;
};

}  // namespace plotwerk

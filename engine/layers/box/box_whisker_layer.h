#pragma once

#include "layers/box/base_box_layer.h"

namespace plotwerk {

/// Draws a box between its first two data sets, and marks for the others: maximum, minimum, median and any more.
class BoxWhiskerLayer : public virtual BaseBoxLayer {
public:
    /// Gives each item a colour and a legend key of its own. -1 is the first data set's colour.
    virtual void setBoxColors(IntArray colors, StringArray names) = 0;
    virtual void setBoxColor(int item, int color) = 0;
    /// After `setBoxColors`, whiskers have their box's colour at this brightness.
    virtual void setWhiskerBrightness(double brightness) = 0;
};

}  // namespace plotwerk

#pragma once

#include "layers/box/base_box_layer.h"

namespace plotwerk {

/// What decides whether an item counts as rising.
enum HLOCColorMethod : int {
    kHLOCDefault = 0,    ///< Nothing: the data sets' colours are used.
    kHLOCOpenClose = 1,  ///< Its close against its open.
    kHLOCUpDown = 2,     ///< Its close against the close before.
};

/// Draws its four data sets, high, low, open and close, as a stroke with a tick on each side.
class HLOCLayer : public virtual BaseBoxLayer {
public:
    /// Takes an `HLOCColorMethod`. `leadValue` is the close before the first item. A `riseColor` of -1 is the first
    /// data set's colour, and a `fallColor` of -1 the rise colour.
    virtual void setColorMethod(int colorMethod, int riseColor, int fallColor, double leadValue) = 0;
};

}  // namespace plotwerk

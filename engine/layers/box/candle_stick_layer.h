#pragma once

#include "layers/box/base_box_layer.h"

namespace plotwerk {

/// Draws its four data sets, high, low, open and close, as candles. A colour of -1 is not set.
class CandleStickLayer : public virtual BaseBoxLayer {
public:
    /// For candles that close at or above their open, and for those that close below it.
    virtual void setColors(int upFillColor, int upLineColor, int downFillColor, int downLineColor) = 0;
    /// The same for candles that close below the close before, which is `leadValue` for the first.
    virtual void setExtraColors(int upDownFillColor, int upDownLineColor, int downDownFillColor, int downDownLineColor,
                                double leadValue) = 0;
};

}  // namespace plotwerk

#pragma once

#include "layers/layer.h"
#include "layers/scale_type.h"

namespace plotwerk {

class LineObj;

/// Joins the points of each data set by a line, and marks them with its symbol. Data sets are never combined.
class LineLayer : public virtual Layer {
public:
    /// Sizes the symbols item by item. Where only one of width and height is given, the other equals it.
    virtual void setSymbolScale(DoubleArray zDataX, ScaleType scaleTypeX, DoubleArray zDataY, ScaleType scaleTypeY) = 0;
    /// The line that bridges missing values; a width of -1 is the data set's.
    virtual void setGapColor(int lineColor, int lineWidth) = 0;
    /// Thins dense data out to a few points for each pixel column.
    virtual void setFastLineMode(bool fast) = 0;
    /// The width of the band along the line that its hot spots cover, in pixels.
    virtual void setImageMapWidth(int width) = 0;
    /// A data set's line, to fill against; null when there is no such data set. It belongs to the layer.
    virtual LineObj* getLine(int dataSet) = 0;
};

}  // namespace plotwerk

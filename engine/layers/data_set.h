#pragma once

#include "base/array_view.h"

namespace plotwerk {

class Axis;
class DrawArea;
class TextBox;

/// One series of values of a layer, with its looks. It belongs to the layer.
class DataSet {
public:
    /// Copies the values within the chart's trim window; NaN counts as missing. The layer keeps its number of items.
    virtual void setData(DoubleArray data) = 0;
    /// `kNoValue` for a missing value or an item out of range.
    virtual double getValue(int item) const = 0;
    /// Where the value ends on the y axis: in a stack, on top of the data sets before it.
    virtual double getPosition(int item) const = 0;

    virtual void setDataName(const char* name) = 0;
    virtual const char* getDataName() const = 0;

    /// -1 stands for the next automatic colour, the layer's border colour, and half the brightness of each of these.
    virtual void setDataColor(int dataColor, int edgeColor, int shadowColor, int shadowEdgeColor) = 0;
    virtual int getDataColor() const = 0;
    /// -1 is the layer's line width.
    virtual void setLineWidth(int width) = 0;

    /// Marks the points with a built-in shape. Colours of -1 are the data set's own.
    virtual void setDataSymbol(int shape, int size, int fillColor, int edgeColor, int lineWidth) = 0;
    /// With an image file, which is loaded at layout.
    virtual void setDataSymbol2(const char* fileName) = 0;
    /// With what a surface shows when the chart is output.
    virtual void setDataSymbol3(const DrawArea* image) = 0;
    /// With a polygon: x and y in turn, x from -500 to 500 and y from 0 (bottom) to 1000.
    virtual void setDataSymbol4(IntArray polygon, int size, int fillColor, int edgeColor) = 0;
    /// In pixels from the point.
    virtual void setSymbolOffset(int offsetX, int offsetY) = 0;
    /// Mark-up that shows the data set's legend icon in any text of the chart.
    virtual const char* getLegendIcon() = 0;

    /// Either gives the data set labels of its own, in place of the layer's.
    virtual void setDataLabelFormat(const char* format) = 0;
    virtual TextBox* setDataLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) = 0;

    /// Null is the layer's y axis.
    virtual void setUseYAxis(const Axis* axis) = 0;
    virtual void setUseYAxis2(bool useSecond) = 0;
    /// The axis in force; never null.
    virtual const Axis* getUseYAxis() const = 0;

protected:
    DataSet() = default;
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;
    ~DataSet() = default;
};

}  // namespace plotwerk

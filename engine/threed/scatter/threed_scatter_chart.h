#pragma once

#include "threed/threed_chart.h"

namespace plotwerk {

/// Points of a 3-D scatter chart that share a symbol. The chart owns the group.
///
/// `kSameAsMainColor` as the fill colours each point by its z value on the colour axis; as the colour of an edge or a
/// drop line it is the colour of the point.
class ThreeDScatterGroup {
public:
    virtual ~ThreeDScatterGroup() = default;

    /// A built-in shape. A fill of -1 is the group's data colour, an edge of -1 the line colour.
    virtual void setDataSymbol(int symbol, int size = 5, int fillColor = -1, int edgeColor = -1, int lineWidth = 1) = 0;
    virtual void setDataSymbol2(const char* fileName) = 0;
    virtual void setDataSymbol3(const DrawArea* image) = 0;
    /// x and y in turn, x from -500 to 500 and y from 0 (bottom) to 1000. Here a fill of -1 is none.
    virtual void setDataSymbol4(IntArray polygon, int size = 11, int fillColor = -1, int edgeColor = -1) = 0;
    /// Moves the symbols, with their drop lines and hot spots, by so many pixels.
    virtual void setSymbolOffset(int offsetX, int offsetY) = 0;
    /// Joins each point to the floor, or to the ceiling of a chart that is seen from below.
    virtual void setDropLine(int dropLineColor = kLineColor, int dropLineWidth = 1) = 0;
    /// A width of -1 shows the symbol as it is, and 0 leaves the group out of the legend; a height of -1 is the width.
    /// `color` is what `kSameAsMainColor` means in the icon, with -1 for the middle of the colour axis.
    virtual void setLegendIcon(int width, int height = -1, int color = -1) = 0;
};

/// Symbols at points in space. Its templates know {x}, {y}, {z}, {xLabel}, {yLabel}, {zLabel}, {name}, {dataSet},
/// {dataItem} and the extra fields.
class ThreeDScatterChart : public virtual ThreeDChart {
public:
    /// The caller destroys the chart.
    static ThreeDScatterChart* create(int width, int height, int bgColor = kBackgroundColor,
                                      int edgeColor = kTransparent, int raisedEffect = 0);

    /// With a z value for every pair of an x and a y value the data are a grid, given row by row with x running
    /// fastest; one of `xData` and `yData` may then be empty, and stands for 0, 1, 2, ... Otherwise they are a list of
    /// points.
    virtual ThreeDScatterGroup* addScatterGroup(DoubleArray xData, DoubleArray yData, DoubleArray zData,
                                                const char* name = "", int symbol = 7, int symbolSize = 5,
                                                int fillColor = -1, int edgeColor = -1) = 0;
};

}  // namespace plotwerk

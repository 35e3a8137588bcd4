#pragma once

#include "base/array_view.h"
#include "chart/base_chart.h"
#include "chart/plot_area.h"

namespace plotwerk {

class AreaLayer;
class Axis;
class BarLayer;
class BoxWhiskerLayer;
class CandleStickLayer;
class ContourLayer;
class HLOCLayer;
class InterLineLayer;
class Layer;
class LineLayer;
class LineObj;
class SplineLayer;
class StepLineLayer;
class TrendLayer;
class VectorLayer;

/// A shape code (chart/chart.h), under the name by which scripts know it.
enum SymbolType : int {};

/// Bits: the axes that cross the other one at 0, rather than standing at the edge of the plot area.
enum OriginMode : int { kXAxisAtOrigin = 1, kYAxisAtOrigin = 2, kXYAxisAtOrigin = 3 };

/// Bits: the axes that reach equally far to both sides of 0. "If needed" is when the data lie on both sides.
enum SymmetryMode : int {
    kXAxisSymmetric = 1,
    kXAxisSymmetricIfNeeded = 2,
    kYAxisSymmetric = 4,
    kYAxisSymmetricIfNeeded = 8,
    kXYAxisSymmetric = 16,  ///< Both axes, and equally far as each other.
    kXYAxisSymmetricIfNeeded = 32,
};

/// Kinds of data that call for their own margins on automatic scales.
enum class XYDataKind { kOrdinary, kScatter, kVector, kPrices, kContour };

/// A chart with a rectangular plot area, two x and two y axes, and any number of layers. Axes, layers and the plot
/// area belong to the chart. A null y axis is the first one.
class XYChart : public virtual BaseChart {
public:
    /// The coordinate of `kNoValue`.
    static constexpr int kNoPosition = -2147483647;

    /// The caller releases the chart with `destroy`.
    static XYChart* create(int width, int height, int bgColor, int edgeColor, int raisedEffect);

    // ---- Axes ----

    virtual Axis* xAxis() = 0;
    virtual Axis* xAxis2() = 0;
    virtual Axis* yAxis() = 0;
    virtual Axis* yAxis2() = 0;
    /// A further axis, `offset` pixels outside one side of the plot area; null unless `side` names a side.
    virtual Axis* addAxis(int side, int offset) = 0;
    /// Makes the second y axis show the first one's values times `slope` plus `intercept`.
    virtual void syncYAxis(double slope, double intercept) = 0;
    /// Each exchanges the places of the first and the second axis.
    virtual void setXAxisOnTop(bool onTop) = 0;
    virtual void setYAxisOnRight(bool onRight) = 0;
    /// Makes the x axes vertical and the y axes horizontal.
    virtual void swapXY(bool swap) = 0;
    /// Takes `OriginMode` and `SymmetryMode` bits.
    virtual void setAxisAtOrigin(int originMode, int symmetryMode) = 0;

    // ---- Plot area and layout ----

    /// Places the plot area and sets its background and grid colours.
    virtual PlotArea* setPlotArea(int x, int y, int width, int height, int bgColor, int altBgColor, int edgeColor,
                                  int hGridColor, int vGridColor) = 0;
    virtual PlotArea* getPlotArea() = 0;
    /// Cuts the layers off `margin` pixels outside the plot area.
    virtual void setClipping(int margin) = 0;
    /// Scales the axes to the data now. That happens once: data and scales set later no longer reach them. Each axis
    /// gets ticks at its spacing along its length; only one whose ticks at that spacing, major and minor together,
    /// would run past 10,000 before the end of its scale, and that is more than 8192 pixels longer than the chart's
    /// longer side, gets the ticks of an axis as long as that side.
    virtual void layoutAxes() = 0;
    /// Lays the axes out, then fits the plot area with them into a box, which grows if the least size needs it. A
    /// direction in which the box has no extent is left alone.
    virtual void packPlotArea(int leftX, int topY, int rightX, int bottomY, int minWidth, int minHeight) = 0;

    // ---- Coordinates: chart pixels along the axis in question, once the axes are laid out ----

    virtual double getExactXCoor(double value) const = 0;
    virtual double getExactYCoor(double value, const Axis* yAxis) const = 0;
    virtual int getXCoor(double value) const = 0;
    virtual int getYCoor(double value, const Axis* yAxis) const = 0;
    virtual double getXValue(int xCoor) const = 0;
    virtual double getYValue(int yCoor, const Axis* yAxis) const = 0;
    /// The x value of the item of any layer that is nearest to a coordinate; `kNoValue` when there is none.
    virtual double getNearestXValue(double xCoor) const = 0;

    /// A colour that changes where the axis shows `threshold`. It may be made before layout.
    virtual int xZoneColor(double threshold, int belowColor, int aboveColor) = 0;
    virtual int yZoneColor(double threshold, int belowColor, int aboveColor, const Axis* yAxis) = 0;
    /// The same on any axis, in the coordinates of a layer unless that is null.
    virtual int zoneColor(const Layer* layer, const Axis* axis, double threshold, int belowColor, int aboveColor) = 0;

    // ---- Layers. A new layer lies under the earlier ones. Colours of -1 are automatic, depths are pixels. ----

    /// Of the data given from now on, keeps at most `length` values from `start`.
    virtual void setTrimData(int start, int length) = 0;
    /// In the order added; null when out of range.
    virtual Layer* getLayer(int index) = 0;
    /// In the order painted; null when out of range.
    virtual Layer* getLayerByZ(int z) = 0;
    virtual int getLayerCount() const = 0;
    /// Takes over a layer that no chart has had.
    virtual void addLayer(Layer* layer) = 0;

    /// The forms ending in 2 make a layer without data, with a `DataCombineMethod`.
    BarLayer* addBarLayer(DoubleArray data, int color, const char* name, int depth);
    BarLayer* addBarLayer2(int dataCombineMethod, int depth);
    /// Makes each value a data set of its own, so that each bar has its colour and legend key.
    BarLayer* addBarLayer3(DoubleArray data, IntArray colors, StringArray names, int depth);
    AreaLayer* addAreaLayer(DoubleArray data, int color, const char* name, int depth);
    AreaLayer* addAreaLayer2(int dataCombineMethod, int depth);
    LineLayer* addLineLayer(DoubleArray data, int color, const char* name, int depth);
    LineLayer* addLineLayer2(int dataCombineMethod, int depth);

    /// A line layer with symbols and no line.
    LineLayer* addScatterLayer(DoubleArray xData, DoubleArray yData, const char* name, SymbolType symbol,
                               int symbolSize, int fillColor, int edgeColor);
    SplineLayer* addSplineLayer(DoubleArray data, int color, const char* name);
    StepLineLayer* addStepLineLayer(DoubleArray data, int color, const char* name);
    /// Fills between two lines of this chart: `color12` where the first is on top, else `color21` (-1: the same).
    InterLineLayer* addInterLineLayer(LineObj* line1, LineObj* line2, int color12, int color21);
    TrendLayer* addTrendLayer(DoubleArray data, int color, const char* name, int depth);
    TrendLayer* addTrendLayer2(DoubleArray xData, DoubleArray yData, int color, const char* name, int depth);

    HLOCLayer* addHLOCLayer(DoubleArray high, DoubleArray low, DoubleArray open, DoubleArray close, int color);
    HLOCLayer* addHLOCLayer2();
    /// `colorMode` is an `HLOCColorMethod`; -1 compares successive closes if there is a `downColor`.
    HLOCLayer* addHLOCLayer3(DoubleArray high, DoubleArray low, DoubleArray open, DoubleArray close, int upColor,
                             int downColor, int colorMode, double leadValue);
    CandleStickLayer* addCandleStickLayer(DoubleArray high, DoubleArray low, DoubleArray open, DoubleArray close,
                                          int riseColor, int fallColor, int edgeColor);
    BoxWhiskerLayer* addBoxWhiskerLayer(DoubleArray boxTop, DoubleArray boxBottom, DoubleArray maxData,
                                        DoubleArray minData, DoubleArray midData, int fillColor, int whiskerColor,
                                        int edgeColor);
    /// With a colour and a legend key for each box.
    BoxWhiskerLayer* addBoxWhiskerLayer2(DoubleArray boxTop, DoubleArray boxBottom, DoubleArray maxData,
                                         DoubleArray minData, DoubleArray midData, IntArray fillColors,
                                         double whiskerBrightness, StringArray names);
    /// Boxes without whiskers.
    BoxWhiskerLayer* addBoxLayer(DoubleArray boxTop, DoubleArray boxBottom, int color, const char* name);

    /// `lengthScale` is a `ScaleType`.
    VectorLayer* addVectorLayer(DoubleArray xData, DoubleArray yData, DoubleArray lengths, DoubleArray directions,
                                int lengthScale, int color, const char* name);
    ContourLayer* addContourLayer(DoubleArray xData, DoubleArray yData, DoubleArray zData);

protected:
    /// The kind that was set last decides.
    virtual void setDataKind(XYDataKind kind) = 0;
};

}  // namespace plotwerk

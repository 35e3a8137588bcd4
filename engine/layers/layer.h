#pragma once

#include "base/array_view.h"

namespace plotwerk {

class Axis;
class DataSet;
class DrawArea;
class Formatter;
class JSONBuilder;
class TextBox;
class XYChart;

/// How a layer puts its data sets together. Each layer type says which of these it follows.
enum DataCombineMethod : int {
    kOverlay = 0,     ///< Each data set stands alone.
    kStack = 1,       ///< The sets of a data group pile up, positive and negative values separately.
    kDepth = 2,       ///< One behind the other.
    kSide = 3,        ///< Side by side.
    kPercentage = 4,  ///< The sets of a data group pile up as shares of their total magnitude.
};

/// The order of a layer's keys in the legend.
enum LegendMode : int { kNormalLegend = 0, kReverseLegend = 1, kNoLegend = 2 };

/// As a 3-D depth: one that suits the size of the plot area.
inline constexpr int kAutoDepth = -1;
/// What hosts pass for an optional whole number that was left out.
inline constexpr int kNotGiven = -2147483647;

/// One way of showing data in an XY chart. A layer belongs to its chart, and so does everything that it hands out.
///
/// A value is addressed by its data set and its item, the index along the x axis. An index out of range is never an
/// error: it gives null or `kNoValue`. Coordinates mean something once the chart's axes have been laid out.
class Layer {
public:
    virtual ~Layer() = default;
    void destroy() { delete this; }

    // ---- Appearance ----

    /// The thickness of the layer and the room behind it, in pixels.
    void set3D(int depth, int zGap) { set3D(depth, depth, zGap, zGap); }
    virtual void set3D(int xDepth, int yDepth, int xGap, int yGap) = 0;
    /// For the data sets that have no line width of their own.
    virtual void setLineWidth(int width) = 0;
    /// For the data sets that have no edge colour of their own. The effect is a code of draw/shading_effect.h.
    virtual void setBorderColor(int color, int lightingEffect) = 0;
    /// Paints this layer just over `other`, or over all layers when that is null.
    virtual void moveFront(Layer* other) = 0;
    /// Paints this layer just under `other`, or under all layers when that is null.
    virtual void moveBack(Layer* other) = 0;

    // ---- Legend ----

    void setLegend(int mode) { setLegendOrder(mode, -1); }
    /// `dataSetOrder` is a `LegendMode`. Keys are sorted by `layerOrder`; -1 stands for 10000 × (layer id + 1).
    virtual void setLegendOrder(int dataSetOrder, int layerOrder) = 0;
    /// Mark-up that shows a data set's legend icon in any text of the chart.
    virtual const char* getLegendIcon(int dataSet) = 0;

    // ---- Data ----

    /// Takes a `DataCombineMethod`. Line layers always overlay their data sets and ignore it.
    virtual void setDataCombineMethod(int method) = 0;
    /// Copies the values within the chart's trim window into a new set of the latest data group. A colour of -1 is the
    /// chart's next automatic one; a set without a name has no legend key.
    virtual DataSet* addDataSet(DoubleArray data, int color, const char* name) = 0;
    /// `addDataSet` as if every value of `data` but the one at `item` were missing, in constant time and space.
    virtual DataSet* addSparseDataSet(DoubleArray data, int item, int color, const char* name) = 0;
    /// Begins a new data group, to which the data sets added from now on belong.
    virtual void addDataGroup(const char* name) = 0;
    /// Appends a column for label templates (text/format/extra_fields.h).
    virtual void addExtraField(StringArray texts) = 0;
    virtual void addExtraField2(DoubleArray numbers) = 0;

    /// The number of layers that the chart had when this one was added.
    virtual int getLayerId() const = 0;
    virtual DataSet* getDataSet(int index) = 0;
    /// Counts from the data set added last.
    virtual DataSet* getDataSetByZ(int z) = 0;
    virtual int getDataSetCount() const = 0;

    /// The y axis of the data sets that name none; null is the chart's first.
    virtual void setUseYAxis(const Axis* axis) = 0;
    virtual void setUseYAxis2(bool useSecond) = 0;
    /// The value from which bars and areas grow.
    virtual void setBaseLine(double value) = 0;

    // ---- X values: the item's index, unless they are given ----

    virtual void setXData(DoubleArray xData) = 0;
    /// Spreads the items evenly from `minValue` to `maxValue`.
    virtual void setXData2(double minValue, double maxValue) = 0;
    virtual double getXPosition(int item) const = 0;
    /// The x value of the item within the axis range that is nearest to a pixel coordinate.
    virtual double getNearestXValue(double xCoor) const = 0;
    /// The item nearest to `xValue`, or -1 when that is further from it than `tolerance`.
    virtual int getXIndexOf(double xValue, double tolerance) const = 0;
    /// Shifts this layer along the x axis to where `other` shows one of its data sets.
    virtual void alignLayer(const Layer* other, int dataSet) = 0;
    /// How many pixels from its x position the layer shows a data set.
    virtual int getDataOffset(int dataSet) const = 0;

    // ---- Coordinates: chart pixels along the axis in question. A null axis is the layer's own. ----

    virtual double getExactXCoor(double xValue) const = 0;
    virtual double getExactYCoor(double yValue, const Axis* axis) const = 0;
    virtual int getXCoor(double xValue) const = 0;
    virtual int getYCoor(double yValue, bool firstAxis) const = 0;
    virtual int getYCoor2(double yValue, const Axis* axis) const = 0;

    /// A colour that changes where the layer shows the value `threshold`.
    virtual int xZoneColor(double threshold, int belowColor, int aboveColor) = 0;
    virtual int yZoneColor(double threshold, int belowColor, int aboveColor, bool firstAxis) = 0;
    virtual int yZoneColor2(double threshold, int belowColor, int aboveColor, const Axis* axis) = 0;

    // ---- Image maps. A returned text lasts until the layer makes the next. ----

    /// The shape and coords attributes of one value's hot spot; null when it has none.
    virtual const char* getImageCoor(int dataSet, int item, int offsetX, int offsetY) = 0;
    /// The same for all data sets together.
    const char* getImageCoor2(int item, int offsetX, int offsetY) { return getImageCoor(-1, item, offsetX, offsetY); }
    /// The layer's area elements; null when its link is "{disable}".
    virtual const char* getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                        int offsetY) = 0;
    /// Templates that replace those given to `getHTMLImageMap`, which they may quote as "{default}".
    virtual void setHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr) = 0;

    // ---- Labels. They are off until they get a format, or a style with a visible colour. ----

    virtual void setDataLabelFormat(const char* format) = 0;
    virtual TextBox* setDataLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) = 0;
    /// Aggregate labels show the total of a stack.
    virtual void setAggregateLabelFormat(const char* format) = 0;
    virtual TextBox* setAggregateLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) = 0;
    /// Gives one value a label of its own, in place of the usual one.
    virtual TextBox* addCustomDataLabel(int dataSet, int item, const char* label, const char* font, double fontSize,
                                        int fontColor, double fontAngle) = 0;
    virtual TextBox* addCustomAggregateLabel(int item, const char* label, const char* font, double fontSize,
                                             int fontColor, double fontAngle) = 0;
    virtual TextBox* addCustomGroupLabel(int dataGroup, int item, const char* label, const char* font, double fontSize,
                                         int fontColor, double fontAngle) = 0;

    // ---- What the axes must cover. Without such values a minimum is `kNoValue` and a maximum `-kNoValue`. ----

    virtual double getMinX() const = 0;
    virtual double getMaxX() const = 0;
    virtual double getMinY(const Axis* axis) const = 0;
    virtual double getMaxY(const Axis* axis) const = 0;
    /// The smallest positive and the largest negative value, for logarithmic scales.
    virtual double getPosMinX() const = 0;
    virtual double getNegMaxX() const = 0;
    virtual double getPosMinY(const Axis* axis) const = 0;
    virtual double getNegMaxY(const Axis* axis) const = 0;
    /// Whether the x values are the items' indexes.
    virtual bool xIsEnumerated() const = 0;
    virtual bool yIsPercentage(const Axis* axis) const = 0;

    // ---- The chart's calls, in the order in which it makes them ----

    virtual void init(int layerId, XYChart* chart, DrawArea* drawArea, const Formatter* formatter) = 0;
    /// Settles the data sets' colours and line widths, and adds the legend keys.
    virtual void layoutLegend() = 0;
    /// The plot area as the layer's front face sees it. Comes again whenever the plot area moves.
    virtual void setSize(int x, int y, int width, int height, bool swapXY) = 0;
    /// How far right and up the next layer stands from this one: depth plus gap.
    virtual int getDepthX() const = 0;
    virtual int getDepthY() const = 0;
    /// The axes have their scales by now.
    virtual void layoutChart() = 0;
    virtual void paint() = 0;
    /// After all layers have painted, and never clipped.
    virtual void postPaint() = 0;
    /// Writes the layer's object of the chart model.
    virtual void JSONize(JSONBuilder& json) = 0;

protected:
    Layer() = default;
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;
};

}  // namespace plotwerk

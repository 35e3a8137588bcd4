#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/stream.h"
#include "layers/data_set_impl.h"
#include "layers/layer.h"
#include "layers/x_values.h"
#include "text/format/extra_fields.h"

namespace plotwerk {

class KVParser;
class PreparedTemplate;

/// In place of a data set or a data group: all data sets together.
inline constexpr int kAllDataSets = -1;

/// Labels of a whole data group go by a negative data set number. The mapping is its own inverse, and it leaves
/// `kAllDataSets` as it is.
constexpr int groupAsDataSet(int group) { return clampToInt(int64_t{-2} - group); }

/// What a label, a legend key or a hot spot speaks of.
struct DataPoint {
    int dataSet = kAllDataSets;  ///< Or `groupAsDataSet` of a group.
    int item = -1;               ///< Negative for the data set as a whole.
    double value = 0;
};

/// The plot area in the layer's own orientation, where x runs along the x axis: in a swapped chart, `x` and `width`
/// are the plot area's top and height.
struct LayerFrame {
    int x = 0;
    int y = 0;
    int width = 384;
    int height = 252;
    bool swapXY = false;
    int depthX = 0;  ///< The layer's own thickness, without the gap behind it.
    int depthY = 0;

    bool is3D() const { return depthX != 0 || depthY != 0; }
};

struct LayerStyle {
    int lineWidth = 1;
    int borderColor = kLineColor;
    int lightingEffect = 0;
    double baseLine = 0;
};

/// What all layer types share: data, coordinates, legend keys, labels, image maps and the chart model. A type derives
/// from its own interface and from this class, implements `paint` and `getImageMap`, and may override the hooks.
class LayerImpl : public virtual Layer {
public:
    using Layer::set3D;
    void set3D(int xDepth, int yDepth, int xGap, int yGap) override;
    void setLineWidth(int width) override { style_.lineWidth = width; }
    void setBorderColor(int color, int lightingEffect) override;
    void moveFront(Layer* other) override;
    void moveBack(Layer* other) override;
    void setLegendOrder(int dataSetOrder, int layerOrder) override { legendOrder_ = {dataSetOrder, layerOrder}; }
    const char* getLegendIcon(int dataSet) override;

    void setDataCombineMethod(int method) override { combineMethod_ = method; }
    DataSetImpl* addDataSet(DoubleArray data, int color, const char* name) override;
    DataSetImpl* addSparseDataSet(DoubleArray data, int item, int color, const char* name) final;
    void addDataGroup(const char* name) final;
    void addExtraField(StringArray texts) final { extraFields_.add(texts); }
    void addExtraField2(DoubleArray numbers) final { extraFields_.add(numbers); }
    int getLayerId() const final { return layerId_; }
    DataSetImpl* getDataSet(int index) final { return hasDataSet(index) ? &dataSet(index) : nullptr; }
    DataSetImpl* getDataSetByZ(int z) final { return hasDataSet(z) ? &dataSet(getDataSetCount() - 1 - z) : nullptr; }
    int getDataSetCount() const final { return countOf(dataSets_); }
    void setUseYAxis(const Axis* axis) final { yAxis_ = axis; }
    void setUseYAxis2(bool useSecond) final;
    void setBaseLine(double value) final { setIfFinite(style_.baseLine, value); }

    void setXData(DoubleArray xData) final;
    void setXData2(double minValue, double maxValue) final { xValues_.setRange(minValue, maxValue); }
    double getXPosition(int item) const final { return getXValue(item); }
    double getNearestXValue(double xCoor) const final;
    int getXIndexOf(double xValue, double tolerance) const final;
    void alignLayer(const Layer* other, int dataSet) final;
    int getDataOffset(int /*dataSet*/) const override { return 0; }

    double getExactXCoor(double xValue) const final;
    double getExactYCoor(double yValue, const Axis* axis) const final;
    int getXCoor(double xValue) const final { return clampRound(getExactXCoor(xValue)); }
    int getYCoor(double yValue, bool firstAxis) const final;
    int getYCoor2(double yValue, const Axis* axis) const final { return clampRound(getExactYCoor(yValue, axis)); }
    int xZoneColor(double threshold, int belowColor, int aboveColor) final;
    int yZoneColor(double threshold, int belowColor, int aboveColor, bool firstAxis) final;
    int yZoneColor2(double threshold, int belowColor, int aboveColor, const Axis* axis) final;

    const char* getImageCoor(int dataSet, int item, int offsetX, int offsetY) final;
    const char* getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                int offsetY) override;
    void setHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr) final;

    void setDataLabelFormat(const char* format) final { labels_.data.setFormat(format); }
    TextBox* setDataLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) final;
    void setAggregateLabelFormat(const char* format) final { labels_.aggregate.setFormat(format); }
    TextBox* setAggregateLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) final;
    TextBox* addCustomDataLabel(int dataSet, int item, const char* label, const char* font, double fontSize,
                                int fontColor, double fontAngle) final;
    TextBox* addCustomAggregateLabel(int item, const char* label, const char* font, double fontSize, int fontColor,
                                     double fontAngle) final;
    TextBox* addCustomGroupLabel(int dataGroup, int item, const char* label, const char* font, double fontSize,
                                 int fontColor, double fontAngle) final;

    double getMinX() const final { return getReducedX(minOf); }
    double getMaxX() const final { return getReducedX(maxOf); }
    double getMinY(const Axis* axis) const final { return getReducedY(axis, minOf); }
    double getMaxY(const Axis* axis) const final { return getReducedY(axis, maxOf); }
    double getPosMinX() const final { return posMinOf(getReducedX(posMinOf), kNoValue); }
    double getNegMaxX() const final { return negMaxOf(getReducedX(negMaxOf), -kNoValue); }
    double getPosMinY(const Axis* axis) const final { return posMinOf(getReducedY(axis, posMinOf), kNoValue); }
    double getNegMaxY(const Axis* axis) const final { return negMaxOf(getReducedY(axis, negMaxOf), -kNoValue); }
    bool xIsEnumerated() const final { return !xValues_.hasList() && !xValues_.hasRange(); }
    bool yIsPercentage(const Axis* axis) const final;

    void init(int layerId, XYChart* chart, DrawArea* drawArea, const Formatter* formatter) override;
    void layoutLegend() override;
    void setSize(int x, int y, int width, int height, bool swapXY) override;
    int getDepthX() const final { return frame_.swapXY ? depthWithGap_.y : depthWithGap_.x; }
    int getDepthY() const final { return frame_.swapXY ? depthWithGap_.x : depthWithGap_.y; }
    void layoutChart() override;
    void postPaint() override {}
    void JSONize(JSONBuilder& json) final;

    // ---- Surroundings, known from `init` on ----

    XYChart& chart() const { return *chart_; }
    DrawArea& drawArea() const { return *drawArea_; }
    const Formatter& formatter() const { return *formatter_; }
    const LayerFrame& frame() const { return frame_; }
    LayerStyle& style() { return style_; }
    const LayerStyle& style() const { return style_; }
    /// `axis`, else the layer's y axis, else the chart's first.
    const Axis* yAxisOr(const Axis* axis) const;
    /// The chart's first y axis if any data set uses it, else that of the first data set.
    const Axis* mainYAxis() const;
    /// The exact coordinate of the base line on an axis, kept within the plot area.
    double getBaseLineCoor(const Axis* axis) const;
    bool isXAxisReversed() const;
    /// Makes `kSameAsMainColor` stand for this colour in what is painted next.
    void setMainColor(int color) const;

    // ---- Data ----

    int combineMethod() const { return combineMethod_; }
    /// The number of items: the length of the longest data set at the time it was added.
    int dataLength() const { return dataLength_; }
    bool hasDataSet(int index) const { return hasIndex(dataSets_, index); }
    /// The index must be valid.
    DataSetImpl& dataSet(int index) const { return *dataSets_[index]; }
    const std::vector<std::unique_ptr<DataSetImpl>>& dataSets() const { return dataSets_; }
    /// `kNoValue` when either index is out of range.
    double getDataValue(int index, int item) const {
        return hasDataSet(index) ? dataSet(index).getValue(item) : kNoValue;
    }
    const XValues& xValues() const { return xValues_; }
    double getXValue(int item) const { return xValues_.at(item, dataLength_); }
    /// The exact coordinate of an item on the chart's x axis, without this layer's 3-D shift and alignment.
    double getSweepXCoor(int item) const;

    int dataGroupCount() const { return countOf(groups_); }
    /// The data sets of a group, or of all for `kAllDataSets`.
    IndexRange dataSetsOfGroup(int group) const;
    /// Outside this range no data set has a value at the item. Loops that keep to it stay linear for sparse sets.
    IndexRange dataSetsAt(int item) const;
    /// Calls `visit(dataSet, value)` for the values that these data sets have at an item, in order.
    template <class Visit>
    void forEachValue(IndexRange sets, int item, Visit&& visit) const {
        sets = sets.intersected(dataSetsAt(item));
        for (int set = sets.begin; set < sets.end; ++set) {
            if (const double value = dataSet(set).getValue(item); !isNoValue(value)) visit(set, value);
        }
    }
    /// The sum of these data sets' values at an item; of their magnitudes in a percentage layer.
    double getAccValue(IndexRange sets, int item) const;
    /// How many values these data sets have at an item if all are 0, else -1.
    int countAllZero(IndexRange sets, int item) const;
    /// Data sets call this when their values have been replaced.
    void onValuesChanged() { dataSetsByItem_.reset(); }

    // ---- Legend and labels ----

    /// The place of a data set's key among all keys of the legend.
    int getLegendZ(int dataSet) const;

    /// The style that applies to a value's label, as the program left it: it may be off, or lack an alignment.
    LabelStyle& chooseLabelStyle(int dataSet, int item);
    /// The style of a value's label, with its alignment settled; null when it has none.
    const TextBoxImpl* getDataLabelStyle(int dataSet, int item);
    /// False if `getDataLabelStyle` is null for every item of the data set.
    bool mayHaveDataLabels(int dataSet);
    /// Draws a label with its `alignment` point at `anchor`, unless `style` is null or the text exceeds a limit that is
    /// not negative. The height may reach its limit; the width must stay below.
    void drawTextLabel(const DataPoint& point, const TextBoxImpl* style, Point anchor, int alignment,
                       int maxHeight = -1, int maxWidth = -1);
    /// Expands a label template; `flags` are those of `KVParser`.
    std::string formatTemplate(const char* text, const DataPoint& point, int flags);
    /// The same for a template that is expanded for many points.
    std::string formatTemplate(const PreparedTemplate& text, const DataPoint& point);
    /// Hook: replaces the parser's current field. A type resolves its own fields and passes the others on.
    virtual void formatAttr(KVParser& parser, std::string_view field, const DataPoint& point);

protected:
    explicit LayerImpl(DataCombineMethod method = kStack) : combineMethod_(method) {}

    /// `setXData` for values that the chart has already trimmed.
    void replaceXValues(DoubleArray values) { xValues_.setList(values); }

    // ---- Hooks: value ranges ----

    virtual double getReducedX(Reducer reduce) const { return xValues_.reduced(reduce, dataLength_); }
    /// Over the values on one axis (null: the layer's), with stacks and percentages taken into account.
    virtual double getReducedY(const Axis* axis, Reducer reduce) const;

    // ---- Hooks: legend. See layers/legend_icons.h for the parts of a key. ----

    /// Calls `addLegendKey` for each named data set, and `addDummyKey` for each other whose icon has been asked for.
    virtual void addLegendKeys();
    /// Adds a box in the data set's colour.
    virtual void addLegendKey(int dataSet);
    /// May add a key that is not shown, so that the legend makes its keys large enough for the icon.
    virtual void addDummyKey(int /*dataSet*/) {}
    /// Registers the data set's icon with the surface and returns its shape index.
    virtual int onGetIcon(int dataSet);

    // ---- Hooks: labels and image maps ----

    virtual const char* getDefaultDataLabel() const;
    virtual const char* getDefaultQueryString() const;
    /// The hot spot of a value (text/format/outline.h) in chart pixels, valid until the next call; empty for none. The
    /// item is within the data set's values or, for a negative data set, which means all of them, the data length.
    virtual IntArray getImageMap(int dataSet, int item) = 0;
    /// False gives one area for each item in place of one for each value.
    virtual bool isDependOnDataSet(const char* /*text*/) const { return true; }
    /// True lists the areas of an item from the last data set to the first.
    virtual bool reverseImageMapOrder() const { return false; }
    /// Whether the rectangular hot spot `a` is hidden by `b`, the one before it.
    virtual bool isAinB(IntArray a, IntArray b) const;

private:
    struct DataGroup {
        std::string name;
        IndexRange dataSets;
    };
    struct LegendOrder {
        int mode = kNormalLegend;
        int layerOrder = -1;
    };
    struct XAlignment {
        const Layer* layer = nullptr;
        int dataSet = 0;
        mutable std::optional<double> offset;  ///< Asked for once.
    };
    struct Labels {
        LabelStyle data;
        LabelStyle aggregate;
        std::map<std::pair<int, int>, LabelStyle> custom;  ///< By data set and item.
    };
    struct ImageMapTemplates {
        std::string url;
        std::string query;
        std::string extraAttr;
    };
    class ImageMapWriter;

    std::vector<IndexRange> indexDataSetsByItem() const;
    bool isGroupOnAxis(const DataGroup& group, const Axis* axis) const;
    double reduceStacks(const Axis* axis, Reducer reduce) const;
    double alignmentOffset() const;
    int getNearestXIndex(double xCoor) const;
    void settleStyle(DataSetStyle& style) const;
    bool formatValueField(KVParser& parser, std::string_view field, const DataPoint& point) const;
    bool formatItemField(KVParser& parser, std::string_view field, const DataPoint& point) const;
    bool formatTotalField(KVParser& parser, std::string_view field, const DataPoint& point);
    bool formatNameField(KVParser& parser, std::string_view field, const DataPoint& point) const;
    int groupOf(const DataPoint& point) const;
    double grandTotal();
    bool hasPoint(int dataSet, int item) const;
    std::optional<std::vector<int>> selectModelItems() const;

    int layerId_ = 0;
    XYChart* chart_ = nullptr;
    DrawArea* drawArea_ = nullptr;
    const Formatter* formatter_ = nullptr;
    const Axis* yAxis_ = nullptr;
    LayerFrame frame_;
    Point depthWithGap_;
    XAlignment alignment_;
    LayerStyle style_;

    std::vector<std::unique_ptr<DataSetImpl>> dataSets_;
    std::vector<DataGroup> groups_;
    XValues xValues_;
    ExtraFields extraFields_;
    int combineMethod_;
    int dataLength_ = 0;

    LegendOrder legendOrder_;
    Labels labels_;
    ImageMapTemplates imageMapTemplates_;
    nqv::ostrstream imageMapText_;

    /// Empty unless a data set is sparse.
    mutable std::optional<std::vector<IndexRange>> dataSetsByItem_;
    // These two keep the data and the axes as they were at their first use.
    mutable NearestItemFinder nearestItems_;
    std::optional<double> grandTotal_;
};

}  // namespace plotwerk

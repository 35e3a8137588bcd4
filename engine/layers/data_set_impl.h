/*
 * Keeps the values, name, axis and looks of one data set together, and gives the layer access to
 * them beyond the public interface. The setters for looks record what the layout uses later,
 * whereas new values are reported to the layer at once through setValues. Stacked positions need
 * the other data sets, which are reached through the layer.
 */
#pragma once

#include <string>

#include "base/color.h"
#include "base/geometry.h"
#include "layers/data_set.h"
#include "layers/data_symbol.h"
#include "layers/data_values.h"
#include "layers/label_style.h"

namespace plotwerk {

class JSONBuilder;
class LayerImpl;

/// The layer's `layoutLegend` replaces each -1.
struct DataSetStyle {
    int dataColor = kAutoColor;
    int edgeColor = kAutoColor;
    int shadowColor = kAutoColor;  ///< Of the 3-D sides.
    int shadowEdgeColor = kAutoColor;
    int lineWidth = -1;
    // A plain shift in pixels, with no automatic value to be replaced.
    Point symbolOffset;
};

class DataSetImpl final : public DataSet {
public:
    // The index must be the data set's own place in the layer, because stacking counts down from
    // it to find the data sets below.
    DataSetImpl(LayerImpl& layer, int index, int group) : layer_(layer), index_(index), group_(group) {}

    void setData(DoubleArray data) override;
    double getValue(int item) const override { return values_[item]; }
    double getPosition(int item) const override;
    void setDataName(const char* name) override;
    const char* getDataName() const override { return name_.c_str(); }
    void setDataColor(int dataColor, int edgeColor, int shadowColor, int shadowEdgeColor) override;
    int getDataColor() const override { return style_.dataColor; }
    void setLineWidth(int width) override { style_.lineWidth = width; }
    void setDataSymbol(int shape, int size, int fillColor, int edgeColor, int lineWidth) override;
    void setDataSymbol2(const char* fileName) override { symbol_.setSymbol(fileName); }
    void setDataSymbol3(const DrawArea* image) override { symbol_.setSymbol(image); }
    void setDataSymbol4(IntArray polygon, int size, int fillColor, int edgeColor) override;
    void setSymbolOffset(int offsetX, int offsetY) override { style_.symbolOffset = {offsetX, offsetY}; }
    const char* getLegendIcon() override;
    void setDataLabelFormat(const char* format) override { labelStyle_.setFormat(format); }
    TextBox* setDataLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) override;
    // Keeps only the pointer, so the axis has to outlive its use here.
    void setUseYAxis(const Axis* axis) override { yAxis_ = axis; }
    void setUseYAxis2(bool useSecond) override;
    const Axis* getUseYAxis() const override;

    // ---- For the layer ----

    LayerImpl& layer() const { return layer_; }
    int index() const { return index_; }
    int group() const { return group_; }
    bool hasName() const { return !name_.empty(); }

    const DataValues& values() const { return values_; }
    // Unlike setData, applies no trim filter; both notify the layer.
    void setValues(DataValues values);

    // Writable, so that layout can put settled colours and widths in place of the automatic ones.
    DataSetStyle& style() { return style_; }
    const DataSetStyle& style() const { return style_; }
    LabelStyle& labelStyle() { return labelStyle_; }
    DataSymbol& symbol() { return symbol_; }
    const DataSymbol& symbol() const { return symbol_; }
    /// The symbol's image, or null.
    const DrawArea* getSymbol() const { return symbol_.getSymbol(); }
    /// The mark-up of the legend icon; empty until somebody has asked for it.
    std::string& iconText() { return iconText_; }

    /// Writes the data set's object of the chart model, with the values of the selected items, or of all if none is.
    void JSONize(JSONBuilder& json, IntArray selection) const;

private:
    // Expects an item that has a value; getPosition checks this first.
    double stackedPosition(int item) const;
    // Has the same precondition, which also keeps the count it divides by above zero in a stack of
    // zeros.
    double percentagePosition(int item) const;

    // Not owned; the layer has to outlive the data set.
    LayerImpl& layer_;
    const int index_;
    const int group_;
    std::string name_;
    DataValues values_;
    // Null leaves the choice to the layer, which is asked at each getUseYAxis call and not when
    // the axis is set.
    const Axis* yAxis_ = nullptr;
    DataSetStyle style_;
    LabelStyle labelStyle_;
    DataSymbol symbol_;
    std::string iconText_;
};

}  // namespace plotwerk

/*
 * Holds one series of a layer, works out where its values end on the y axis and writes the series
 * to the chart model. New values pass the chart's trim filter in setData and then reach setValues,
 * which stores them and notifies the layer. Positions are not stored: getPosition reads the
 * neighbouring data sets through the layer on each call, so it follows their current values.
 */
#include "layers/data_set_impl.h"

#include <cmath>
#include <utility>

#include "base/strings.h"
#include "chart/xy_chart.h"
#include "layers/layer_impl.h"
#include "text/format/json_builder.h"

namespace plotwerk {

void DataSetImpl::setData(DoubleArray data) { setValues(DataValues(layer_.chart().filterData(data))); }

// Takes values as they are, without the trim filter. The notice comes after the move, so the layer
// already finds the new values when it looks.
void DataSetImpl::setValues(DataValues values) {
    values_ = std::move(values);
    layer_.onValuesChanged();
}

double DataSetImpl::getPosition(int item) const {
    const double value = values_[item];
    if (isNoValue(value)) return value;
    if (layer_.combineMethod() == kStack) return stackedPosition(item);
    return layer_.combineMethod() == kPercentage ? percentagePosition(item) : value;
}

// Adds the values below that have the same sign, so positive and negative values pile up apart
// from each other, with zero on the positive side. Values 3, -2 and 4 in one stack give positions
// 3, -2 and 7.
double DataSetImpl::stackedPosition(int item) const {
    const IndexRange stack = layer_.dataSetsOfGroup(group_).intersected(layer_.dataSetsAt(item));
    double position = values_[item];
    for (int set = index_ - 1; set >= stack.begin; --set) {
        const double below = layer_.dataSet(set).getValue(item);
        if (!isNoValue(below) && (below >= 0) == (position >= 0)) position += below;
    }
    return position;
}

// Gives the share of the stack's total magnitude that is reached with this data set, signs
// dropped. Values 1, -3 and 4 give 12.5, 50 and 100.
double DataSetImpl::percentagePosition(int item) const {
    struct Pile {
        double height = 0;
        int64_t count = 0;

        void add(double value) {
            if (isNoValue(value)) return;
            height += std::abs(value);
            ++count;
        }
    };

    const IndexRange stack = layer_.dataSetsOfGroup(group_).intersected(layer_.dataSetsAt(item));
    Pile upToHere;
    for (int set = index_; set >= stack.begin; --set) upToHere.add(layer_.dataSet(set).getValue(item));
    Pile whole = upToHere;
    for (int set = index_ + 1; set < stack.end; ++set) whole.add(layer_.dataSet(set).getValue(item));

    // Only a stack of zeros gets past this line. Three zeros then end at 33, 66 and 100, because
    // the division is done in integers.
    if (whole.height > 0) return upToHere.height * 100 / whole.height;
    // Zeros share the stack evenly, in whole percents.
    return static_cast<double>(upToHere.count * 100 / whole.count);
}

void DataSetImpl::setDataName(const char* name) { name_ = orEmpty(name); }

void DataSetImpl::setDataColor(int dataColor, int edgeColor, int shadowColor, int shadowEdgeColor) {
    style_.dataColor = dataColor;
    style_.edgeColor = edgeColor;
    style_.shadowColor = shadowColor;
    style_.shadowEdgeColor = shadowEdgeColor;
}

void DataSetImpl::setDataSymbol(int shape, int size, int fillColor, int edgeColor, int lineWidth) {
    symbol_.setSymbol(shape, size, fillColor, edgeColor, lineWidth);
}

void DataSetImpl::setDataSymbol4(IntArray polygon, int size, int fillColor, int edgeColor) {
    symbol_.setSymbol(polygon, size, fillColor, edgeColor);
}

const char* DataSetImpl::getLegendIcon() { return layer_.getLegendIcon(index_); }

TextBox* DataSetImpl::setDataLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) {
    return labelStyle_.setFont(font, fontSize, fontColor, fontAngle);
}

void DataSetImpl::setUseYAxis2(bool useSecond) {
    XYChart& chart = layer_.chart();
    yAxis_ = useSecond ? chart.yAxis2() : chart.yAxis();
}

const Axis* DataSetImpl::getUseYAxis() const { return layer_.yAxisOr(yAxis_); }

void DataSetImpl::JSONize(JSONBuilder& json, IntArray selection) const {
    json.startObj().av("id", name_.c_str()).av("g", group_);
    json.av("color", layer_.drawArea().getARGBColor(style_.dataColor));
    json.av("axis", layer_.chart().getPlotArea()->findIndex(getUseYAxis()));

    json.attr("data").startArray();
    // A selection longer than the series is cut to the series' length. An index in it that lies
    // out of range is written as kNoValue.
    const int count = selection.empty() ? values_.size() : std::min(values_.size(), selection.size());
    for (int i = 0; i < count; ++i) json.val(values_[selection.empty() ? i : selection[i]]);
    json.endArray().endObj();
}

}  // namespace plotwerk

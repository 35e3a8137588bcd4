/*
 * Holds one layer of a pyramid chart: its data item, colour, own style settings and three labels.
 * The style setters store what was set here, and slice() later lays that over the chart's defaults
 * to give the input for the solid. Label text takes another path: each label calls back into
 * formatText, which fills placeholders from the item and hands names it does not know to the
 * chart.
 */
#include "charts/pyramid/pyramid_layer_impl.h"

#include "chart/base_chart.h"
#include "text/format/kv_parser.h"

namespace plotwerk {

PyramidLayerImpl::PyramidLayerImpl(const BaseChart& chart, PyramidLabels<TextBoxPrototype>& prototypes, Item item)
    : chart_(chart),
      item_(std::move(item)),
      color_(kDataColor + item_.index),
      labels_{makeLabel(prototypes.center), makeLabel(prototypes.left), makeLabel(prototypes.right)} {}

// The callback captures `this`, so the layer must stay at the same address for as long as its
// labels may be expanded.
TextBoxTemplate PyramidLayerImpl::makeLabel(TextBoxPrototype& prototype) const {
    return {chart_.getRawDrawArea(), prototype,
            [this](const char* format) { return formatText(format, KVParser::kPlainText); }};
}

void PyramidLayerImpl::setColor(int color) {
    if (color != kAutoColor) color_ = color;
}

/// Unlike the chart, a layer takes a distance that counts as unset, and so follows the chart again.
void PyramidLayerImpl::setJoinLineGap(int pyramidGap, int pyramidMargin, int textGap) {
    if (pyramidGap != kKeepGap) style_.joinGaps.pyramidGap = pyramidGap;
    if (pyramidMargin != kKeepGap) style_.joinGaps.pyramidMargin = pyramidMargin;
    if (textGap != kKeepGap) style_.joinGaps.textGap = textGap;
}

PyramidSlice PyramidLayerImpl::slice(const PyramidLayerStyle& defaults) const {
    // Room depends on the magnitude alone: -30 takes as much as 30, while formatText still passes
    // on the signed value.
    return {.layerNo = item_.index, .amount = std::abs(item_.value), .color = color_, .style = style_.over(defaults)};
}

std::string PyramidLayerImpl::formatText(const char* format, int flags) const {
    return formatText(PreparedTemplate(format, flags));
}

std::string PyramidLayerImpl::formatText(const PreparedTemplate& format) const {
    const Formatter& formatter = *chart_.getFormatter();
    return expandTemplate(format, formatter, [&](KVParser& parser, std::string_view name) {
        if (name == "value") return parser.replaceNumber(formatter, item_.value);
        if (name == "index" || name == "dataSet") return parser.replaceNumber(formatter, item_.index);
        if (name == "label" || name == "dataSetName") return parser.replaceAttr(item_.name);
        if (name == "percent") return parser.replacePercent(formatter, item_.percent);
        chart_.formatCustomAttr(parser, formatter, kNoDataSet, item_.index, name);
    });
}

}  // namespace plotwerk

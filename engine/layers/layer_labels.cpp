// A layer's data labels, and the fields of its templates.
#include <algorithm>
#include <cmath>

#include "axis/axis.h"
#include "base/strings.h"
#include "chart/xy_chart.h"
#include "layers/layer_impl.h"
#include "text/format/kv_parser.h"

namespace plotwerk {
namespace {

/// A percentage, or nothing where the whole is 0 and the parts are not.
using Share = std::optional<double>;

// An empty share becomes the text "[undef]", so a share that cannot be worked out still fills its
// field.
void replaceShare(KVParser& parser, const Formatter& formatter, Share share) {
    share ? parser.replacePercent(formatter, *share) : parser.replaceAttr("[undef]");
}

// The total must not be 0. A percentage layer adds up magnitudes, so the value has to be taken by
// magnitude as well: with the values -30 and 70 the total is 100 and the first share 30. In other
// layers the total is 40 and the share -75.
double shareOf(const LayerImpl& layer, double value, double total) {
    return (layer.combineMethod() == kPercentage ? std::abs(value) : value) / total * 100;
}

/// A stack of nothing but zeros is shared out evenly.
Share shareOfStack(const LayerImpl& layer, IndexRange stack, const DataPoint& point) {
    if (const double total = layer.getAccValue(stack, point.item); total != 0)
        return shareOf(layer, point.value, total);
    // A total of 0 means either that there are only zeros or that positive and negative values
    // cancel out. The count tells them apart, as it is -1 in the second case.
    const int zeros = layer.countAllZero(stack, point.item);
    if (zeros < 0 || point.value != 0) return std::nullopt;
    // Each of four zeros gets 25. A point for a group or for all data sets stands for the whole
    // stack and gets 100, and so does a stack without values, which also avoids a division by 0.
    return zeros == 0 || point.dataSet < 0 ? 100 : 100.0 / zeros;
}

// The part must lie within the stack. With the values 20, 30 and 50, the part that ends at the
// second gives 50.
Share accumulatedShare(const LayerImpl& layer, IndexRange stack, IndexRange part, int item) {
    if (const double total = layer.getAccValue(stack, item); total != 0) {
        return layer.getAccValue(part, item) / total * 100;
    }
    const int zeros = layer.countAllZero(stack, item);
    if (zeros < 0) return std::nullopt;
    // Zeros count evenly here too: the third of four gives 75. A part of an all-zero stack holds
    // only zeros itself, so its count cannot be -1.
    return zeros == 0 ? 100 : layer.countAllZero(part, item) * 100.0 / zeros;
}

// Negative limits are off. The margins are added to a limit, so they do not use it up: with a
// limit of 20 and margins of 4 in total, 24 still fits as a height but not as a width.
bool exceedsLimits(const TextBoxSettings& label, int maxHeight, int maxWidth) {
    return (maxHeight >= 0 && label.height > maxHeight + label.margins.vertical()) ||
           (maxWidth >= 0 && label.width >= maxWidth + label.margins.horizontal());
}

}  // namespace

// ---- Styles ----

TextBox* LayerImpl::setDataLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) {
    return labels_.data.setFont(font, fontSize, fontColor, fontAngle);
}

TextBox* LayerImpl::setAggregateLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) {
    return labels_.aggregate.setFont(font, fontSize, fontColor, fontAngle);
}

TextBox* LayerImpl::addCustomDataLabel(int dataSet, int item, const char* label, const char* font, double fontSize,
                                       int fontColor, double fontAngle) {
    // A second call for the same data set and item changes the existing entry. The map does not
    // move its entries, so the reference stays valid when more labels are added.
    LabelStyle& style = labels_.custom[{dataSet, item}];
    style.setText(label);
    // Leaves the choice to `getDataLabelStyle`, which settles an unset alignment by the chart's
    // orientation.
    style.setAlignment(LabelStyle::kUnsetAlignment);
    return style.setFont(font, fontSize, fontColor, fontAngle);
}

TextBox* LayerImpl::addCustomAggregateLabel(int item, const char* label, const char* font, double fontSize,
                                            int fontColor, double fontAngle) {
    return addCustomDataLabel(kAllDataSets, item, label, font, fontSize, fontColor, fontAngle);
}

TextBox* LayerImpl::addCustomGroupLabel(int dataGroup, int item, const char* label, const char* font, double fontSize,
                                        int fontColor, double fontAngle) {
    // Groups 0 and 1 become -2 and -3, so their keys never meet -1, the key of the aggregate
    // labels.
    return addCustomDataLabel(groupAsDataSet(dataGroup), item, label, font, fontSize, fontColor, fontAngle);
}

// The most specific style wins: a custom label for exactly this data set and item comes first,
// whether it is on or off.
LabelStyle& LayerImpl::chooseLabelStyle(int index, int item) {
    if (const auto own = labels_.custom.find({index, item}); own != labels_.custom.end()) return own->second;
    if (index < 0) {
        // A group without a label of its own takes the custom label for all data sets at this
        // item, and only then the layer's aggregate style.
        const auto common = labels_.custom.find({kAllDataSets, item});
        return common != labels_.custom.end() ? common->second : labels_.aggregate;
    }
    if (!hasDataSet(index) || !dataSet(index).labelStyle().isOn()) return labels_.data;

    LabelStyle& style = dataSet(index).labelStyle();
    // The layer's text is stored in the data set's style, so a layer format set after this no
    // longer reaches a data set that has received a text here.
    if (style.settings().text.empty()) style.setText(labels_.data.getText());
    return style;
}

// The alignment is written into the style itself, which many points may share. It follows the
// orientation at the first call and then stays, so the frame must be set before.
const TextBoxImpl* LayerImpl::getDataLabelStyle(int dataSet, int item) {
    LabelStyle& style = chooseLabelStyle(dataSet, item);
    if (style.settings().alignment == LabelStyle::kUnsetAlignment)
        style.setAlignment(frame_.swapXY ? kLeft : kBottomCenter);
    return style.isOn() ? &style : nullptr;
}

// Any custom label makes this true, even one for another data set. Without custom labels the
// choice does not depend on the item, so item 0 can stand for all.
bool LayerImpl::mayHaveDataLabels(int dataSet) {
    return !labels_.custom.empty() || chooseLabelStyle(dataSet, 0).isOn();
}

// ---- Drawing ----

const char* LayerImpl::getDefaultDataLabel() const { return combineMethod_ == kPercentage ? "{percent}%" : "{value}"; }

void LayerImpl::drawTextLabel(const DataPoint& point, const TextBoxImpl* style, Point anchor, int alignment,
                              int maxHeight, int maxWidth) {
    if (!style) return;
    // The style serves other points too, so the text, position and alignment of this one go into a
    // copy.
    TextBoxImpl label(*style);
    TextBoxSettings& settings = label.settings();
    const char* format = settings.text.empty() ? getDefaultDataLabel() : settings.text.c_str();
    settings.text = formatTemplate(format, point, KVParser::kOldDelimiters);
    // The style's own position acts as an offset from the anchor. The sum is made in 64 bits and
    // clamped, so large offsets cannot overflow.
    label.setPos(clampToInt(int64_t{settings.x} + anchor.x), clampToInt(int64_t{settings.y} + anchor.y));
    label.setAlignment(alignment);
    label.layout(drawArea_);
    // The check needs the size of the expanded text, so it follows the layout. A label that is too
    // large is left out as a whole.
    if (!exceedsLimits(settings, maxHeight, maxWidth)) label.paint(drawArea_);
}

// ---- Template fields ----

std::string LayerImpl::formatTemplate(const char* text, const DataPoint& point, int flags) {
    if (isNullOrEmpty(text)) return {};
    return formatTemplate(PreparedTemplate(text, flags), point);
}

std::string LayerImpl::formatTemplate(const PreparedTemplate& text, const DataPoint& point) {
    if (text.empty()) return {};
    // Fields go through the virtual `formatAttr`, so a layer type's own fields take part in every
    // template.
    return expandTemplate(text, *formatter_,
                          [&](KVParser& parser, std::string_view field) { formatAttr(parser, field, point); });
}

// The first resolver that knows the field ends the search, so the layer's own names take
// precedence over extra fields, and these over the chart's.
void LayerImpl::formatAttr(KVParser& parser, std::string_view field, const DataPoint& point) {
    if (formatValueField(parser, field, point) || formatNameField(parser, field, point)) return;
    // Without an item these names are not resolved here and pass on to the extra fields and the
    // chart.
    if (point.item >= 0 && (formatItemField(parser, field, point) || formatTotalField(parser, field, point))) return;
    if (extraFields_.formatAttr(parser, *formatter_, point.dataSet, point.item, field)) return;
    chart_->formatCustomAttr(parser, *formatter_, point.dataSet, point.item, field);
}

// For a negative number the mapping is undone: -3 gives group 1, and `kAllDataSets` stays as it
// is.
int LayerImpl::groupOf(const DataPoint& point) const {
    return hasDataSet(point.dataSet) ? dataSet(point.dataSet).group() : groupAsDataSet(point.dataSet);
}

bool LayerImpl::formatValueField(KVParser& parser, std::string_view field, const DataPoint& point) const {
    if (field == "value") {
        parser.replaceNumber(*formatter_, point.value);
    } else if (const int other = getAttrIndex(field, "value"); other >= 0) {
        // An index out of range gives `kNoValue`, and the field still counts as resolved.
        parser.replaceNumber(*formatter_, getDataValue(other, point.item));
    } else {
        return false;
    }
    return true;
}

/// The fields that say which data set, group and layer this is.
bool LayerImpl::formatNameField(KVParser& parser, std::string_view field, const DataPoint& point) const {
    const int group = groupOf(point);
    if (field == "dataSet" && hasDataSet(point.dataSet)) {
        parser.replaceNumber(*formatter_, point.dataSet);
    } else if (field == "dataSetName" && hasDataSet(point.dataSet)) {
        parser.replaceAttr(dataSet(point.dataSet).getDataName());
    } else if (field == "dataSetName") {
        // Reached only when the point has no valid data set: the first named one stands in, or an
        // empty text if none has a name.
        const auto named =
            std::find_if(dataSets_.begin(), dataSets_.end(), [](const auto& set) { return set->hasName(); });
        parser.replaceAttr(named != dataSets_.end() ? (*named)->getDataName() : "");
    } else if (field == "dataGroup" && hasIndex(groups_, group)) {
        parser.replaceNumber(*formatter_, group);
    } else if (field == "dataGroupName" && hasIndex(groups_, group)) {
        parser.replaceAttr(groups_[group].name);
    } else if (field == "layerId") {
        parser.replaceNumber(*formatter_, layerId_);
    } else {
        return false;
    }
    return true;
}

/// The fields of the item's place on the x axis.
bool LayerImpl::formatItemField(KVParser& parser, std::string_view field, const DataPoint& point) const {
    if (field == "x") {
        parser.replaceNumber(*formatter_, getXValue(point.item));
    } else if (field == "dataItem") {
        parser.replaceNumber(*formatter_, point.item);
    } else if (field == "xLabel" || field == "x2Label") {
        const Axis* axis = field == "xLabel" ? chart_->xAxis() : chart_->xAxis2();
        parser.replaceAttr(axis->formatLabel(parser.getFormatString(), getXValue(point.item)));
    } else {
        return false;
    }
    return true;
}

/// The fields that relate a value to those around it.
bool LayerImpl::formatTotalField(KVParser& parser, std::string_view field, const DataPoint& point) {
    const IndexRange stack = dataSetsOfGroup(groupOf(point));
    // Call this only for a valid data set. For data set 4 in a group that begins at 3, the range
    // holds 3 and 4, as its end is exclusive.
    const auto upToHere = [&] { return IndexRange{stack.begin, point.dataSet + 1}; };
    if (field == "accValue" && hasDataSet(point.dataSet)) {
        parser.replaceNumber(*formatter_, getAccValue(upToHere(), point.item));
    } else if (field == "accPercent" && hasDataSet(point.dataSet)) {
        replaceShare(parser, *formatter_, accumulatedShare(*this, stack, upToHere(), point.item));
    } else if (field == "totalValue") {
        parser.replaceNumber(*formatter_, getAccValue(stack, point.item));
    } else if (field == "percent") {
        replaceShare(parser, *formatter_, shareOfStack(*this, stack, point));
    } else if (field == "gpercent") {
        const double total = grandTotal();
        // Unlike "percent", a total of 0 is not shared out evenly here, even if all values are 0.
        replaceShare(parser, *formatter_, total != 0 ? Share(shareOf(*this, point.value, total)) : std::nullopt);
    } else {
        return false;
    }
    return true;
}

// The sum runs over all data sets and items and is kept, so that labels for many points do not
// each add up all the data again. Magnitudes are used in a percentage layer, to match `shareOf`.
double LayerImpl::grandTotal() {
    if (!grandTotal_) {
        const Reducer addValue = [](double sum, double value) { return sum + value; };
        const Reducer addMagnitude = [](double sum, double value) { return sum + std::abs(value); };
        double total = 0;
        for (const auto& set : dataSets_) {
            total =
                reduceValues(set->values().stored(), combineMethod_ == kPercentage ? addMagnitude : addValue, total);
        }
        grandTotal_ = total;
    }
    return *grandTotal_;
}

}  // namespace plotwerk

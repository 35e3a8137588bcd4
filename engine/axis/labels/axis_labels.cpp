// Filling the label map of an axis, and reading from it.
#include <algorithm>
#include <cmath>

#include "axis/axis_impl.h"
#include "base/strings.h"
#include "chart/base_chart.h"
#include "text/format/kv_parser.h"

namespace plotwerk {
namespace {

/// NaN would compare equal to every key.
template <class Map>
auto* findIn(Map& labels, double key) {
    const auto found = std::isnan(key) ? labels.end() : labels.find(key);
    return found == labels.end() ? nullptr : &found->second;
}

}  // namespace

// ---- Setting ----

AxisLabel* AxisImpl::setLabelEntry(double key, AxisLabel label) {
    // An entry with no text, value or tick would show nothing, so it clears its place instead.
    if (std::isnan(key) || (label.text.empty() && isNoValue(label.value) && label.has(AxisLabel::NoTick))) {
        removeLabel(key);
        return nullptr;
    }
    // Labels mostly come in ascending order.
    return &labels_.insert_or_assign(labels_.end(), key, std::move(label))->second;
}

void AxisImpl::removeLabel(double key) {
    if (!std::isnan(key)) labels_.erase(key);
}

// An empty text sets NoTick and there is no value, so setLabelEntry removes whatever stood at this
// place.
void AxisImpl::addLabel(double value, const char* label) {
    AxisLabel entry;
    entry.applyText(orEmpty(label));
    setLabelEntry(value, std::move(entry));
}

TextBox* AxisImpl::setLabels(StringArray labels) {
    labels = chart_->filterData(labels);
    // Labels sit at their indexes, so five of them span 0 to 4.
    if (!labels.empty()) setFixedScale(0, labels.size() - 1);
    for (int i = 0; i < labels.size(); ++i) addLabel(i, labels[i]);
    return &painter_.labelStyle;
}

TextBox* AxisImpl::setLabels2(DoubleArray labels, const char* format) {
    labels = chart_->filterData(labels);
    if (!labels.empty()) setFixedScale(0, labels.size() - 1);
    for (int i = 0; i < labels.size(); ++i) {
        if (isNoValue(labels[i])) {
            // An earlier call may have left a label here.
            removeLabel(i);
            continue;
        }
        // Never null: the index is no NaN, and forValue sets no NoTick here.
        AxisLabel& label = *setLabelEntry(i, AxisLabel::forValue(labels[i]));
        if (!isNullOrEmpty(format)) label.applyText(makeLabelText(labels[i], format));
    }
    return &painter_.labelStyle;
}

void AxisImpl::setLabelStep(int majorStep, int minorStep, int majorOffset, int minorOffset) {
    majorStep = std::max(majorStep, 1);
    if (minorOffset == kSameTickOffset) minorOffset = majorOffset;
    // With a step of 3 an offset of -1 becomes 2, which keeps the labels at positions 2, 5 and 8.
    const int64_t majorPhase = floorMod(majorOffset, majorStep);
    const int64_t minorPhase = minorOffset < 0 ? majorPhase : minorOffset;

    // Positions count the entries in key order, whatever their keys or flags.
    int64_t position = 0;
    for (auto& [key, label] : labels_) {
        if ((position - majorPhase) % majorStep != 0) {
            // A minor step of 0 or less is never divided by; it leaves the skipped labels no tick.
            const bool minor = minorStep > 0 && (position - minorPhase) % minorStep == 0;
            // The entry stays in the map, and flags are only added, so a later call with a smaller
            // step does not bring labels back.
            label.flags |= AxisLabel::HideLabel | (minor ? AxisLabel::MinorTick : AxisLabel::NoTick);
        }
        ++position;
    }
}

// ---- Reading ----

DoubleArray AxisImpl::getVisibleLabels(bool all) const {
    // The list belongs to the axis and is refilled by each call, so copy the result to keep it.
    lists_.labelValues.clear();
    for (const auto& [key, label] : labels_) {
        const bool hidden = label.has(AxisLabel::NoTick) && label.has(AxisLabel::HideLabel);
        if (all || (!hidden && isInRange(key))) lists_.labelValues.push_back(key);
    }
    return lists_.labelValues;
}

AxisLabel* AxisImpl::findLabel(double value) { return findIn(labels_, value); }
const AxisLabel* AxisImpl::getLabelText(double value) const { return findIn(labels_, value); }

const char* AxisImpl::getLabel(double value) const {
    const AxisLabel* label = getLabelText(value);
    return label ? label->text.c_str() : nullptr;
}

const char* AxisImpl::getFormattedLabel(double value, const char* format) const {
    if (const AxisLabel* label = getLabelText(value)) {
        // A label that is only a text is given as it is, whatever the format; one with a value has
        // that formatted in place of its position.
        if (isNoValue(label->value)) return label->text.c_str();
        value = label->value;
    }
    if (isNullOrEmpty(format) && lookLikeDate(value)) format = defaultDateFormat(value);
    return formatter_->format(format, value);
}

const char* AxisImpl::formatLabel(const char* format, double value) const {
    const AxisLabel* label = getLabelText(value);
    if (!label) return nullptr;
    if (isNoValue(label->value)) return label->text.c_str();
    if (isNullOrEmpty(format)) {
        // Without a format a label's own text comes before its value; with one the value is
        // formatted anew.
        if (!label->text.empty()) return label->text.c_str();
        if (lookLikeDate(label->value)) format = defaultDateFormat(nqv::round(label->value));
    }
    return formatter_->format(format, label->value);
}

const char* AxisImpl::formatCustomLabel(KVParser* parser, double value) const {
    while (const char* field = parser->getNextAttr()) {
        const std::string_view name = field;
        // `value` is the place on the scale, while `label` goes through formatLabel, which puts in
        // the label's own value or text.
        if (name == "value") {
            parser->replaceNumber(*formatter_, value);
        } else if (name == "label") {
            parser->replaceAttr(formatLabel(parser->getFormatString(), value));
        } else {
            chart_->formatCustomAttr(*parser, *formatter_, 0, roundToInt(value), name);
        }
    }
    return parser->getResult(formatter_);
}

}  // namespace plotwerk

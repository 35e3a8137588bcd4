// The label formats of an axis, and the texts that they give to its labels.
#include <algorithm>

#include "axis/axis_impl.h"
#include "base/strings.h"
#include "text/format/kv_parser.h"

namespace plotwerk {
namespace {

/// Writes a number with the formatter's context precision.
constexpr char kContextFormat[] = "@";
/// Ticks that need no more room than this have labels that stand across the axis, side by side by their height.
constexpr int kStackedLabelSpacing = 20;

// The precision lives in the shared formatter, so the old one is put back on every way out, such
// as the early return of generateLabelTexts. A copy would restore it twice.
class ContextPrecisionScope {
public:
    ContextPrecisionScope(const Formatter& formatter, int precision)
        : formatter_(formatter), previous_(formatter.setContextPrecision(precision)) {}
    ContextPrecisionScope(const ContextPrecisionScope&) = delete;
    ~ContextPrecisionScope() { formatter_.setContextPrecision(previous_); }

private:
    const Formatter& formatter_;
    int previous_;
};

// HasText marks a label that applyText has already settled, so a second pass leaves it alone.
bool awaitsText(const AxisLabel& label) {
    return !label.has(AxisLabel::HideLabel) && !label.has(AxisLabel::HasText) && !isNoValue(label.value);
}

}  // namespace

void AxisImpl::setLabelFormat(const char* format) {
    // Copied before the clear, since `format` may be the pointer that getFirstMultiFormat gave
    // out.
    MultiFormatEntry entry{orEmpty(format)};
    // Until a filter or condition is set, the latest plain format replaces the one before;
    // afterwards it joins the list.
    if (!multiFormatSet_) multiFormats_.clear();
    multiFormats_.push_back(std::move(entry));
}

void AxisImpl::setMultiFormat2(int filter, const char* format, int labelSpan, bool promoteFirst) {
    multiFormatSet_ = true;
    multiFormats_.push_back({orEmpty(format), filter, std::max(labelSpan, 1), promoteFirst});
}

void AxisImpl::setFormatCondition(const char* condition, double operand) {
    multiFormatSet_ = true;
    // isCondition goes by the operand, so an entry without one would be taken for a template.
    if (isNullOrEmpty(condition) || isNoValue(operand)) return;
    multiFormats_.push_back({.format = std::string(trimSpacesAndTabs(condition)), .operand = operand});
}

const char* AxisImpl::getFirstMultiFormat() const {
    return multiFormats_.empty() ? nullptr : multiFormats_.front().format.c_str();
}

std::string AxisImpl::makeLabelText(double value, const char* format) const {
    if (isNoValue(value)) return "";
    // applyText reads this as a minor tick without text, whereas the empty text above takes the
    // tick away.
    if (value == kMinorTickOnly) return "-";

    const std::string_view pattern = orEmpty(format);
    std::string text;
    if (pattern.empty() || pattern == "{value}") {
        text = formatter_->format(nullptr, value);
    } else if (pattern == kContextFormat) {
        text = formatter_->format(kContextFormat, value);
    } else {
        text =
            expandTemplate(format, KVParser::kOldDelimiters, *formatter_, [&](KVParser& parser, std::string_view name) {
                if (name == "value") parser.replaceNumber(*formatter_, value);
                if (name == "tickInc") parser.replaceNumber(*formatter_, scale_.tickStep);
            });
    }
    // The sign of a number must not be taken for the prefix of a minor tick.
    return text.starts_with('-') && !pattern.starts_with('-') ? '\\' + text : text;
}

void AxisImpl::generateLabelTexts() {
    // Pointers into the map stay good, since giving texts adds and removes no entry. Both lists
    // keep the same order, so one index serves for both.
    std::vector<AxisLabel*> labels;
    std::vector<double> values;
    for (auto& [key, label] : labels_) {
        if (!awaitsText(label) || !isInRange(key)) continue;
        labels.push_back(&label);
        values.push_back(label.value);
    }
    if (labels.empty()) return;

    const bool dates = std::all_of(values.begin(), values.end(), lookLikeDate);
    // Must be set before any text is made, and from all the pending ticks together, so that they
    // share their decimals.
    const ContextPrecisionScope precision(*formatter_, dates ? -1 : labelPrecision(values, isLogScale()));
    if (!multiFormats_.empty()) {
        applyLabelFormats(labels, values);
        return;
    }
    const char* format = dates ? dateLabelFormat(values, defaultTickSpacing() > kStackedLabelSpacing) : kContextFormat;
    for (AxisLabel* label : labels) label->applyText(makeLabelText(label->value, format));
}

void AxisImpl::applyLabelFormats(const std::vector<AxisLabel*>& labels, DoubleArray values) const {
    const std::vector<int> choices = selectLabelFormats(multiFormats_, values);
    for (int i = 0; i < values.size(); ++i) {
        AxisLabel& label = *labels[i];
        // A tick that no format wants vanishes, while one that is only crowded out stays as a
        // minor tick without text.
        if (choices[i] == kFormatUnselected) {
            label.applyText("~~");
        } else if (choices[i] == kFormatBlocked) {
            label.applyText("-");
        } else {
            label.applyText(makeLabelText(values[i], multiFormats_[choices[i]].format.c_str()));
            // Earlier formats win overlaps: of three, index 0 gives priority 2 and index 2 gives
            // 0.
            label.priority = countOf(multiFormats_) - 1 - choices[i];
        }
    }
}

}  // namespace plotwerk

// The scale of an angular axis and the texts of its labels.
#include "axis/labels/axis_label.h"
#include "axis/polar/angular_axis_impl.h"
#include "base/strings.h"
#include "chart/base_chart.h"
#include "text/format/kv_parser.h"

namespace plotwerk {
namespace {

constexpr char kValueTemplate[] = "{value}";
constexpr char kTemplateMarker[] = "^";
constexpr char kMinorMarker[] = "-";
constexpr char kHiddenMarker[] = "~";
constexpr char kAbsentMarker[] = "~~";

constexpr int kMaxMajorTicks = 2000;
constexpr int kMaxMinorTicks = 10000;
/// A tick this close to the next major one, as a fraction of the major step, is that one.
constexpr double kTickTolerance = 0.0001;

}  // namespace

AngularAxis* createAngularAxis(const BaseChart& chart, const Axis& radialAxis, const PolarDisc& disc) {
    return new AngularAxisImpl(chart, radialAxis, disc);
}

AngularAxisImpl::AngularAxisImpl(const BaseChart& chart, const Axis& radialAxis, const PolarDisc& disc)
    : chart_(chart), radialAxis_(radialAxis), disc_(disc), labelStyle_(chart.getRawDrawArea()) {
    labelStyle_.setFontStyle("bold");
    labelStyle_.setFontSize(10);
    // Serves as the template for labels marked `^`, which `getFormattedLabel` fills in with the
    // value.
    labelStyle_.setText(kValueTemplate);
}

TextBox* AngularAxisImpl::setLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) {
    labelStyle_.setFontColor(fontColor);
    labelStyle_.setFontStyle(font);
    labelStyle_.setFontAngle(fontAngle);
    labelStyle_.setFontSize(fontSize);
    return &labelStyle_;
}

// ---- Scale ----

void AngularAxisImpl::resetScale(double lower, double upper) {
    scale_.lower = lower;
    scale_.upper = upper;
    labels_.clear();
}

TextBox* AngularAxisImpl::setLabels(StringArray labels) {
    // The scale ends one step after the last label, as the end of the circle meets its start: four
    // labels stand at 0 to 3 on a scale of 0 to 4. An empty array leaves scale and labels as they
    // were.
    if (!labels.empty()) resetScale(0, labels.size());
    for (int i = 0; i < labels.size(); ++i) addLabel(i, labels[i]);
    return &labelStyle_;
}

TextBox* AngularAxisImpl::setLabels2(DoubleArray labels, const char* format) {
    if (isNullOrEmpty(format)) format = kValueTemplate;
    if (!labels.empty()) resetScale(0, labels.size());
    for (int i = 0; i < labels.size(); ++i) {
        // A missing value leaves an empty text, which makes no tick. A format that itself begins
        // with `-` is left unescaped, so it does ask for minor ticks.
        const std::string text = isNoValue(labels[i]) ? "" : formatValue(format, labels[i]);
        // The sign of a number must not be taken for the marker of a minor tick.
        labels_[i] = text.starts_with('-') && *format != '-' ? '\\' + text : text;
    }
    return &labelStyle_;
}

void AngularAxisImpl::setLinearScale(double lower, double upper, double majorStep, double minorStep) {
    if (!std::isfinite(lower) || !std::isfinite(upper)) return;
    scale_.lower = lower;
    scale_.upper = upper;
    // An unusable step changes the bounds but keeps the present labels at their values.
    if (!isUsableValue(majorStep)) return;

    labels_.clear();
    // The step is raised where needed to limit the count: a span of 360 allows no step under 0.18,
    // so 0.01 becomes 0.18. The sign of the step is ignored.
    const double major = std::max(scale_.span() / kMaxMajorTicks, std::abs(majorStep));
    const double minor =
        minorStep != 0 && std::isfinite(minorStep) ? std::max(scale_.span() / kMaxMinorTicks, std::abs(minorStep)) : 0;
    const double tolerance = major * kTickTolerance;
    // Stops before the upper end, which on the circle is the lower end again: 0 to 360 by 90 gives
    // 0, 90, 180 and 270. The tolerance, 0.009 here, absorbs rounding that adds up over the steps.
    for (double tick = scale_.smallest(); tick < scale_.largest() - tolerance; tick += major) {
        labels_[tick] = kTemplateMarker;
        for (int k = 1; minor != 0 && k <= kMaxMinorTicks && tick + k * minor < tick + major - tolerance; ++k) {
            labels_.emplace(tick + k * minor, kMinorMarker);
        }
        if (tick + major == tick) break;  // The step is lost in rounding.
    }
}

void AngularAxisImpl::setLinearScale2(double lower, double upper, StringArray labels) {
    if (!std::isfinite(lower) || !std::isfinite(upper)) return;
    resetScale(lower, upper);
    // Dividing by the full count keeps the last label off the upper end: four labels on 0 to 360
    // stand at 0, 90, 180 and 270.
    for (int i = 0; i < labels.size(); ++i) addLabel(lower + i * (upper - lower) / labels.size(), labels[i]);
}

// ---- Labels ----

void AngularAxisImpl::addLabel(double value, const char* label) {
    if (std::isfinite(value)) labels_[value] = orEmpty(label);
}

const char* AngularAxisImpl::getLabel(double value) const {
    const auto found = labels_.find(value);
    // A NaN is neither less nor greater than a key, so an ordered map may report some entry for
    // it; the comparison turns that away.
    return found != labels_.end() && found->first == value ? found->second.c_str() : nullptr;
}

const char* AngularAxisImpl::getFormattedLabel(double value) const {
    const std::string_view text = orEmpty(getLabel(value));
    if (text == kTemplateMarker) {
        formattedLabel_ = formatValue(labelStyle_.getText(), value);
    } else {
        AxisLabel label;
        label.applyText(text);
        formattedLabel_ = std::move(label.text);
    }
    // The text lives in a member, so the pointer holds until the next call.
    return formattedLabel_.c_str();
}

DoubleArray AngularAxisImpl::getTickValues(bool withMinor, bool withHidden) const {
    tickValues_.clear();
    for (const auto& [value, text] : labels_) {
        // `~~` also begins with the hidden marker, so it is dropped here first; otherwise
        // `withHidden` would let it through.
        if (text.empty() || text.starts_with(kAbsentMarker)) continue;
        if ((text.starts_with(kMinorMarker) && !withMinor) || (text.starts_with(kHiddenMarker) && !withHidden))
            continue;
        tickValues_.push_back(value);
    }
    return tickValues_;
}

std::string AngularAxisImpl::formatValue(const char* format, double value) const {
    const Formatter& formatter = *chart_.getFormatter();
    return expandTemplate(format, KVParser::kOldDelimiters, formatter, [&](KVParser& parser, std::string_view name) {
        if (name == "value") parser.replaceNumber(formatter, value);
    });
}

}  // namespace plotwerk

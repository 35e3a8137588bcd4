// Setting the scale of an axis, and reading it.
#include "axis/scale/axis_scale.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "axis/axis_impl.h"
#include "axis/scale/date_scale.h"
#include "axis/scale/linear_scale.h"
#include "axis/scale/log_scale.h"
#include "base/strings.h"

namespace plotwerk {
namespace {

/// A value this far beyond an end of the scale, as a fraction of its span, still lies within it.
constexpr double kRangeTolerance = 0.0001;

// A major step of 0 means that none was given, and leaves the scale automatic within its limits.
// `kNoValue` passes as a step: it fixes the scale without ticks.
bool fixesScale(double lower, double upper, double majorStep) {
    return !isNoValue(lower) && !isNoValue(upper) && majorStep != 0;
}

/// The arguments of a scale with limits and steps, with those that are NaN or infinite taken as not given: such a
/// limit becomes `kNoValue`, which leaves that end automatic, and such a step 0, as if it had been left out.
struct ScaleLimits {
    double lower;
    double upper;
    double majorStep;
    double minorStep;

    static ScaleLimits given(double lower, double upper, double majorStep, double minorStep) {
        return {finiteOrNoValue(lower), finiteOrNoValue(upper), finiteOr(majorStep, 0), finiteOr(minorStep, 0)};
    }
};

/// The number of intervals between evenly spaced labels.
int gapsBetween(StringArray labels) { return std::max(labels.size() - 1, 1); }

/// Limits to fix a scale at. A range with an end that is NaN or infinite is none, and leaves the scale as it was.
bool isRange(double lower, double upper) { return std::isfinite(lower) && std::isfinite(upper); }

}  // namespace

// At least one interval is counted, which also keeps the second division from dividing by zero.
// With 500 pixels, a major spacing of 50 and a minor one of 10 there are 10 major intervals, and
// 500 / 10 / 10 = 5 minor ones in each.
TickCounts TickDensity::countsFor(int64_t length, int defaultSpacing) const {
    const int majorCount = std::max(clampToInt(length / (major < 1 ? defaultSpacing : major)), 1);
    return {majorCount, minor > 0 ? std::max(clampToInt(length / majorCount / minor), 1) : 1};
}

void AxisScale::fix(AxisScaleType newType, ScaleRange range) {
    type = newType;
    mapping = type == kScaleLog ? ScaleMapping::makeLogarithmic(range) : ScaleMapping::makeLinear(range);
}

void AxisScale::limit(TickGeneratorType generator, double lower, double upper) {
    // `layout` fits a range only if it is not descending, so such limits are stored in ascending
    // order and the direction goes into `reversed`.
    if (!isNoValue(lower) && !isNoValue(upper) && lower > upper) {
        std::swap(lower, upper);
        reversed = !reversed;
    }
    type = kScaleAutomatic;
    requestedLower = lower;
    requestedUpper = upper;
    request.generator = generator;
    // The top extension comes first. An end with a limit gets an extension of 0, so that the fit
    // does not extend the range beyond it.
    request.params.update({isNoValue(upper) ? kNoValue : 0, isNoValue(lower) ? kNoValue : 0, kNoValue});
}

// ---- Settings of the automatic scale ----

void AxisImpl::setAutoScale(double topExtension, double bottomExtension, double zeroAffinity) {
    scale_.request.params.update(
        {finiteOrNoValue(topExtension), finiteOrNoValue(bottomExtension), finiteOrNoValue(zeroAffinity)});
    // Makes the next `layout` fit the scale again, even if it had been fixed. Limits requested
    // earlier are left in place.
    scale_.type = kScaleAutomatic;
}

// An argument that is NaN or infinite leaves its default alone. Linear and logarithmic fits fall
// back on these values; a date fit falls back on zeros.
void AxisImpl::setDefaultAutoScale(double topExtension, double bottomExtension, double zeroAffinity) {
    AutoScaleParams& defaults = scale_.request.defaults;
    setIfFinite(defaults.topExtension, topExtension);
    setIfFinite(defaults.bottomExtension, bottomExtension);
    setIfFinite(defaults.zeroAffinity, zeroAffinity);
}

void AxisImpl::setRounding(bool roundMin, bool roundMax) {
    scale_.request.roundMin = roundMin ? kSwitchOn : kSwitchOff;
    scale_.request.roundMax = roundMax ? kSwitchOn : kSwitchOff;
}

void AxisImpl::setTickDensity(int majorSpacing, int minorSpacing) { scale_.tickDensity = {majorSpacing, minorSpacing}; }

void AxisImpl::setMinTickInc(double step) { setIfFinite(scale_.request.minTickInc, step); }

void AxisImpl::chooseGenerator(TickGeneratorType generator, const char* format) {
    // The type stays as it is: an automatic scale uses the generator at its next fit, a fixed one
    // keeps its mapping.
    scale_.request.generator = generator;
    if (!isNullOrEmpty(format)) setLabelFormat(format);
}

void AxisImpl::setLinearScale3(const char* format) { chooseGenerator(kLinearTicks, format); }

void AxisImpl::setLogScale3(const char* format) { chooseGenerator(kLogTicks, format); }

void AxisImpl::setDateScale3(const char* format) { chooseGenerator(kDateTicks, format); }

void AxisImpl::setLogScale(bool logarithmic) { scale_.request.generator = logarithmic ? kLogTicks : kLinearTicks; }

// ---- Scales with limits and steps ----

void AxisImpl::setFixedScale(double lower, double upper) {
    if (isRange(lower, upper)) scale_.fix(kScaleFixed, {lower, upper});
}

void AxisImpl::setLinearScale(double lowerLimit, double upperLimit, double majorTickStep, double minorTickStep) {
    const auto [lower, upper, majorStep, minorStep] =
        ScaleLimits::given(lowerLimit, upperLimit, majorTickStep, minorTickStep);
    // 0 to 100 with a step of 20 fixes the scale; without the step the same limits merely guide an
    // automatic one, which takes its steps from the axis length.
    if (!fixesScale(lower, upper, majorStep)) {
        scale_.limit(kLinearTicks, lower, upper);
        // The end that faces zero must not be pulled away from its limit.
        const bool pinned = isNoValue(lower) ? upper <= 0 : lower >= 0 || !isNoValue(upper);
        // A lower limit of 5 could be drawn to 0. With a free upper end, a lower limit of -5 needs
        // no such care, since the affinity can then move the upper end alone.
        if (pinned) scale_.request.params.zeroAffinity = 0;
        return;
    }
    scale_.fix(kScaleLinear, {lower, upper});
    if (isNoValue(majorStep)) return;
    const auto ticks = fixedLinearTicks(scale_.mapping.range(), {majorStep, minorStep}, scale_.request.roundsLower());
    if (ticks) publishTicks(ticks->major, ticks->minor);
}

void AxisImpl::setLogScale(double lowerLimit, double upperLimit, double majorTickStep, double minorTickStep) {
    const auto [lower, upper, majorStep, minorStep] =
        ScaleLimits::given(lowerLimit, upperLimit, majorTickStep, minorTickStep);
    if (!fixesScale(lower, upper, majorStep)) {
        scale_.limit(kLogTicks, lower, upper);
        scale_.request.params.zeroAffinity = 0;
        return;
    }
    // Limits of 0 or of opposite signs have no logarithmic scale; the old one stays untouched.
    if (!fitsLogScale({lower, upper})) return;
    scale_.fix(kScaleLog, {lower, upper});
    if (isNoValue(majorStep)) return;
    // The steps are factors here: from 1 to 1000 a major step of 10 gives 1, 10, 100 and 1000.
    const auto ticks = fixedLogTicks({lower, upper}, {majorStep, minorStep}, scale_.request.roundsLower());
    if (ticks) publishTicks(ticks->major, ticks->minor);
}

void AxisImpl::setDateScale(double lowerLimit, double upperLimit, double majorTickStep, double minorTickStep) {
    const auto [lower, upper, majorStep, minorStep] =
        ScaleLimits::given(lowerLimit, upperLimit, majorTickStep, minorTickStep);
    if (!fixesScale(lower, upper, majorStep)) {
        scale_.limit(kDateTicks, lower, upper);
        return;
    }
    scale_.fix(kScaleDate, {lower, upper});
    if (isNoValue(majorStep)) return;
    const auto ticks = fixedDateTicks(scale_.mapping.range(), {majorStep, minorStep}, scale_.request.roundsLower());
    if (ticks) publishTicks(ticks->major, ticks->minor);
}

// ---- Scales with evenly spaced labels ----

void AxisImpl::setLinearScale2(double lower, double upper, StringArray labels) {
    if (!isRange(lower, upper)) return;
    scale_.fix(kScaleLinear, {lower, upper});
    const ScaleRange range = scale_.mapping.range();
    labels_.clear();
    // The first label sits at the lower end and the last of several at the upper: three labels
    // over 0 to 10 stand at 0, 5 and 10, and a single one at 0.
    for (int i = 0; i < labels.size(); ++i) addLabel(range.lower + i * range.span() / gapsBetween(labels), labels[i]);
}

void AxisImpl::setLogScale2(double lower, double upper, StringArray labels) {
    if (!isRange(lower, upper) || !fitsLogScale({lower, upper})) return;
    scale_.fix(kScaleLog, {lower, upper});
    labels_.clear();
    for (int i = 0; i < labels.size(); ++i) {
        // Equal ratios rather than equal distances: three labels from 1 to 100 stand at 1, 10 and
        // 100. The quotient is positive for two negative limits as well.
        addLabel(lower * std::exp(i * std::log(upper / lower) / gapsBetween(labels)), labels[i]);
    }
}

void AxisImpl::setDateScale2(double lower, double upper, StringArray labels) {
    // Checked here as well, because `setLinearScale2` returns silently and the type would then
    // change without its range.
    if (!isRange(lower, upper)) return;
    setLinearScale2(lower, upper, labels);
    scale_.type = kScaleDate;
}

// ---- Reading the scale ----

int AxisImpl::getEffectiveScaleType() const {
    if (link_) return link_.ask<int>(kScaleLinear, [](Axis& other) { return other.getEffectiveScaleType(); });
    if (!scale_.isAutomatic()) return scale_.type;
    return scaleTypeOf(scale_.request.generator);
}

// Minimum and maximum mean the start and the end of the axis: a reversed scale over 0 to 10 has
// the minimum 10 and the maximum 0.
double AxisImpl::getMinValue() const {
    if (link_) return link_.ask(0.0, [&](Axis& other) { return link_.fromTarget(other.getMinValue()); });
    return scale_.reversed ? scale_.mapping.upper : scale_.mapping.lower;
}

double AxisImpl::getMaxValue() const {
    if (link_) return link_.ask(0.0, [&](Axis& other) { return link_.fromTarget(other.getMaxValue()); });
    return scale_.reversed ? scale_.mapping.lower : scale_.mapping.upper;
}

double AxisImpl::toScaleValue(double value) const {
    if (link_) return link_.ask(0.0, [&](Axis& other) { return other.toScaleValue(link_.toTarget(value)); });
    return scale_.mapping.toFraction(value);
}

double AxisImpl::fromScaleValue(double fraction) const {
    if (link_) return link_.ask(0.0, [&](Axis& other) { return link_.fromTarget(other.fromScaleValue(fraction)); });
    return scale_.mapping.fromFraction(fraction);
}

double AxisImpl::getValue(double coor) const {
    if (link_ && !scale_.customMapping) {
        return link_.ask(0.0, [&](Axis& other) { return link_.fromTarget(other.getValue(coor)); });
    }
    double fraction = (coor - nearMargin_) / static_cast<double>(scaleLength());
    if (indent_ == kSwitchOn) {
        const double span = std::abs(getMaxValue() - getMinValue());
        // An indented axis keeps half a unit free at both ends. Over 0 to 4 it has five slots, and
        // the middle of the first, fraction 0.1, becomes (0.1 * 5 - 0.5) / 4 = 0.
        fraction = (fraction * (span + 1) - 0.5) / span;
    }
    return fromScaleValue(scale_.reversed ? 1 - fraction : fraction);
}

bool AxisImpl::isInRange(double value) const {
    // A reversed axis has its greater value as the minimum, hence the sorting. The list form of
    // `std::minmax` returns copies; the one with two arguments would return references to
    // temporaries.
    const auto [smaller, greater] = std::minmax({getMinValue(), getMaxValue()});
    const double indent = indent_ == kSwitchOn ? 0.5 : 0;
    const ScaleRange range = {smaller - indent, greater + indent};
    const double tolerance = range.span() * kRangeTolerance;
    return value >= range.lower - tolerance && value <= range.upper + tolerance;
}

// Has an answer just for an indented axis whose ticks are shifted by half a unit; `kNoValue`
// otherwise.
double AxisImpl::getTickStartValue() const {
    if (indent_ != kSwitchOn) return kNoValue;
    const double offset = getTickOffset();
    if (offset == 0.5) return std::min(getMinValue(), getMaxValue());
    if (offset == -0.5) return std::max(getMinValue(), getMaxValue());
    return kNoValue;
}

}  // namespace plotwerk

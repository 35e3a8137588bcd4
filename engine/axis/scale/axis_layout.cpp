// Computing the scale and the ticks of an axis, from its data or from the axis that it follows.
#include <algorithm>
#include <cmath>
#include <utility>

#include "axis/axis_impl.h"
#include "chart/base_chart.h"
#include "draw/line_obj.h"
#include "text/format/date_format.h"

namespace plotwerk {
namespace {

TickGeneratorType generatorFor(ScaleRange range) {
    return lookLikeDate(range.lower) && lookLikeDate(range.upper) ? kDateTicks : kLinearTicks;
}

/// Whether a free-standing axis in this direction is within 60 degrees of upright.
bool isSteep(double angle) { return angle >= 300 || angle <= 60 || (angle >= 120 && angle <= 240); }

}  // namespace

// Text that runs along the axis takes up its whole length there, so such labels get 50 pixels;
// text across the axis takes up little more than its height, and 20 will do.
int AxisImpl::defaultTickSpacing() const {
    constexpr int kEndToEnd = 50;
    constexpr int kSideBySide = 20;
    // Text turned by 180 degrees lies in the same direction, so the sign and half turns drop out:
    // -90 and 270 both become 90.
    const double textAngle = std::fmod(std::abs(painter_.labelStyle.getTextAngle()), 180);
    const bool vertical = painter_.isFreeStanding() ? isSteep(painter_.angle) : painter_.isVertical();
    const bool textAlongAxis = vertical ? textAngle >= 75.1 && textAngle <= 104.9 : textAngle < 15 || textAngle > 165;
    return textAlongAxis ? kEndToEnd : kSideBySide;
}

// Makes the ticks for the whole length first. When that stopped short on a packable axis that
// reaches far beyond the chart, it starts again with the counts for the larger side of the chart.
TickedRange AxisImpl::ticksAlongAxis(const ScaleRequest& request, ScaleRange range) const {
    const int64_t length = scaleLength();
    TickedRange ticked = computeTicks(request, range, tickCounts(length));
    if (!ticked.ticks.stoppedShort || !chart_ || !packable_) return ticked;
    const int64_t page = std::max({chart_->getWidth(), chart_->getHeight(), 0});
    if (length <= page + 2 * int64_t{kOffSurfaceReach}) return ticked;
    return computeTicks(request, range, tickCounts(page));
}

void AxisImpl::publishTicks(DoubleArray majorTicks, DoubleArray minorTicks) {
    scale_.tickStep = majorTicks.size() >= 2 ? std::abs(majorTicks[1] - majorTicks[0]) : 0;
    for (const double tick : majorTicks) publishTick(tick, AxisLabel::HasPriority);
    for (const double tick : minorTicks) {
        publishTick(tick, AxisLabel::HasPriority | AxisLabel::HideLabel | AxisLabel::MinorTick);
    }
}

void AxisImpl::publishTick(double value, uint32_t flags) {
    if (isNoValue(value)) {
        removeLabel(value);
    } else {
        setLabelEntry(value, AxisLabel::forValue(value, flags));
    }
}

// A requested limit replaces its end of the data range by itself: data from 3 to 9 with a lower
// limit of 0 is fitted as 0 to 9. The fit leaves a type that is no longer automatic, so a second
// call keeps the scale and just generates the label texts again.
void AxisImpl::layout(double lower, double upper) {
    if (!isNoValue(scale_.requestedLower)) lower = scale_.requestedLower;
    if (!isNoValue(scale_.requestedUpper)) upper = scale_.requestedUpper;
    if (scale_.isAutomatic() && isUsableValue(lower) && isUsableValue(upper) && lower <= upper)
        fitScale({lower, upper});
    generateLabelTexts();
}

void AxisImpl::fitScale(ScaleRange data) {
    ScaleRequest& request = scale_.request;
    if (request.generator == kNoTickGenerator) request.generator = generatorFor(data);
    const auto [range, ticks] = ticksAlongAxis(request, data);
    scale_.fix(scaleTypeOf(request.generator), range);
    publishTicks(ticks.major, ticks.minor);
}

void AxisImpl::computeScale() {
    // The flag is set before the call to the target, which ends the recursion when axes follow
    // each other in a circle. The target has to be computed first, because its ticks and labels
    // are read below.
    if (std::exchange(scale_.computed, true) || !link_) return;
    link_.target()->computeScale();

    if (scale_.type == kScaleCopied) {
        copyLinkedLabels();
        return;
    }
    if (scale_.request.roundsLower()) {
        followLinkedTicks();
    } else {
        computeOwnTicks();
    }
    generateLabelTexts();
}

void AxisImpl::copyLinkedLabels() {
    const Axis& other = *link_.target();
    for (const double value : other.getVisibleLabels(true)) labels_.try_emplace(value, *other.getLabelText(value));
}

void AxisImpl::followLinkedTicks() {
    const Axis& other = *link_.target();
    for (const double tick : other.getTicks()) {
        // The tick moves over in this axis's units, with the flags that make it minor or hide its
        // label, but without its text, which `computeScale` has generated anew afterwards.
        const double value = link_.fromTarget(tick);
        const AxisLabel& label = *other.getLabelText(tick);
        if (label.has(AxisLabel::HasPriority) && !findLabel(value))
            publishTick(value, label.flags & ~AxisLabel::HasText);
    }
}

// Both ends come through the link, in this axis's units. The target determines them, so the
// request allows neither extension nor rounding, and just the ticks of the result are used.
void AxisImpl::computeOwnTicks() {
    const ScaleRange range = {getMinValue(), getMaxValue()};
    const ScaleRequest exactly = {
        .generator = link_.target()->getScaleType() == kScaleLog ? kLogTicks : generatorFor(range),
        .params = {0, 0, 0},
        .roundMax = kSwitchOff,
        .roundMin = kSwitchOff,
    };
    const Ticks ticks = ticksAlongAxis(exactly, range).ticks;
    publishTicks(ticks.major, ticks.minor);
}

}  // namespace plotwerk

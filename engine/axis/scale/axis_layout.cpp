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

int AxisImpl::defaultTickSpacing() const {
    constexpr int kEndToEnd = 50;
    constexpr int kSideBySide = 20;
    const double textAngle = std::fmod(std::abs(painter_.labelStyle.getTextAngle()), 180);
    const bool vertical = painter_.isFreeStanding() ? isSteep(painter_.angle) : painter_.isVertical();
    const bool textAlongAxis = vertical ? textAngle >= 75.1 && textAngle <= 104.9 : textAngle < 15 || textAngle > 165;
    return textAlongAxis ? kEndToEnd : kSideBySide;
}

/// A packable axis that runs far past all that can ever show on the page is usually packed onto the page once it has
/// been scaled. Its ticks are counted as for an axis as long as the page, so that their number, and the work that each
/// of them costs, follows the page rather than the length asked for. An axis that keeps its length, such as one in a
/// 3-D box, a colour scale or a polar radius, shows its ticks at the spacing of that length wherever it crosses the
/// page, so it counts them for that length; the tick walk bounds their number.
int64_t AxisImpl::tickedLength() const {
    const int64_t length = scaleLength();
    if (!chart_ || !packable_) return length;
    const int64_t page = std::max({chart_->getWidth(), chart_->getHeight(), 0});
    return length > page + 2 * int64_t{kOffSurfaceReach} ? page : length;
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
    const auto [range, ticks] = computeTicks(request, data, tickCounts());
    scale_.fix(scaleTypeOf(request.generator), range);
    publishTicks(ticks.major, ticks.minor);
}

void AxisImpl::computeScale() {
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
        const double value = link_.fromTarget(tick);
        const AxisLabel& label = *other.getLabelText(tick);
        if (label.has(AxisLabel::HasPriority) && !findLabel(value))
            publishTick(value, label.flags & ~AxisLabel::HasText);
    }
}

void AxisImpl::computeOwnTicks() {
    const ScaleRange range = {getMinValue(), getMaxValue()};
    const ScaleRequest exactly = {
        .generator = link_.target()->getScaleType() == kScaleLog ? kLogTicks : generatorFor(range),
        .params = {0, 0, 0},
        .roundMax = kSwitchOff,
        .roundMin = kSwitchOff,
    };
    const Ticks ticks = computeTicks(exactly, range, tickCounts()).ticks;
    publishTicks(ticks.major, ticks.minor);
}

}  // namespace plotwerk

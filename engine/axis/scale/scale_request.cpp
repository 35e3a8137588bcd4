/*
 * Turns a data range into scale ends and ticks by handing it to the automatic scaler that the
 * request's generator selects. The scalers get ascending data, so a descending range is swapped on
 * the way in and its ends are swapped back afterwards. Logarithmic data is first brought to one
 * side of zero and, if negative, mirrored for the scaler.
 */
#include "axis/scale/scale_request.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "axis/scale/date_scale.h"
#include "axis/scale/linear_scale.h"
#include "axis/scale/log_scale.h"

namespace plotwerk {
namespace {

using AutoScale = TickedRange (*)(const ScaleRequest&, ScaleRange ascending, TickCounts);

TickedRange scaleEitherWay(AutoScale autoScale, const ScaleRequest& request, ScaleRange data, TickCounts counts) {
    const bool descending = data.lower > data.upper;
    if (descending) std::swap(data.lower, data.upper);

    TickedRange result = autoScale(request, data, counts);
    // Near the limits of the doubles there is no room to extend or round.
    if (!isUsableValue(result.range.lower) || !isUsableValue(result.range.upper)) {
        // The data is in ascending order here, so the swap below is right for this fallback too.
        // The ticks are not reversed with the ends.
        result = {data, {{data.lower, data.upper}, {}}};
    }

    if (descending) std::swap(result.range.lower, result.range.upper);
    return result;
}

/// Of two ends of different signs, the one of smaller magnitude joins the other on its side of zero.
ScaleRange onOneSideOfZero(ScaleRange range) {
    // Zero counts as positive: 0 to 100 stays as it is, while -5 to 100 becomes 0.01 to 100.
    if ((range.lower < 0) == (range.upper < 0)) return range;
    if (std::abs(range.lower) > std::abs(range.upper)) return {range.lower, range.lower / kLogFallbackRatio};
    return {range.upper / kLogFallbackRatio, range.upper};
}

TickedRange computeLogTicks(const ScaleRequest& request, ScaleRange data, TickCounts counts) {
    data = onOneSideOfZero(data);
    if (data.lower >= 0 && data.upper >= 0) return scaleEitherWay(autoLogScale, request, data, counts);

    // Mirroring also reverses the direction: -100 to -1 goes in as 100 to 1, and negating the
    // result makes it ascend again.
    TickedRange result = scaleEitherWay(autoLogScale, request, {-data.lower, -data.upper}, counts);
    result.range = {-result.range.lower, -result.range.upper};
    result.ticks.transform([](double tick) { return -tick; });
    return result;
}

}  // namespace

AutoScaleParams AutoScaleParams::orElse(const AutoScaleParams& fallback) const {
    const auto pick = [](double own, double other) { return isNoValue(own) ? other : own; };
    return {pick(topExtension, fallback.topExtension), pick(bottomExtension, fallback.bottomExtension),
            pick(zeroAffinity, fallback.zeroAffinity)};
}

void AutoScaleParams::update(const AutoScaleParams& changes) {
    if (!isNoValue(changes.zeroAffinity)) zeroAffinity = std::clamp(changes.zeroAffinity, 0.0, 1.0);

    // This comes after the change to zeroAffinity, which the copy picks up through orElse and
    // would otherwise undo.
    const AutoScaleParams updated =
        AutoScaleParams{std::max(changes.topExtension, 0.0), std::max(changes.bottomExtension, 0.0), kNoValue}.orElse(
            *this);
    const AutoScaleParams inForce = updated.orElse({0, 0, 0});
    // Both extensions are taken or neither: with 0.6 in force at the bottom, a new top of 0.5 is
    // dropped.
    if (inForce.topExtension + inForce.bottomExtension < 1) *this = updated;
}

TickSteps ScaleRequest::respectMinTickInc(TickSteps steps, double (*roundUpStep)(double)) const {
    if (minTickInc > steps.major) {
        const double step = roundUpStep(minTickInc);
        return {step, step};
    }
    if (!(minTickInc > steps.minor)) return steps;

    // The exact minimum is preferred to a rounded one: a major step of 10 with a minimum of 2.5
    // gets minor steps of 2.5.
    for (const double minor : {minTickInc, roundUpStep(minTickInc)}) {
        if (nqv::isDivisible(steps.major, minor, 0.0001)) return {steps.major, minor};
    }
    // A minor step equal to the major one yields no minor ticks.
    return {steps.major, steps.major};
}

TickedRange computeTicks(const ScaleRequest& request, ScaleRange data, TickCounts counts) {
    counts = {std::max(counts.major, 1), std::max(counts.minor, 1)};
    switch (request.generator) {
        case kLogTicks: return computeLogTicks(request, data, counts);
        case kDateTicks:
            return scaleEitherWay(autoDateScale, request, {std::max(data.lower, 0.0), std::max(data.upper, 0.0)},
                                  counts);
        default: return scaleEitherWay(autoLinearScale, request, data, counts);
    }
}

}  // namespace plotwerk

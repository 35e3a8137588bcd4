#include "axis/scale/date_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "axis/scale/time_step.h"
#include "base/numeric.h"

namespace plotwerk {
namespace {

/// The start of the second, minute, hour, day, month or year in which a time lies; `unit` is that period's step.
double startOf(int unit, int64_t time) {
    if (unit < kMonthStep) return static_cast<double>(time - time % unit);
    const nqv::DateTime date(time);
    const int month = unit == kYearStep ? 1 : date.getMonth();
    return static_cast<double>(nqv::DateTime(date.getYear(), month, 1, 0, 0, 0).getTime());
}

ScaleRange minutesAround(double time) {
    const double lower = time - kSecondsPerMinute;
    return lower < 0 ? ScaleRange{0, 2 * kSecondsPerMinute} : ScaleRange{lower, time + kSecondsPerMinute};
}

/// The bottom extension is a share of the range that the top extension has already widened.
ScaleRange extended(ScaleRange range, const AutoScaleParams& params) {
    if (!params.extends()) return range;
    range.upper += range.span() * params.topExtension / params.dataShare();
    range.lower = std::max(range.lower - range.span() * params.bottomExtension / params.dataShare(), 0.0);
    return range;
}

/// Prefers whole days, months and years to their halves and thirds once the range holds a few of them.
double tidied(double step, double span) {
    if (step == 12 * kSecondsPerHour && span >= 2 * kSecondsPerDay) return kSecondsPerDay;
    if ((step == 10 * kSecondsPerDay || step == 15 * kSecondsPerDay) && span >= 3 * kMonthStep) return kMonthStep;
    if (step == 6 * kMonthStep && span >= 3 * kYearStep) return kYearStep;
    return step;
}

TickSteps chooseSteps(const ScaleRequest& request, double span, TickCounts counts) {
    TickSteps steps = timeSteps(span / counts.major, counts.minor);
    steps.major = tidied(steps.major, span);
    steps = request.respectMinTickInc(steps, timeStep);
    return {std::max(steps.major, kTimeResolution), std::max(steps.minor, kTimeResolution)};
}

/// Where the major ticks are counted from, and by how much that point may shift without leaving a round time.
struct Anchor {
    double time;
    double unit;
};

Anchor chooseAnchor(ScaleRange range, double step) {
    const int64_t time = truncToInt64(nqv::round(range.lower));
    const auto atStartOf = [&](int unit) { return Anchor{startOf(unit, time), static_cast<double>(unit)}; };
    // A long range keeps its ticks in phase with the larger period: quarters begin in January.
    const auto atStartOfEither = [&](int unit, int period) {
        const bool isShort = range.span() < 3 * step || range.span() < period;
        return isShort ? atStartOf(unit) : Anchor{startOf(period, time), step};
    };

    if (step >= kYearStep) return atStartOf(kYearStep);
    if (step >= kMonthStep) return atStartOfEither(kMonthStep, kYearStep);
    if (step >= kSecondsPerDay) return atStartOf(kSecondsPerDay);
    if (step >= kSecondsPerHour) return atStartOfEither(kSecondsPerHour, kSecondsPerDay);
    if (step >= kSecondsPerMinute) return atStartOfEither(kSecondsPerMinute, kSecondsPerHour);
    return {step > 1 ? startOf(kSecondsPerMinute, time) : std::floor(range.lower), step};
}

double lastTickAtOrBelow(double limit, double tick, double step) {
    for (int i = 0; i < kMaxTimeSteps; ++i) {
        const double next = addTimeStep(tick, step);
        if (!(next > tick && next <= limit)) break;
        tick = next;
    }
    return tick;
}

/// `limit` itself when stepping does not get there.
double firstTickAtOrAbove(double limit, double tick, double step) {
    for (int i = 0; i < kMaxTimeSteps && tick < limit; ++i) {
        const double next = addTimeStep(tick, step);
        if (!(next > tick)) break;
        tick = next;
    }
    return std::max(tick, limit);
}

/// Shifts the anchor back by units, so that the first tick within the range comes as soon after `lower` as it can.
double shiftedToward(double lower, Anchor anchor, double step) {
    for (int i = 0; i < kMaxTimeSteps; ++i) {
        const double earlier = addTimeStep(anchor.time, -anchor.unit);
        if (!(earlier < anchor.time && addTimeStep(earlier, step) >= lower)) break;
        anchor.time = earlier;
    }
    return anchor.time;
}

/// Unless told otherwise, a date scale ends exactly at its data, and rounds only an end that it has extended.
bool roundsEnd(AutoSwitch rounding, double extension) {
    return rounding == kSwitchOn || (rounding == kSwitchAuto && extension != 0);
}

double calendarReference(double lower, double step) {
    const int64_t length = truncToInt64(std::abs(step));
    const int64_t time = truncToInt64(lower);
    if (length == 0) return lower;
    if (length % kMonthStep == 0) return startOf(length % kYearStep == 0 ? kYearStep : kMonthStep, time);
    return startOf(static_cast<int>(std::min<int64_t>(length, kSecondsPerDay)), time);
}

}  // namespace

TickedRange autoDateScale(const ScaleRequest& request, ScaleRange data, TickCounts counts) {
    if (data.lower == data.upper) data = minutesAround(data.lower);
    const AutoScaleParams params = request.params.orElse({0, 0, 0});
    ScaleRange range = extended(data, params);

    const TickSteps steps = chooseSteps(request, range.span(), counts);
    Anchor anchor = chooseAnchor(range, steps.major);
    anchor.time = lastTickAtOrBelow(range.lower, anchor.time, steps.major);

    if (roundsEnd(request.roundMin, params.bottomExtension)) range.lower = anchor.time;
    if (range.lower != anchor.time && steps.major > anchor.unit) {
        anchor.time = shiftedToward(range.lower, anchor, steps.major);
    }
    if (roundsEnd(request.roundMax, params.topExtension)) {
        range.upper = firstTickAtOrAbove(range.upper, anchor.time, steps.major);
    }
    return {range, generateTicksOrEnds(TimeTickGenerator(), range, anchor.time, steps)};
}

std::optional<Ticks> fixedDateTicks(ScaleRange range, TickSteps steps, bool startAtLower) {
    const double reference = startAtLower ? range.lower : calendarReference(range.lower, steps.major);
    return generateTicks(TimeTickGenerator(), range, reference, steps);
}

}  // namespace plotwerk

/*
 * Chooses time steps and walks along them. Wanted lengths from 15 seconds to ten years are looked
 * up in a table; shorter and longer ones go to the linear scale's rounding, the longer ones
 * counted in years. Steps shorter than 29 days are plain additions, while longer ones go through
 * the calendar and vary in real length. That is why the search for a first tick can jump over
 * plain steps but must take calendar steps singly.
 */
#include "axis/scale/time_step.h"

#include <algorithm>
#include <cmath>

#include "axis/scale/linear_scale.h"
#include "base/numeric.h"

namespace plotwerk {
namespace {

constexpr int kMinute = kSecondsPerMinute;
constexpr int kHour = kSecondsPerHour;
constexpr int kDay = kSecondsPerDay;
constexpr int kMonth = kMonthStep;
constexpr int kYear = kYearStep;

struct CustomaryStep {
    int major;
    int minors[3];  ///< Ascending; unused places are 0.
};

// Major steps must ascend, since the search takes the first that is long enough. Each minor step
// divides its major one, with a month counted as 30 days.
constexpr CustomaryStep kCustomarySteps[] = {
    {15, {1, 5}},
    {20, {1, 5, 10}},
    {30, {5, 10, 15}},
    {kMinute, {10, 15, 30}},
    {2 * kMinute, {20, 30, kMinute}},
    {5 * kMinute, {kMinute, 150}},
    {10 * kMinute, {kMinute, 2 * kMinute, 5 * kMinute}},
    {20 * kMinute, {2 * kMinute, 5 * kMinute, 10 * kMinute}},
    {30 * kMinute, {5 * kMinute, 10 * kMinute, 15 * kMinute}},
    {kHour, {5 * kMinute, 15 * kMinute, 30 * kMinute}},
    {2 * kHour, {15 * kMinute, 30 * kMinute, kHour}},
    {3 * kHour, {15 * kMinute, 30 * kMinute, kHour}},
    {6 * kHour, {kHour, 2 * kHour, 3 * kHour}},
    {12 * kHour, {2 * kHour, 3 * kHour, 6 * kHour}},
    {kDay, {3 * kHour, 6 * kHour, 12 * kHour}},
    {2 * kDay, {6 * kHour, 12 * kHour, kDay}},
    {3 * kDay, {6 * kHour, 12 * kHour, kDay}},
    {4 * kDay, {12 * kHour, kDay, 2 * kDay}},
    {5 * kDay, {6 * kHour, 12 * kHour, kDay}},
    {10 * kDay, {kDay, 2 * kDay, 5 * kDay}},
    {15 * kDay, {kDay, 3 * kDay, 5 * kDay}},
    {kMonth, {5 * kDay, 10 * kDay, 15 * kDay}},
    {2 * kMonth, {10 * kDay, 15 * kDay, kMonth}},
    {3 * kMonth, {10 * kDay, 15 * kDay, kMonth}},
    {6 * kMonth, {kMonth, 2 * kMonth, 3 * kMonth}},
    {kYear, {2 * kMonth, 3 * kMonth, 6 * kMonth}},
    {2 * kYear, {6 * kMonth, kYear}},
    {3 * kYear, {kYear}},
    {4 * kYear, {kYear, 2 * kYear}},
    {5 * kYear, {kYear}},
    {10 * kYear, {kYear, 2 * kYear, 5 * kYear}},
};

bool isCalendarStep(double step) { return std::abs(step) >= 29 * kDay; }

// Keeps repeated additions from piling up binary rounding errors.
double roundToResolution(double time) {
    constexpr double kPartsPerSecond = 10000;
    return nqv::round(time * kPartsPerSecond) / kPartsPerSecond;
}

/// Takes, in one go, all but the last few of the plain steps back from `time` to `lower`.
double skipBackToward(double lower, double time, double step) {
    // For a lower end of 95, a reference of 1000 and a step of 15, this gives 985; 58 strides then
    // lead to 115, and the caller walks on to 85.
    time = addTimeStep(time, -step);  // From here on the time is rounded, so all steps are equally long.
    const double stride = -roundToResolution(-step);
    const double skipped = std::floor((time - lower) / stride) - 1;
    // A step that rounds to zero gives no usable stride, so nothing is skipped.
    return stride > 0 && skipped > 0 ? roundToResolution(time - skipped * stride) : time;
}

}  // namespace

double addTimeStep(double time, double step) {
    if (!isCalendarStep(step)) return roundToResolution(time + step);
    // The calendar works in whole seconds, so a fraction in the time is rounded away.
    nqv::DateTime date(truncToInt64(nqv::round(time)));
    addCalendarStep(date, step);
    return static_cast<double>(date.getTime());
}

double timeStep(double wanted) { return timeSteps(wanted, 1).major; }

TickSteps timeSteps(double wanted, int minorCount) {
    if (wanted < kCustomarySteps[0].major) return niceSteps(wanted, minorCount);
    for (const CustomaryStep& step : kCustomarySteps) {
        if (step.major >= wanted) {
            // For 50 seconds and 5 intervals the major step is 60 and the minor one 15, the first
            // above 10. Unused zeros cannot match a positive quotient; without a match the major
            // step is repeated, which means no minor ticks.
            const int* minor = std::ranges::find_if(step.minors, [&](int each) { return each > wanted / minorCount; });
            return {static_cast<double>(step.major),
                    static_cast<double>(minor != std::end(step.minors) ? *minor : step.major)};
        }
    }
    const TickSteps years = niceSteps(wanted / kDay / 360, minorCount);
    return {years.major * kYear, years.minor * kYear};
}

double TimeTickGenerator::getFirstTick(double lower, double reference, double step) const {
    double tick = reference > lower && !isCalendarStep(step) ? skipBackToward(lower, reference, step) : reference;
    for (int i = 0; i < kMaxTimeSteps && tick > lower; ++i) {
        const double earlier = addTimeStep(tick, -step);
        // A step too small to change the rounded time would otherwise repeat until the limit.
        if (!(earlier < tick)) break;
        tick = earlier;
    }
    return tick;
}

}  // namespace plotwerk

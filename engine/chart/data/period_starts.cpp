/*
 * Thins a series of times to period starts by giving each time a period number and comparing it
 * with that of the time before. Only neighbours are compared, so the times should be in order.
 */
#include "chart/data/period_starts.h"

#include <optional>

#include "base/date_time.h"
#include "base/numeric.h"
#include "chart/data/minor_tick.h"

namespace plotwerk {
namespace {

/// A number that two times share if they lie in the same period.
int64_t periodKey(double wholeSeconds, TimePeriod period) {
    const int64_t time = truncToInt64(wholeSeconds);
    switch (period) {
        case TimePeriod::kSecond: return time;
        case TimePeriod::kMinute: return time / kSecondsPerMinute;
        case TimePeriod::kHour: return time / kSecondsPerHour;
        case TimePeriod::kDay: return time / kSecondsPerDay;
        // Day 6 is the first to give 1 and day 13 the first to give 2, so these are the Sundays.
        case TimePeriod::kWeek: return (time / kSecondsPerDay + 1) / 7;
        case TimePeriod::kMonth:
        case TimePeriod::kYear: break;
    }
    const nqv::DateTime date(time);
    return period == TimePeriod::kYear ? date.getYear() : int64_t{date.getYear()} * 12 + date.getMonth();
}

}  // namespace

void selectPeriodStarts(std::span<double> times, TimePeriod period, int step, double initialMargin) {
    std::optional<int64_t> previousKey;
    // Starts full, so the first period start is kept. With step 3, the next two become minor ticks
    // and the third is kept.
    int64_t startsSinceKept = step;
    for (double& time : times) {
        if (isNoValue(time) || time == kMinorTickOnly) continue;
        const int64_t key = periodKey(nqv::round(time), period);
        // With a margin of 34200 seconds, a first time at 09:30 is compared with 23:59:59 of the
        // day before and counts as a start.
        if (!previousKey) previousKey = periodKey(nqv::round(time - initialMargin) - 1, period);

        if (key == *previousKey) {
            time = kNoValue;
        } else if (++startsSinceKept >= step) {
            startsSinceKept = 0;
        } else {
            time = kMinorTickOnly;
        }
        previousKey = key;
    }
}

}  // namespace plotwerk

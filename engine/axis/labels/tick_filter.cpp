// Which ticks a label format is for.
#include <algorithm>

#include "axis/axis.h"
#include "axis/labels/label_formats.h"
#include "base/date_time.h"
#include "chart/chart.h"
#include "chart/data/period_starts.h"

namespace plotwerk {
namespace {

/// A filter for the starts of periods.
struct PeriodFilter {
    FilterTag tag;
    TimePeriod period;
    int seconds;  ///< What the margin is a fraction of.
    /// A step that divides the next larger period counts from the start of that one, not from the first tick: every
    /// third month is January, April, July and October. These describe the larger period, where there is one.
    int periodsPerCycle = 0;
    int (nqv::DateTime::*field)() const = nullptr;
    int firstOfCycle = 0;
};

constexpr PeriodFilter kPeriodFilters[] = {
    {kStartOfSecondFilter, TimePeriod::kSecond, 1, 60, &nqv::DateTime::getSecond},
    {kStartOfMinuteFilter, TimePeriod::kMinute, kSecondsPerMinute, 60, &nqv::DateTime::getMinute},
    {kStartOfHourFilter, TimePeriod::kHour, kSecondsPerHour, 24, &nqv::DateTime::getHour},
    {kStartOfDayFilter, TimePeriod::kDay, kSecondsPerDay},
    {kStartOfWeekFilter, TimePeriod::kWeek, 7 * kSecondsPerDay},
    {kStartOfMonthFilter, TimePeriod::kMonth, 31 * kSecondsPerDay, 12, &nqv::DateTime::getMonth, 1},
    {kStartOfYearFilter, TimePeriod::kYear, 366 * kSecondsPerDay},
};

std::vector<int> periodStarts(const PeriodFilter& filter, int step, double marginFraction, DoubleArray ticks) {
    const bool cyclic = step > 1 && filter.field && filter.periodsPerCycle % step == 0;
    const double margin =
        filter.period == TimePeriod::kSecond ? marginFraction : nqv::round(marginFraction * filter.seconds);
    std::vector<double> times = ticks.toVector();
    selectPeriodStarts(times, filter.period, cyclic ? 1 : step, margin);

    std::vector<int> positions;
    for (int i = 0; i < ticks.size(); ++i) {
        if (isNoValue(times[i]) || times[i] == kMinorTickOnly) continue;
        if (cyclic && ((nqv::DateTime(truncToInt64(times[i])).*filter.field)() - filter.firstOfCycle) % step != 0)
            continue;
        positions.push_back(i);
    }
    return positions;
}

std::vector<int> regularPositions(int first, int step, int end) {
    std::vector<int> positions;
    for (int64_t position = first; position < end; position += step) positions.push_back(static_cast<int>(position));
    return positions;
}

}  // namespace

std::vector<int> filterTicks(int filter, DoubleArray ticks) {
    const int tag = filterTagOf(filter);
    const int step = filterStepOf(filter);
    const double marginFraction = static_cast<double>(filterMarginOf(filter)) / kFilterMarginScale;
    for (const PeriodFilter& periodFilter : kPeriodFilters) {
        if (periodFilter.tag == tag) return periodStarts(periodFilter, step, marginFraction, ticks);
    }
    switch (tag) {
        case kRegularSpacingFilter: return regularPositions(filterMarginOf(filter), std::max(step, 1), ticks.size());
        case kSelectItemFilter: return hasIndex(ticks, step) ? std::vector{step} : std::vector<int>();
        case kNonePassFilter: return {};
        default: return regularPositions(0, 1, ticks.size());
    }
}

bool isFinalFilter(int filter) {
    const int tag = filterTagOf(filter);
    return tag < kStartOfHourFilter || tag > kStartOfSecondFilter;
}

}  // namespace plotwerk

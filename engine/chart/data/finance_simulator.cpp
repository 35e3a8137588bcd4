/*
 * Builds a made-up price history in two steps: first the row times from a start, an end and a
 * resolution, then a table of random prices and volumes with one row for each time. The size of
 * the resolution picks monthly, weekly or trading-hours rows, and all three kinds go through one
 * loop that steps forward until the end or the row limit. The finished object keeps times and
 * table together, and its getters hand out their columns.
 */
#include "chart/data/finance_simulator.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "base/calendar_step.h"
#include "base/numeric.h"
#include "base/ownership.h"
#include "chart/data/ran_table.h"

namespace plotwerk {
namespace {

constexpr int kOpeningTime = 9 * kSecondsPerHour + 30 * kSecondsPerMinute;
constexpr int kClosingTime = 16 * kSecondsPerHour;

/// Ends the history of a far-off end time before it exhausts a 32-bit address space.
constexpr size_t kMaxRows = size_t{1} << 24;

/// Keeps times where the calendar can still count their years.
int64_t toWholeSeconds(double time) { return truncToInt64(std::clamp(time, -1e16, 1e16)); }

int64_t startOfDay(int64_t time) { return time - floorMod(time, kSecondsPerDay); }

// Months past December are left for DateTime to carry into the next year, as when three are added
// to a November.
int64_t monthsAfterStartOfMonth(int64_t time, int months) {
    const nqv::DateTime date(time);
    return nqv::DateTime(date.getYear(), date.getMonth() + months, 1, 0, 0, 0).getTime();
}

/// The first trading time from `time` on; but a time of day that falls on a weekend is kept for the Monday.
int64_t toTradingTime(int64_t time) {
    const int64_t day = startOfDay(time);
    if (time < day + kOpeningTime) time = day + kOpeningTime;
    if (time > day + kClosingTime) time = day + kSecondsPerDay + kOpeningTime;

    // Comes after the closing test because that can itself lead into a weekend: Friday 17:00 has
    // become Saturday 09:30 by now, and two more days make it Monday 09:30.
    const int weekDay = nqv::DateTime::getWeekDay(time);
    return time + (weekDay == kSaturday ? 2 : weekDay == kSunday ? 1 : 0) * kSecondsPerDay;
}

// `next` must return a later time than it gets, or the loop repeats one row up to the limit. A row
// exactly at `last` is included.
template <class Next>
std::vector<double> collectTimes(int64_t first, int64_t last, Next next) {
    std::vector<double> times;
    for (int64_t time = first; time <= last && times.size() < kMaxRows; time = next(time)) {
        times.push_back(static_cast<double>(time));
    }
    return times;
}

std::vector<double> monthlyTimes(int64_t start, int64_t end, int months) {
    // A start on the 1st yields the midnight of that day, even when the start is later in the day;
    // 15 March yields 1 April.
    const int64_t first = monthsAfterStartOfMonth(start, nqv::DateTime(start).getDay() == 1 ? 0 : 1);
    return collectTimes(first, end, [&](int64_t time) { return monthsAfterStartOfMonth(time, months); });
}

std::vector<double> weeklyTimes(int64_t start, int64_t end, int weeks) {
    // floorMod keeps the shift between 0 and 6 days forward: a Monday stays, a Wednesday moves on
    // by 5 days.
    const int64_t first = startOfDay(start) + floorMod(kMonday - nqv::DateTime::getWeekDay(start), 7) * kSecondsPerDay;
    return collectTimes(first, end, [&](int64_t time) { return time + weeks * kSecondsPerWeek; });
}

std::vector<double> tradingTimes(int64_t start, int64_t end, int step) {
    return collectTimes(toTradingTime(start), end, [&](int64_t time) { return toTradingTime(time + step); });
}

std::vector<double> timeStamps(int64_t start, int64_t end, int resolution) {
    // Each test has only a lower bound, so the coarsest must come first.
    if (resolution >= kMonthStep) return monthlyTimes(start, end, resolution / kMonthStep);
    if (resolution >= kSecondsPerWeek) return weeklyTimes(start, end, resolution / kSecondsPerWeek);
    // Starting from midnight puts these rows at 09:30 and keeps the first day even if the start is
    // after closing. Whole-day steps hold them there: 100000 seconds are cut to 86400.
    if (resolution >= kSecondsPerDay)
        return tradingTimes(startOfDay(start), end, resolution - resolution % kSecondsPerDay);
    if (resolution >= 1) return tradingTimes(start, end, resolution);
    return {};
}

/// Bytes count as signed whatever the platform's `char` is.
int seedOfText(std::string_view text) {
    auto hash = static_cast<int64_t>(text.size());
    for (const char byte : text) {
        // The left shift is done unsigned, where overflow simply drops the high bits. For "A" the
        // hash starts at the length 1, and 32 ^ 0 ^ 65 gives 97.
        hash = static_cast<int64_t>(static_cast<uint64_t>(hash) << 5) ^ (hash >> 27) ^ static_cast<signed char>(byte);
    }
    return static_cast<int>(hash);
}

class FinanceSimulatorImpl final : public FinanceSimulator {
public:
    FinanceSimulatorImpl(int seed, std::vector<double> times)
        : times_(std::move(times)), table_(RanTable::create(seed, kColumnCount, countOf(times_))) {
        // Prices take four columns from kHigh on. They are drawn before the volumes from the
        // table's one random source, so another order would change the data that a seed gives.
        table_->setHLOCCols(kHigh, 1000, -20, 20, 0, 1e308);
        table_->setCol(kVolume, 500'000, 2'500'000);
    }

    DoubleArray getTimeStamps() const override { return times_; }
    DoubleArray getHighData() const override { return table_->getCol(kHigh); }
    DoubleArray getLowData() const override { return table_->getCol(kLow); }
    DoubleArray getOpenData() const override { return table_->getCol(kOpen); }
    DoubleArray getCloseData() const override { return table_->getCol(kClose); }
    DoubleArray getVolData() const override { return table_->getCol(kVolume); }

private:
    enum Column { kHigh, kLow, kOpen, kClose, kVolume, kColumnCount };

    // Must stay declared before `table_`, whose initializer counts these times.
    std::vector<double> times_;
    Owned<RanTable> table_;
};

}  // namespace

FinanceSimulator* FinanceSimulator::create(int seed, double startTime, double endTime, int resolution) {
    return new FinanceSimulatorImpl(seed, timeStamps(toWholeSeconds(startTime), toWholeSeconds(endTime), resolution));
}

FinanceSimulator* FinanceSimulator::create(const char* seed, double startTime, double endTime, int resolution) {
    return create(seed ? seedOfText(seed) : 0, startTime, endTime, resolution);
}

}  // namespace plotwerk

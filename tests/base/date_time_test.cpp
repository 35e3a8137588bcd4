/*
 * Checks a date type that counts seconds from 1 January of year 1. One test compares it with
 * std::chrono over about 3500 years; the others use hand-picked dates to pin how months carry into
 * years and how add and sub step through the calendar.
 */
#include "base/date_time.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>

namespace plotwerk::nqv {
namespace {

using Fields = std::array<int, 6>;

Fields fieldsOf(const DateTime& t) {
    return {t.getYear(), t.getMonth(), t.getDay(), t.getHour(), t.getMinute(), t.getSecond()};
}

TEST(DateTime, AgreesWithTheStandardCalendar) {
    using namespace std::chrono;
    const sys_days epoch = year(1) / January / 1;
    // The step is about 115.7 days and no whole number of days, so the time of day shifts too. The
    // negative start reaches some 630 years before the epoch.
    for (int64_t time = -20'000'000'000; time < 90'000'000'000; time += 9'999'991) {
        // A plain duration_cast would round negative times towards zero, into the following day.
        const sys_days day = floor<days>(epoch + seconds(time));
        const year_month_day expected(day);
        const DateTime actual(time);
        ASSERT_EQ(year(actual.getYear()) / actual.getMonth() / actual.getDay(), expected) << time;
        ASSERT_EQ(weekday(actual.getWeekDay()), weekday(day)) << time;
        ASSERT_EQ(actual.getTime(), time);
    }
    EXPECT_EQ(DateTime::getYMD(DateTime(2015, 12, 31, 12, 0, 0).getTime()), 20151231);
}

TEST(DateTime, CarriesAMonthOutOfRangeIntoTheYear) {
    EXPECT_EQ(DateTime(2024, 13, 1, 0, 0, 0).getTime(), DateTime(2025, 1, 1, 0, 0, 0).getTime());
    EXPECT_EQ(DateTime(2024, 0, 1, 0, 0, 0).getTime(), DateTime(2023, 12, 1, 0, 0, 0).getTime());
}

TEST(DateTime, StepsByCalendarUnits) {
    const struct {
        Fields start;
        void (DateTime::*step)(int, int, int, int, int, int);
        Fields by, end;
    } cases[] = {
        {{1900, 2, 28}, &DateTime::add, {0, 0, 1}, {1900, 3, 1}},
        {{2015, 5, 10}, &DateTime::add, {0, 13}, {2016, 6, 10}},
        {{2015, 1, 31}, &DateTime::add, {0, 1}, {2015, 3, 3}},
        {{2015, 1, 10}, &DateTime::add, {0, -2}, {2014, 11, 10}},
        {{2015, 12, 31, 23, 30}, &DateTime::add, {0, 0, 0, 0, 0, 3600}, {2016, 1, 1, 0, 30}},
        {{2016, 3, 1}, &DateTime::sub, {0, 0, 0, 0, 0, 1}, {2016, 2, 29, 23, 59, 59}},
        {{2016, 1, 15}, &DateTime::sub, {1, 13}, {2013, 12, 15}},
        {{2015, 3, 31}, &DateTime::sub, {0, 1}, {2015, 2, 31}},
    };
    for (const auto& [start, step, by, end] : cases) {
        // Fields left out of the table are zero. Adding a month to 31 January passes through 31
        // February and lands on 3 March, while sub keeps the fields 31 February.
        auto time = std::make_from_tuple<DateTime>(start);
        (time.*step)(by[0], by[1], by[2], by[3], by[4], by[5]);
        EXPECT_EQ(fieldsOf(time), end);
    }
}

}  // namespace
}  // namespace plotwerk::nqv

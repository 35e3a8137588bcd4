#include "base/date_time.h"

#include "base/numeric.h"

namespace plotwerk::nqv {
namespace {

constexpr int kMonthsPerYear = 12;
constexpr double kMeanDaysPerYear = 365.2425;

bool isLeapYear(int64_t year) { return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0); }

int64_t daysBeforeYear(int64_t year) {
    const int64_t past = year - 1;
    return 365 * past + floorDiv(past, 4) - floorDiv(past, 100) + floorDiv(past, 400);
}

/// Days from 0001-01-01 to the first of a month, which may lie outside 1 to 12.
int64_t daysBefore(int64_t year, int64_t month) {
    constexpr int kDaysBeforeMonth[kMonthsPerYear] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    year += floorDiv(month - 1, kMonthsPerYear);
    const int64_t monthsPast = floorMod(month - 1, kMonthsPerYear);
    return daysBeforeYear(year) + kDaysBeforeMonth[monthsPast] + (monthsPast >= 2 && isLeapYear(year));
}

struct Date {
    int64_t year;
    int month;
    int day;
};

Date dateOf(int64_t days) {
    // The estimate is at most a year off.
    int64_t year = truncToInt64(static_cast<double>(days) / kMeanDaysPerYear) + 1;
    while (daysBeforeYear(year) > days) --year;
    while (daysBeforeYear(year + 1) <= days) ++year;

    int month = kMonthsPerYear;
    while (daysBefore(year, month) > days) --month;
    return {year, month, static_cast<int>(days - daysBefore(year, month)) + 1};
}

/// Adds to a clock field and returns what overflows into the next larger unit.
int64_t addCarrying(int& field, int64_t amount, int limit) {
    const int64_t sum = field + amount;
    field = clampToInt(sum >= limit ? sum % limit : sum);
    return sum >= limit ? sum / limit : 0;
}

/// Subtracts from a clock field and returns what it had to borrow from the next larger unit.
int64_t subtractBorrowing(int& field, int64_t amount, int limit) {
    const int64_t difference = field - amount;
    field = clampToInt(difference < 0 ? floorMod(difference, limit) : difference);
    return difference < 0 ? -floorDiv(difference, limit) : 0;
}

}  // namespace

DateTime::DateTime(int64_t time) {
    const Date date = dateOf(floorDiv(time, kSecondsPerDay));
    const int clock = static_cast<int>(floorMod(time, kSecondsPerDay));
    year_ = clampToInt(date.year);
    month_ = date.month;
    day_ = date.day;
    hour_ = clock / kSecondsPerHour;
    minute_ = clock % kSecondsPerHour / kSecondsPerMinute;
    second_ = clock % kSecondsPerMinute;
}

int64_t DateTime::getTime() const {
    return (daysBefore(year_, month_) + day_ - 1) * kSecondsPerDay + int64_t{hour_} * kSecondsPerHour +
           int64_t{minute_} * kSecondsPerMinute + second_;
}

int DateTime::getWeekDay(int64_t time) {
    constexpr int kFirstWeekDay = 1;  // The calendar begins on a Monday.
    return static_cast<int>(floorMod(floorDiv(time, kSecondsPerDay) + kFirstWeekDay, 7));
}

int DateTime::getYMD(int64_t time) {
    const Date date = dateOf(floorDiv(time, kSecondsPerDay));
    return clampToInt(date.year * 10000 + date.month * 100 + date.day);
}

void DateTime::add(int years, int months, int days, int hours, int minutes, int seconds) {
    setMonth(int64_t{year_} + years, int64_t{month_} + months);
    int64_t carry = addCarrying(second_, seconds, 60);
    carry = addCarrying(minute_, minutes + carry, 60);
    carry = addCarrying(hour_, hours + carry, 24);

    const int64_t day = carry + day_ + days;
    if (day > 0) {
        setDay(day);
    } else {
        day_ = clampToInt(day);
    }
}

void DateTime::sub(int years, int months, int days, int hours, int minutes, int seconds) {
    int64_t borrow = subtractBorrowing(second_, seconds, 60);
    borrow = subtractBorrowing(minute_, minutes + borrow, 60);
    borrow = subtractBorrowing(hour_, hours + borrow, 24);

    const int64_t day = day_ - borrow - days;
    if (day > 0) {
        day_ = clampToInt(day);
    } else {
        setDay(day);
    }
    setMonth(int64_t{year_} - years, int64_t{month_} - months);
}

/// Moves to a month that may lie outside 1 to 12, leaving the day as it is.
void DateTime::setMonth(int64_t year, int64_t month) {
    year_ = clampToInt(year + floorDiv(month - 1, kMonthsPerYear));
    month_ = static_cast<int>(floorMod(month - 1, kMonthsPerYear)) + 1;
}

/// Moves to a day counted from the start of the current month, which may lie in another month.
void DateTime::setDay(int64_t day) {
    const Date date = dateOf(daysBefore(year_, month_) + day - 1);
    setMonth(date.year, date.month);
    day_ = date.day;
}

}  // namespace plotwerk::nqv

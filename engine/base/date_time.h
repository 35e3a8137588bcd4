#pragma once

#include <cstdint>

namespace plotwerk {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;

namespace nqv {

/// A moment of the proleptic Gregorian calendar, without time zones or leap seconds. As a number, a time is the
/// count of seconds since 0001-01-01 00:00:00.
class DateTime {
public:
    /// Stores the fields as given. One beyond its range counts on into the next: month 13 is next January.
    DateTime(int year, int month, int day, int hour, int minute, int second)
        : year_(year), month_(month), day_(day), hour_(hour), minute_(minute), second_(second) {}
    /// Splits a time, negative ones too. A year that does not fit an `int` saturates.
    explicit DateTime(int64_t time);

    int getYear() const { return year_; }
    int getMonth() const { return month_; }  ///< 1 to 12.
    int getDay() const { return day_; }
    int getHour() const { return hour_; }
    int getMinute() const { return minute_; }
    int getSecond() const { return second_; }

    int64_t getTime() const;

    /// 0 is Sunday, 6 Saturday.
    static int getWeekDay(int64_t time);
    int getWeekDay() const { return getWeekDay(getTime()); }

    /// The date as the decimal digits yyyymmdd.
    static int getYMD(int64_t time);

    /// Steps forward, carrying upward only. 31 January plus a month is 3 March, or 2 March in a leap year.
    void add(int years, int months, int days, int hours, int minutes, int seconds);
    /// Steps back, borrowing as needed. The day is not cut to the month: 31 March minus a month is 31 February.
    void sub(int years, int months, int days, int hours, int minutes, int seconds);

private:
    void setMonth(int64_t year, int64_t month);
    void setDay(int64_t day);

    int year_;
    int month_;
    int day_;
    int hour_;
    int minute_;
    int second_;
};

}  // namespace nqv
}  // namespace plotwerk

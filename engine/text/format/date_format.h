#pragma once

#include <array>
#include <string>
#include <string_view>

namespace plotwerk {

using AmPmNames = std::array<std::string, 2>;
using WeekDayNames = std::array<std::string, 7>;  ///< Sunday first.
using MonthNames = std::array<std::string, 12>;

struct DateNames {
    const AmPmNames& amPm;
    const WeekDayNames& weekDays;
    const MonthNames& months;
};

/// Writes a chart time (seconds since 0001-01-01) by a format made of these tokens:
///
///     y yy yyy yyyy   year                d dd   day of month    w   weekday name
///     m mm            month number        h hh   hour            a   am or pm; selects the 12-hour clock
///     mmm             month name          n nn   minute          f ff fff   fraction of a second
///     M MM MMM        its first letters   s ss   second
///
/// Other characters, characters in quotes and the one after a backslash stand for themselves. The text is at most 254
/// bytes long, and empty for a value that is no time: no-value, not finite, or in a year beyond 32 bits.
std::string dateToText(std::string_view format, double time, const DateNames& names);

/// True for chart times from 1800 to 2200, which labels without a format show as dates.
bool lookLikeDate(double value);

/// The format for a date that was given none: the time of day appears unless it is midnight.
const char* defaultDateFormat(double time);

}  // namespace plotwerk

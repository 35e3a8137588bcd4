// Steps through the calendar are given in seconds, with 30 days standing for a month and 360 for a year.
#pragma once

#include "base/date_time.h"

namespace plotwerk {

inline constexpr int kSecondsPerWeek = 7 * kSecondsPerDay;
inline constexpr int kMonthStep = 30 * kSecondsPerDay;  ///< One calendar month, whatever its length.
inline constexpr int kYearStep = 12 * kMonthStep;       ///< One calendar year.

/// As `nqv::DateTime::getWeekDay` counts.
enum WeekDay : int { kSunday, kMonday, kTuesday, kWednesday, kThursday, kFriday, kSaturday };

/// Moves a date by the years, months, days and time of day that make up a step. The step is rounded to whole seconds,
/// and may be negative.
void addCalendarStep(nqv::DateTime& date, double step);

}  // namespace plotwerk

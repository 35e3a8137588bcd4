#pragma once

#include <span>

namespace plotwerk {

/// Weeks begin on Sunday.
enum class TimePeriod { kSecond, kMinute, kHour, kDay, kWeek, kMonth, kYear };

/// Of a series of chart times keeps the first in every `step`th period. The first times of the other periods become
/// `kMinorTickOnly` and the rest `kNoValue`; entries that are one of these already are passed over. The very first time
/// counts as the start of its period only if that began at most `initialMargin` seconds earlier.
void selectPeriodStarts(std::span<double> times, TimePeriod period, int step, double initialMargin);

}  // namespace plotwerk

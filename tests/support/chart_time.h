#pragma once

#include "base/date_time.h"

namespace plotwerk::test {

/// The chart time of a date and time of day, as charts take it: seconds, in a double.
inline double timeOf(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return static_cast<double>(nqv::DateTime(year, month, day, hour, minute, second).getTime());
}

}  // namespace plotwerk::test

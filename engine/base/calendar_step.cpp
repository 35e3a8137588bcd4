/*
 * Splits the step's magnitude into calendar units and moves the date by all of them in one call,
 * with the sign choosing between add and sub.
 */
#include "base/calendar_step.h"

#include <cmath>
#include <cstdint>

#include "base/numeric.h"

namespace plotwerk {

void addCalendarStep(nqv::DateTime& date, double step) {
    const double seconds = nqv::round(step);
    const int64_t length = truncToInt64(std::abs(seconds));
    // 400 days become 1 year, 1 month and 10 days.
    const auto count = [&](int unit, int perNextUnit) { return static_cast<int>(length / unit % perNextUnit); };

    const auto move = seconds < 0 ? &nqv::DateTime::sub : &nqv::DateTime::add;
    (date.*move)(clampToInt(length / kYearStep), count(kMonthStep, 12), count(kSecondsPerDay, 30),
                 count(kSecondsPerHour, 24), count(kSecondsPerMinute, 60), count(1, 60));
}

}  // namespace plotwerk

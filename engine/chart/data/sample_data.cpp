/*
 * Fills the caller's spans with uniform and Gaussian values, random walks, smooth fields, share
 * prices and dates. All but the dates draw from the `RandomSource` passed in, so each call leaves
 * it further on for the next. Walks and prices go through `drawWithinLimits`, which takes one to
 * ten draws for a value, so a changed limit can shift all the values after it.
 */
#include "chart/data/sample_data.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/array_view.h"
#include "base/calendar_step.h"
#include "base/numeric.h"

namespace plotwerk {
namespace {

/// Draws until `candidate` of the draw lies within the limits of the walk; the tenth is forced into them.
template <class Candidate>
double drawWithinLimits(RandomSource& random, const RandomWalk& walk, Candidate candidate) {
    constexpr int kAttempts = 10;
    double value = 0;
    for (int i = 0; i < kAttempts; ++i) {
        value = candidate(random.nextUniform());
        if (value >= walk.lowerLimit && value <= walk.upperLimit) break;
    }
    // Changes only a tenth value that still lies outside: with limits of 0 and 100, 150 becomes
    // 100.
    return std::min(std::max(value, walk.lowerLimit), walk.upperLimit);
}

// From 50 with deltas of -5 and 5, a draw of 0.75 leads to 50 - 5 + 0.75 * 10 = 52.5.
double stepFrom(double value, RandomSource& random, const RandomWalk& walk) {
    return drawWithinLimits(random, walk,
                            [&](double u) { return value + walk.minDelta + u * (walk.maxDelta - walk.minDelta); });
}

// Fewer decimals for higher prices: 123.456 has 10 parts to the unit and becomes 123.5, while
// 250.4 becomes 250.
double roundPrice(double price) {
    if (price < 2) return price;
    const double parts = price >= 200 ? 1 : price >= 20 ? 10 : 100;
    return nqv::round(price * parts) / parts;
}

/// Two independent values of the standard normal distribution, by Marsaglia's polar method: (x, y) times `factor`.
struct NormalPair {
    double x;
    double y;
    double factor;
};

NormalPair drawNormalPair(RandomSource& random) {
    for (;;) {
        const double x = 2 * random.nextUniform() - 1;
        const double y = 2 * random.nextUniform() - 1;
        const double s = x * x + y * y;
        // Points outside the unit circle are drawn again, and so is the centre, where the
        // logarithm and the division by `s` would fail.
        if (s > 0 && s <= 1) return {x, y, std::sqrt(-2 * std::log(s) / s)};
    }
}

/// `least` and `greatest` are the extremes of `values`.
void stretchTo(std::span<double> values, double least, double greatest, double minValue, double maxValue) {
    // A single value or a flat field has no range to divide by, so it gets the middle of the
    // target range.
    if (least == greatest) {
        std::ranges::fill(values, (minValue + maxValue) * 0.5);
        return;
    }
    for (double& value : values) value = minValue + (value - least) / (greatest - least) * (maxValue - minValue);
}

bool isWeekend(const nqv::DateTime& date) { return date.getWeekDay() == kSaturday || date.getWeekDay() == kSunday; }

/// Repeats the step until the weekend is over. A step that cannot leave it gives way to steps of one day.
void skipWeekend(nqv::DateTime& date, double step) {
    // Whole weeks lead from a Saturday to another Saturday without end. A step of 0 also counts
    // here, as its remainder is 0.
    const bool keepsWeekDay = std::abs(step) < kMonthStep && std::fmod(step, kSecondsPerWeek) == 0;
    // A weekend has 172800 seconds, so even a step of one second gets across it within this many
    // repeats.
    const int maxRepeats = keepsWeekDay ? 0 : 2 * kSecondsPerDay;
    for (int i = 0; i < maxRepeats && isWeekend(date); ++i) addCalendarStep(date, step);
    while (isWeekend(date)) addCalendarStep(date, step < 0 ? -kSecondsPerDay : kSecondsPerDay);
}

}  // namespace

void fillUniform(std::span<double> values, RandomSource& random, double minValue, double maxValue) {
    for (double& value : values) value = minValue + random.nextUniform() * (maxValue - minValue);
}

void fillGaussian(std::span<double> values, RandomSource& random, double mean, double stdDev) {
    // Each pair fills two places. With an odd length the last pair's second value is dropped: 5
    // values take 3 pairs.
    for (size_t i = 0; i < values.size(); i += 2) {
        const NormalPair pair = drawNormalPair(random);
        const double factor = stdDev * pair.factor;
        values[i] = mean + pair.x * factor;
        if (i + 1 < values.size()) values[i + 1] = mean + pair.y * factor;
    }
}

void fillRandomWalk(std::span<double> values, RandomSource& random, const RandomWalk& walk) {
    double next = walk.start;
    // The step is drawn before `next` is replaced, so the first value is the start itself, even
    // outside the limits. The step drawn after the last value is not stored, but its draws still
    // count.
    for (double& value : values) value = std::exchange(next, stepFrom(next, random, walk));
}

void fillSmoothField(std::span<double> values, RandomSource& random, int rowLength, double minValue, double maxValue) {
    if (values.empty()) return;
    fillUniform(values, random, -1, 1);
    // The extremes are followed as the field is summed, which spares the rescaling a pass of its own.
    double least = values[0];
    double greatest = values[0];
    // Each value adds its own noise to neighbours already summed, so the order matters. In rows of
    // 3, index 2 adds index 1, index 3 adds index 0, and index 4 adds the mean of 3 and 1.
    // `rowLength` must be above 0.
    for (int i = 1; i < countOf(values); ++i) {
        if (i < rowLength) {
            values[i] += values[i - 1];
        } else if (i % rowLength == 0) {
            values[i] += values[i - rowLength];
        } else {
            values[i] += (values[i - 1] + values[i - rowLength]) * 0.5;
        }
        least = std::min(least, values[i]);
        greatest = std::max(greatest, values[i]);
    }
    stretchTo(values, least, greatest, minValue, maxValue);
}

void fillPrices(const PriceColumns& columns, RandomSource& random, const RandomWalk& walk) {
    const auto drawPrice = [&](auto candidate) { return roundPrice(drawWithinLimits(random, walk, candidate)); };
    double nextOpen = walk.start;
    for (size_t row = 0; row < columns.open.size(); ++row) {
        const double open = columns.open[row] = nextOpen;
        const double close = columns.close[row] = roundPrice(stepFrom(open, random, walk));
        // The next row opens one step away from this close, not at it. It is drawn before this
        // row's high and low, an order that the data depends on.
        nextOpen = roundPrice(stepFrom(close, random, walk));
        columns.high[row] = drawPrice([&](double u) { return std::max(open, close) + u * walk.maxDelta; });
        // Mirrors the high: a draw of 0 gives the full `minDelta`, and 1 gives none of it.
        columns.low[row] = drawPrice([&](double u) { return std::min(open, close) + (1 - u) * walk.minDelta; });
    }
}

void fillDates(std::span<double> times, double start, double step, bool weekDayOnly) {
    // Steps of fixed length are plain additions, which keep fractions of a second.
    if (step < kMonthStep && !weekDayOnly) {
        for (double& time : times) time = std::exchange(start, start + step);
        return;
    }
    // `date` is made from whole seconds, so start and step are both rounded on this path.
    step = nqv::round(step);
    nqv::DateTime date(truncToInt64(nqv::round(start)));
    for (double& time : times) {
        time = static_cast<double>(date.getTime());
        addCalendarStep(date, step);
        if (weekDayOnly) skipWeekend(date, step);
    }
}

}  // namespace plotwerk

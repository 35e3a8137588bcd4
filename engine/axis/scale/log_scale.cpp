// Everything in the anonymous namespace that is not said to be a value is a decimal logarithm.
#include "axis/scale/log_scale.h"

#include <algorithm>
#include <cmath>

#include "axis/scale/linear_scale.h"
#include "base/numeric.h"

namespace plotwerk {
namespace {

constexpr double kLog2 = 0.3010299956639812;
constexpr double kLog5 = 0.6989700043360189;

/// How far off a rung a logarithm may be and still count as on it.
constexpr double kRungTolerance = 1e-6;

/// A range of fewer decades than this has too few rungs, and gets linear ticks.
constexpr double kMinDecades = 0.8;

double powerOfTen(double logarithm) { return std::pow(10, logarithm); }

// From 2, at 0.301, the first test fails thanks to the margin and the second gives 5, at 0.699;
// from 5 it is on to the next decade.
double nextOnLadder125(double x) {
    constexpr double kMargin = 1e-4;  // Moves a tick that lies on a rung on to the next one.
    const double decade = std::floor(x);
    if (x - decade < kLog2 - kMargin) return decade + kLog2;
    if (x - decade < kLog5 - kMargin) return decade + kLog5;
    return std::ceil(x);
}

double nextOnDigitLadder(double x) {
    const double decade = std::floor(x);
    // The nearest digit plus one: 0.301 is 2, so 3 comes next, and after 9 the next decade.
    const double digit = nqv::round(powerOfTen(x - decade)) + 1;
    return digit <= 9 ? decade + std::log10(digit) : std::ceil(x);
}

// 35 is 3.5 * 10 and goes down to 30. The tolerance lets a digit that came out a trifle too low
// keep its place.
double roundDownLog(double x) {
    const double decade = std::floor(x);
    return decade + std::log10(std::trunc(powerOfTen(x - decade + kRungTolerance)));
}

double roundDownToLadder125(double x) {
    const double decade = std::floor(x);
    // The rung 1.0 comes first to catch a logarithm just short of the next decade, which counts as
    // being on it. 35 goes down to 20.
    for (const double rung : {1.0, kLog5, kLog2}) {
        if (x - decade > rung - kRungTolerance) return decade + rung;
    }
    return decade;
}

double roundUpToLadder125(double x) {
    const double decade = std::floor(x);
    for (const double rung : {0.0, kLog2, kLog5}) {
        if (x - decade <= rung + kRungTolerance) return decade + rung;
    }
    return decade + 1;
}

/// The minor step under a major step of whole decades.
double minorStepOfDecades(double step, double decadesPerInterval, int minorCount) {
    // With one decade per major step, room for 20 minor intervals in a decade gives the digit
    // ladder, room for 3 gives 1, 2 and 5, and less gives no finer step.
    if (step == 1) {
        const double minorsPerDecade = minorCount / decadesPerInterval;
        if (minorsPerDecade >= 20) return kDigitLadder;
        return minorsPerDecade >= 3 && minorCount > 1 ? kLadder125 : step;
    }
    // Larger parts of the step are tried first: with a step of 6 decades and a count of 4, 6 is
    // too large and 3 is taken.
    for (int divisor = 1; divisor < step / 2; ++divisor) {
        const double quotient = nqv::round(step / divisor);
        if (nqv::isDivisible(step, divisor, 0.00001) && quotient < minorCount) return quotient;
    }
    return step;
}

struct Grid {
    double start;
    TickSteps steps;

    double roundUp(double x) const {
        if (steps.major == kLadder125) return roundUpToLadder125(x);
        if (steps.major == kDigitLadder) return roundUpLog(x);
        return std::ceil((x - start) / steps.major) * steps.major + start;
    }
};

/// On a logarithmic scale `minTickInc`, a value, is the least at which the ticks may start.
Grid chooseGrid(ScaleRange range, TickCounts counts, double minTickInc) {
    // Below 0.05 decades per interval the digits get ticks, below 0.3 (about the distance from 1
    // to 2) 1, 2 and 5 do, and from there on whole decades: 0 to 3 over 5 intervals is 0.6, hence
    // a step of 1.
    const double decadesPerInterval = range.span() / counts.major;
    const double least = minTickInc > 0 ? std::log10(minTickInc) : -HUGE_VAL;

    if (decadesPerInterval < 0.05) {
        const double start = roundDownLog(range.lower);
        return {least > start ? roundUpLog(least) : start, {kDigitLadder, 0}};
    }
    if (decadesPerInterval < 0.3) {
        const double start = roundDownToLadder125(range.lower);
        const double minor = counts.minor * 0.3 / decadesPerInterval >= 6 ? kDigitLadder : 0;
        return {least > start ? roundUpToLadder125(least) : start, {kLadder125, minor}};
    }
    const double step = std::ceil(decadesPerInterval);
    return {std::max(std::floor(range.lower), std::ceil(least - kRungTolerance)),
            {step, minorStepOfDecades(step, decadesPerInterval, counts.minor)}};
}

/// Takes and gives values.
ScaleRange extended(ScaleRange range, const AutoScaleParams& params) {
    if (!params.extends()) return range;
    // A share of the logarithmic span multiplies the ends instead of moving them by an amount, so
    // a positive lower end cannot cross zero. It can still underflow to 0, which `autoLogScale`
    // undoes.
    const double lower = std::log(range.lower);
    const double upper = std::log(range.upper);
    return {std::exp(lower - params.bottomExtension * (upper - lower) / params.dataShare()),
            std::exp(upper + params.topExtension * (upper - lower) / params.dataShare())};
}

/// Turns the ratio between ticks into a step. A ladder takes the sign of the walk, as other steps do by themselves.
double stepOfFactor(double factor, bool descending) {
    if (isLadder(factor)) return descending ? -factor : factor;
    return factor < 0 ? 0 : std::log10(factor);
}

}  // namespace

double LogTickGenerator::getNextTick(double tick, double step) const {
    if (step == kLadder125) return nextOnLadder125(tick);
    if (step == kDigitLadder) return nextOnDigitLadder(tick);
    return tick + step;
}

double roundUpLog(double logarithm) {
    const double decade = std::floor(logarithm);
    return decade + std::log10(std::ceil(powerOfTen(logarithm - decade - kRungTolerance)));
}

bool fitsLogScale(ScaleRange range) {
    return (range.lower > 0 && range.upper > 0) || (range.lower < 0 && range.upper < 0);
}

TickedRange autoLogScale(const ScaleRequest& request, ScaleRange data, TickCounts counts) {
    if (data.lower == data.upper) data = rangeAround(data.lower);
    // Zero and negative values have no logarithm, so the range begins a fixed ratio below its
    // upper end. If that is not positive either, the logarithmic span is not finite and the range
    // goes back without ticks.
    if (data.lower <= 0) data.lower = data.upper / kLogFallbackRatio;

    ScaleRange range = extended(data, request.params.orElse(request.defaults));
    if (range.lower == 0) range.lower = data.lower;  // The extension left the range of doubles.
    if (std::isinf(range.upper)) range.upper = data.upper;

    ScaleRange logs = {std::log10(range.lower), std::log10(range.upper)};
    if (!std::isfinite(logs.span())) return {range, {}};
    if (logs.span() < kMinDecades) {
        TickedRange linear = linearTicks(request, range, counts);
        // Rounding can take the linear lower end to 0, as for 10 to 60 with a step of 50, and a
        // logarithmic scale cannot start there; then the grid below is used.
        if (linear.range.lower != 0) return linear;
    }

    const Grid grid = chooseGrid(logs, counts, request.minTickInc);
    if (request.roundsLower()) {
        logs.lower = grid.start;
        range.lower = powerOfTen(logs.lower);
    }
    if (request.roundsUpper()) {
        logs.upper = grid.roundUp(logs.upper);
        range.upper = powerOfTen(logs.upper);
    }
    Ticks ticks = generateTicksOrEnds(LogTickGenerator(), logs, grid.start, grid.steps);
    ticks.transform(powerOfTen);
    return {range, std::move(ticks)};
}

std::optional<Ticks> fixedLogTicks(ScaleRange range, TickSteps factors, bool startAtLower) {
    if (factors.major <= 0) return std::nullopt;
    // A range below zero is walked by its magnitudes, and the ticks get the sign back at the end:
    // -1000 to -1 goes from 3 down to 0.
    const ScaleRange logs = {std::log10(std::abs(range.lower)), std::log10(std::abs(range.upper))};
    const bool descending = logs.upper < logs.lower;
    const TickSteps steps = {stepOfFactor(factors.major, descending), stepOfFactor(factors.minor, descending)};

    double reference = logs.lower;
    if (isLadder(factors.major)) {
        reference = std::floor(reference);
    } else if (!startAtLower) {
        // Goes back to a whole multiple of the step: from 1000 with a factor of 100, 3 becomes 2,
        // which stands for 100.
        reference -= std::fmod(reference, std::abs(steps.major));
    }

    std::optional<Ticks> ticks = generateTicks(LogTickGenerator(), logs, reference, steps);
    if (ticks) ticks->transform([&](double tick) { return std::copysign(powerOfTen(tick), range.lower); });
    return ticks;
}

}  // namespace plotwerk

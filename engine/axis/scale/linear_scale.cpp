/*
 * Chooses round steps and ends for a linear scale. A data range is widened if it is a single
 * value, then drawn to zero, then extended; from the result comes a grid of major and minor steps
 * that starts at a multiple of a step, at or below the range. The ends move out onto that grid
 * where the request rounds them, and the ticks are generated from its start. Scales with given
 * steps skip all this and need just a reference tick.
 */
#include "axis/scale/linear_scale.h"

#include <algorithm>
#include <cmath>

#include "axis/scale/tick_generator.h"
#include "base/numeric.h"

namespace plotwerk {
namespace {

struct NiceNumber {
    double mantissa;
    double powerOfTen;

    double value() const { return mantissa * powerOfTen; }
};

// 30 is 3 * 10 and becomes 5 * 10. Zero, negative, infinite and NaN input comes back unchanged,
// since no mantissa can be taken from it.
NiceNumber roundUpToNice(double x) {
    if (!(x > 0) || std::isinf(x)) return {1, x};
    const double logarithm = std::log10(x);
    const double exponent = std::floor(logarithm);
    const double mantissa = std::pow(10, logarithm - exponent);
    // The margins keep rounding noise from pushing an exact 1, 2 or 5 up a rung.
    const double rung = mantissa <= 1.0000001 ? 1 : mantissa <= 2.0000001 ? 2 : mantissa <= 5.0000001 ? 5 : 10;
    return {rung, std::pow(10, exponent)};
}

/// The major ticks as a grid: where it starts, at or below the range, and its steps.
struct Grid {
    double start;
    TickSteps steps;
};

bool needsTickAtZero(const ScaleRequest& request, ScaleRange range) {
    return range.lower < 0 && range.upper > 0 && (request.roundsLower() || request.roundsUpper());
}

/// The shortest step with which `count` intervals, at least 2, cover the range and meet at zero.
double stepThroughZero(ScaleRange range, int count) {
    // From -20 to 80 with 5 intervals, 4 lie above zero and 1 below, and the step is max(20 / 1,
    // 80 / 4) = 20. The clamp leaves an interval on both sides, so neither division is by zero.
    const int above = std::clamp(roundToInt(count * range.upper / range.span()), 1, count - 1);
    return std::max(-range.lower / (count - above), range.upper / above);
}

Grid gridOfSeveralIntervals(const ScaleRequest& request, ScaleRange range, TickCounts counts) {
    const double wanted =
        needsTickAtZero(request, range) ? stepThroughZero(range, counts.major) : range.span() / counts.major;
    const TickSteps steps = request.respectMinTickInc(niceSteps(wanted, counts.minor), niceStep);
    return {std::floor(range.lower / steps.major) * steps.major, steps};
}

/// With room for one major interval only, the minor step is the nice one and the major step spans the rounded range.
Grid gridOfOneInterval(const ScaleRequest& request, ScaleRange range, int minorCount) {
    // `stepThroughZero` needs two intervals. From 3 to 47 with 5 minor intervals, 8.8 becomes 10
    // and the single major step runs from 0 to 50.
    double minor = niceStep(needsTickAtZero(request, range) ? stepThroughZero(range, std::max(minorCount, 2))
                                                            : range.span() / minorCount);
    if (request.minTickInc > minor) minor = niceStep(request.minTickInc);

    const double start = std::floor(range.lower / minor) * minor;
    const double major = std::ceil(range.upper / minor) * minor - start;
    return {start, {major, minorCount == 1 ? major : minor}};
}

ScaleRange pulledToZero(ScaleRange range, double zeroAffinity) {
    // With an affinity of 0.8, a range from 20 to 100 starts at 0, as 20 is at most 80, while one
    // from 90 to 100 stays.
    if (range.lower > 0 && range.lower <= zeroAffinity * range.upper) range.lower = 0;
    if (range.upper < 0 && zeroAffinity * range.lower <= range.upper) range.upper = 0;
    return range;
}

/// An end at zero stays there, and no end is extended across zero.
ScaleRange extended(ScaleRange range, AutoScaleParams params) {
    if (range.lower == 0) params.bottomExtension = 0;
    if (range.upper == 0) params.topExtension = 0;
    if (!params.extends()) return range;

    const double lower = range.lower - params.bottomExtension * range.span() / params.dataShare();
    const double upper = range.upper + params.topExtension * range.span() / params.dataShare();
    if (range.lower >= 0) return {lower > 0 ? lower : 0, upper};
    return {lower, range.upper <= 0 ? std::min(upper, 0.0) : upper};
}

}  // namespace

double niceStep(double wanted) { return roundUpToNice(wanted).value(); }

TickSteps niceSteps(double wanted, int minorCount) {
    const NiceNumber nice = roundUpToNice(wanted);
    const double step = nice.value();
    if (minorCount <= 1) return {step, step};
    if (nice.mantissa == 5 && minorCount <= 4) return {step, step / 2};  // Steps of 2 would not divide 5.
    return {step, niceStep(step / minorCount)};
}

TickedRange linearTicks(const ScaleRequest& request, ScaleRange range, TickCounts counts) {
    const auto [start, steps] = counts.major >= 2 ? gridOfSeveralIntervals(request, range, counts)
                                                  : gridOfOneInterval(request, range, counts.minor);
    if (request.roundsLower()) range.lower = start;
    if (request.roundsUpper()) {
        // The small margin keeps rounding noise from adding a whole interval when the end already
        // lies on a tick.
        range.upper = std::ceil((range.upper - start) / steps.major - 1e-10) * steps.major + start;
    }
    return {range, generateTicksOrEnds(LinearTickGenerator(), range, start, steps)};
}

TickedRange autoLinearScale(const ScaleRequest& request, ScaleRange data, TickCounts counts) {
    if (data.lower == data.upper) data = rangeAround(data.lower);
    const AutoScaleParams params = request.params.orElse(request.defaults);
    // An end drawn to zero must be there before the extension, which then leaves it at zero.
    return linearTicks(request, extended(pulledToZero(data, params.zeroAffinity), params), counts);
}

std::optional<Ticks> fixedLinearTicks(ScaleRange range, TickSteps steps, bool startAtLower) {
    // The remainder has the sign of the lower end: with a step of 5, 13 gives 10 and -13 gives
    // -10.
    const double reference = startAtLower ? range.lower : range.lower - std::fmod(range.lower, steps.major);
    return generateTicks(LinearTickGenerator(), range, reference, steps);
}

ScaleRange rangeAround(double value) {
    if (value == 0) return {0, 100};
    return {value - std::abs(value) / 2, value + std::abs(value) / 2};
}

}  // namespace plotwerk

/*
 * Computes the factor that links values to fractions of a scale, from the distance between the
 * ends or the logarithm of their ratio, and applies it in both directions. Equal ends are
 * separated first, because the factor is a reciprocal.
 */
#include "axis/scale/scale_mapping.h"

#include "axis/scale/log_scale.h"

namespace plotwerk {
namespace {

/// ln(a / b) for two values of one sign, also where the quotient does not fit a double.
double logOfRatio(double a, double b) {
    const double ratio = a / b;
    return std::isnormal(ratio) ? std::log(ratio) : std::log(std::abs(a)) - std::log(std::abs(b));
}

ScaleRange relativeRangeAround(double value) { return {value * 0.99999, value * 1.00001}; }

}  // namespace

ScaleMapping ScaleMapping::makeLinear(ScaleRange range) {
    if (range.lower == range.upper) range = {range.lower - 0.00001, range.upper + 0.00001};
    if (range.lower == range.upper) range = relativeRangeAround(range.lower);  // Too large to notice the above.
    // Halving the ends first keeps their difference finite: -1e308 to 1e308 gives 0.5 / 1e308.
    const double factor = std::isinf(range.span()) ? 0.5 / (range.upper / 2 - range.lower / 2) : 1 / range.span();
    return {false, range.lower, range.upper, factor};
}

ScaleMapping ScaleMapping::makeLogarithmic(ScaleRange range) {
    if (range.lower == range.upper) range = relativeRangeAround(range.lower);
    return {true, range.lower, range.upper, 1 / logOfRatio(range.upper, range.lower)};
}

double ScaleMapping::toLogFraction(double value) const {
    // A negative factor means that the upper end has the smaller magnitude: from 1000 to 10, a
    // value of -5 gives 1.
    if (!fitsLogScale({lower, value})) return factor < 0 ? 1 : 0;
    return logOfRatio(value, lower) * factor;
}

double ScaleMapping::fromFraction(double fraction) const {
    const double distance = fraction / factor;
    if (logarithmic) return std::exp(distance) * lower;
    return std::isinf(distance) ? (fraction / 2 / factor + lower / 2) * 2 : distance + lower;
}

}  // namespace plotwerk

#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace plotwerk {

/// Marks a missing value in data arrays and an absent argument.
inline constexpr double kNoValue = 1.7e308;

constexpr bool isNoValue(double value) { return value == kNoValue; }
/// Whether `value` is a number to compute with: finite, and not the no-value mark.
inline bool isUsableValue(double value) { return std::isfinite(value) && !isNoValue(value); }
/// `value`, unless it is an infinity, which data hold as the no-value mark: a division by zero is no point to draw.
/// NaN stays, for those who give it a meaning of their own.
inline double infinityAsNoValue(double value) { return std::isinf(value) ? kNoValue : value; }
/// `value`, unless it is NaN, which becomes the no-value mark; an infinity stays.
inline double nanAsNoValue(double value) { return std::isnan(value) ? kNoValue : value; }
/// `value`, unless it is NaN or an infinity, which both become the no-value mark.
inline double finiteOrNoValue(double value) { return std::isfinite(value) ? value : kNoValue; }

/// `value`, unless it is NaN or infinite and so no setting at all: then `fallback`, which is mostly the setting as it
/// was. Where the no-value mark means "automatic" or "unchanged", `finiteOrNoValue` says the same for them.
inline double finiteOr(double value, double fallback) { return std::isfinite(value) ? value : fallback; }
/// `value`, unless it is NaN, infinite or the no-value mark, which all give `fallback`.
inline double usableOr(double value, double fallback) { return isUsableValue(value) ? value : fallback; }

/// Replaces a setting, unless the value is NaN or infinite and so no setting at all.
inline void setIfFinite(double& setting, double value) { setting = finiteOr(value, setting); }
/// Replaces a setting, unless the value is NaN, infinite or the no-value mark, which all keep it.
inline void setIfUsable(double& setting, double value) { setting = usableOr(value, setting); }

/// The engine's π. Pixels depend on these exact digits, so it is not `std::numbers::pi`.
inline constexpr double kPi = 3.14159265358979;
inline constexpr double kTwoPi = 6.28318530717958;

constexpr double toRadians(double degrees) { return degrees * kPi / 180; }
constexpr double toDegrees(double radians) { return radians * 180 / kPi; }

constexpr double square(double value) { return value * value; }

/// Truncates toward zero. Values beyond the range of `Integer` saturate, and NaN gives 0.
template <class Integer>
constexpr Integer saturatingCast(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value > static_cast<double>(Limits::min()) && value < static_cast<double>(Limits::max())) [[likely]] {
        return static_cast<Integer>(value);
    }
    return value > 0 ? Limits::max() : value < 0 ? Limits::min() : 0;
}

constexpr int truncToInt(double value) { return saturatingCast<int>(value); }
constexpr int64_t truncToInt64(double value) { return saturatingCast<int64_t>(value); }

constexpr int floorToInt(double value) {
    const int whole = truncToInt(value);
    return whole - (value < whole && whole != std::numeric_limits<int>::min());
}

constexpr int ceilToInt(double value) {
    const int whole = truncToInt(value);
    return whole + (value > whole && whole != std::numeric_limits<int>::max());
}

/// Rounds halves up.
constexpr int roundToInt(double value) { return floorToInt(value + 0.5); }

/// Narrows the result of 64-bit arithmetic, saturating.
constexpr int clampToInt(int64_t value) {
    using Limits = std::numeric_limits<int>;
    return value > Limits::max() ? Limits::max() : value < Limits::min() ? Limits::min() : static_cast<int>(value);
}

/// The quotient rounded toward minus infinity; `divisor` is positive.
constexpr int64_t floorDiv(int64_t dividend, int64_t divisor) { return dividend / divisor - (dividend % divisor < 0); }

/// The remainder in [0, divisor); `divisor` is positive.
constexpr int64_t floorMod(int64_t dividend, int64_t divisor) {
    const int64_t remainder = dividend % divisor;
    return remainder < 0 ? remainder + divisor : remainder;
}

namespace nqv {

/// Rounds halves up.
inline double round(double x) { return std::floor(x + 0.5); }

/// The remainder of a / b, in [0, b) for a positive b.
double pmod(double a, double b);

/// The cosine of an angle in degrees, exact at multiples of 90.
double cosDegree(double degrees);

/// The direction of (x, y) in degrees, in [0, 360).
double atan(double y, double x);

/// Whether a / b lies within `tolerance` of a whole number.
bool isDivisible(double a, double b, double tolerance);

/// The p-quantile of the standard normal distribution; 0 for p outside [0, 1].
double invN(double p);

/// The p-quantile of Student's t distribution; -1 for p outside (0, 1) or without a degree of freedom.
double invT(double p, int degreesOfFreedom);

}  // namespace nqv
}  // namespace plotwerk

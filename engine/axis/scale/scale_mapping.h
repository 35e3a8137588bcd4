#pragma once

#include <cmath>

#include "axis/scale/ticks.h"

namespace plotwerk {

/// Turns values into fractions of the scale, 0 at `lower` and 1 at `upper`.
struct ScaleMapping {
    bool logarithmic = false;
    double lower = 0;
    double upper = 100;
    double factor = 0.01;  ///< 1 / (upper - lower), or 1 / ln(upper / lower).

    /// Both move equal ends a little apart.
    static ScaleMapping makeLinear(ScaleRange range);
    static ScaleMapping makeLogarithmic(ScaleRange range);

    ScaleRange range() const { return {lower, upper}; }

    /// A value that has no logarithm lies at the smaller end.
    double toFraction(double value) const {
        if (logarithmic) return toLogFraction(value);
        const double distance = value - lower;
        // The distance overflows on a scale that spans most of the doubles.
        return std::isinf(distance) ? value * factor - lower * factor : distance * factor;
    }

    double fromFraction(double fraction) const;

private:
    double toLogFraction(double value) const;
};

}  // namespace plotwerk

// The state of an axis's scale.
#pragma once

#include <cmath>
#include <vector>

#include "axis/axis.h"

namespace plotwerk {

/// Turns values into fractions of the scale, 0 at `lower` and 1 at `upper`.
struct ScaleMapping {
    bool logarithmic = false;
    double lower = 0;
    double upper = 100;
    double factor = 0.01;  ///< 1 / (upper - lower), or 1 / ln(upper / lower).

    /// A value that has no logarithm lies at the smaller end.
    double toFraction(double value) const {
        if (!logarithmic) return (value - lower) * factor;
        const double ratio = value / lower;
        return ratio > 0 ? std::log(ratio) * factor : factor < 0 ? 1 : 0;
    }
};

struct AutoScaleParams {
    double topExtension;
    double bottomExtension;
    double zeroAffinity;
};

/// What the tick computation works on.
struct ScaleRequest {
    TickGeneratorType generator = kNoTickGenerator;
    AutoScaleParams params{kNoValue, kNoValue, kNoValue};  ///< kNoValue stands for the default.
    AutoScaleParams defaults{0.1, 0.1, 0};
    AutoSwitch roundMax = kSwitchAuto;
    AutoSwitch roundMin = kSwitchAuto;
    double minTickInc = 0;
    std::vector<double> majorTicks;
    std::vector<double> minorTicks;
};

/// In pixels; below 1 for the default spacing and for no minor ticks.
struct TickDensity {
    int major = -1;
    int minor = -1;
};

struct AxisScale {
    AxisScaleType type = kScaleUnset;
    ScaleMapping mapping;
    /// Coordinates come from the axis's own `toScaleValue`, even while it follows another axis.
    bool customMapping = false;
    bool reversed = false;

    ScaleRequest request;
    /// The limits that an automatic scale was given, in place of the range of the data.
    double requestedLower = kNoValue;
    double requestedUpper = kNoValue;
    TickDensity tickDensity;

    double tickStep = 0;    ///< The distance of the first two computed major ticks.
    bool computed = false;  ///< `computeScale` has run.
};

}  // namespace plotwerk

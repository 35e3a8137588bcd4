// The state of an axis's scale.
#pragma once

#include <cstdint>

#include "axis/axis.h"
#include "axis/scale/scale_mapping.h"
#include "axis/scale/scale_request.h"

namespace plotwerk {

/// The type of the scales that a generator makes.
constexpr AxisScaleType scaleTypeOf(TickGeneratorType generator) {
    return generator == kDateTicks ? kScaleDate : generator == kLogTicks ? kScaleLog : kScaleLinear;
}

/// In pixels; below 1 for the default spacing and for no minor ticks.
struct TickDensity {
    int major = -1;
    int minor = -1;

    /// How many intervals fit `length` pixels.
    TickCounts countsFor(int64_t length, int defaultSpacing) const;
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

    bool isAutomatic() const { return type == kScaleUnset || type == kScaleAutomatic; }

    /// Stores the mapping that a scale of this type has.
    void fix(AxisScaleType newType, ScaleRange range);
    /// Leaves the scale automatic, but pins the ends that are not `kNoValue`.
    void limit(TickGeneratorType generator, double lower, double upper);
};

}  // namespace plotwerk

/*
 * Folds an array's usable values, or the two ends of an axis scale, into one ordered span.
 */
#include "threed/value_span.h"

#include "axis/axis.h"

namespace plotwerk {

ValueSpan spanOf(DoubleArray values) {
    ValueSpan span;
    for (const double value : values) {
        if (isUsableValue(value)) span.widen({value, value});
    }
    return span;
}

ValueSpan scaleOf(const Axis& axis) {
    const auto [min, max] = std::minmax({axis.getMinValue(), axis.getMaxValue()});
    return {min, max};
}

ValueSpan shownSpanOf(const Axis& axis) {
    constexpr double kTolerance = 0.0001;
    const ValueSpan scale = scaleOf(axis);
    // Scaled to the length: 0 to 100 becomes -0.01 to 100.01, while a scale of no length gets no
    // margin.
    const double margin = (scale.max - scale.min) * kTolerance;
    return {scale.min - margin, scale.max + margin};
}

}  // namespace plotwerk

#pragma once

#include <algorithm>

#include "base/array_view.h"
#include "base/numeric.h"

namespace plotwerk {

class Axis;

/// The smallest and the largest of some values; `min` is above `max` when there are none.
struct ValueSpan {
    double min = kNoValue;
    double max = -kNoValue;

    friend constexpr bool operator==(ValueSpan, ValueSpan) = default;

    constexpr bool empty() const { return min > max; }
    constexpr bool contains(double value) const { return min <= value && value <= max; }
    constexpr void widen(ValueSpan other) { *this = {std::min(min, other.min), std::max(max, other.max)}; }
};

/// Leaves out missing and infinite values.
ValueSpan spanOf(DoubleArray values);

/// The scale of an axis that has been laid out, whichever way it runs.
ValueSpan scaleOf(const Axis& axis);
/// The scale, and a little beyond it for the values that rounding has pushed over an end.
ValueSpan shownSpanOf(const Axis& axis);

}  // namespace plotwerk

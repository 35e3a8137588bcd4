#pragma once

#include <optional>

#include "axis/scale/scale_request.h"
#include "axis/scale/ticks.h"

namespace plotwerk {

/// The smallest of 1, 2, 5, 10, 20, 50 ... (and their tenths) that is at least `wanted`.
double niceStep(double wanted);

/// `niceStep`, with a minor step that divides it into about `minorCount` intervals.
TickSteps niceSteps(double wanted, int minorCount);

/// Chooses steps for an ascending range, and moves its ends out onto ticks where the request allows.
TickedRange linearTicks(const ScaleRequest& request, ScaleRange range, TickCounts counts);

/// Widens an ascending data range by the request's zero affinity and extensions, then chooses its ticks.
TickedRange autoLinearScale(const ScaleRequest& request, ScaleRange data, TickCounts counts);

/// The ticks of a scale whose steps are given: counted from its lower end, or else at multiples of the step.
std::optional<Ticks> fixedLinearTicks(ScaleRange range, TickSteps steps, bool startAtLower);

/// A range of half the value's size on either side of it; 0 to 100 for 0.
ScaleRange rangeAround(double value);

}  // namespace plotwerk

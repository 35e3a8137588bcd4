#pragma once

#include <optional>

#include "axis/scale/scale_request.h"
#include "axis/scale/ticks.h"

namespace plotwerk {

/// Extends an ascending range of chart times, none negative, and chooses ticks that fall on calendar boundaries.
TickedRange autoDateScale(const ScaleRequest& request, ScaleRange data, TickCounts counts);

/// The ticks of a scale whose time steps are given: counted from its lower end, or else from the calendar boundary
/// before it that suits the step.
std::optional<Ticks> fixedDateTicks(ScaleRange range, TickSteps steps, bool startAtLower);

}  // namespace plotwerk

// Time steps are counted in seconds, and those of 29 days or more stand for calendar units.
#pragma once

#include "axis/scale/tick_generator.h"
#include "axis/scale/ticks.h"
#include "base/calendar_step.h"

namespace plotwerk {

/// Stepped times are rounded to this many seconds.
inline constexpr double kTimeResolution = 0.0001;

/// Bounds every search that steps through time; only spans of many millennia come near it.
inline constexpr int kMaxTimeSteps = 100'000;

/// Moves a chart time by a step of either sign. 31 January plus a month is 3 March, or 2 March in a leap year.
double addTimeStep(double time, double step);

/// The smallest customary time step that is at least `wanted`.
double timeStep(double wanted);

/// `timeStep`, with a minor step that divides it into about `minorCount` intervals.
TickSteps timeSteps(double wanted, int minorCount);

class TimeTickGenerator final : public TickGenerator {
public:
    double getNextTick(double tick, double step) const override { return addTimeStep(tick, step); }
    double getFirstTick(double lower, double reference, double step) const override;
};

}  // namespace plotwerk

#pragma once

#include <optional>

#include "axis/scale/ticks.h"

namespace plotwerk {

/// Steps that name a ladder of the logarithmic scale instead of a size.
inline constexpr double kLadder125 = 1.6e308;    ///< 1, 2 and 5 times every power of ten.
inline constexpr double kDigitLadder = 1.5e308;  ///< 1 to 9 times every power of ten.

constexpr bool isLadder(double step) { return step == kLadder125 || step == kDigitLadder; }

/// The last tick at or below `value` of the even grid through `reference`; for a ladder, the start of the decade.
double gridTickAtOrBelow(double value, double reference, double step);

/// Knows how to get from one tick to the next on one kind of scale.
class TickGenerator {
public:
    virtual double getNextTick(double tick, double step) const = 0;
    /// The last tick at or below `lower` of the grid through `reference`; `step` is positive.
    virtual double getFirstTick(double lower, double reference, double step) const {
        return gridTickAtOrBelow(lower, reference, step);
    }

protected:
    ~TickGenerator() = default;
};

class LinearTickGenerator final : public TickGenerator {
public:
    double getNextTick(double tick, double step) const override { return tick + step; }
};

/// The ticks within `range` of the grid through `reference`, ascending, and never more than 10,000 in all: where the
/// range holds more, the lists stop short of its end and say so. A descending range takes negative steps. Nothing when
/// the major step does not lead from `lower` to `upper`.
std::optional<Ticks> generateTicks(const TickGenerator& generator, ScaleRange range, double reference, TickSteps steps);

/// As `generateTicks`, but where that would not divide the range the two ends are the only ticks.
Ticks generateTicksOrEnds(const TickGenerator& generator, ScaleRange range, double reference, TickSteps steps);

}  // namespace plotwerk

#pragma once

#include <optional>

#include "axis/scale/scale_request.h"
#include "axis/scale/tick_generator.h"
#include "axis/scale/ticks.h"

namespace plotwerk {

/// Steps over decimal logarithms: by a fixed number of decades, or from rung to rung of a ladder.
class LogTickGenerator final : public TickGenerator {
public:
    double getNextTick(double tick, double step) const override;
};

/// A logarithmic scale cannot reach zero; where it would have to, it spans this ratio instead.
inline constexpr double kLogFallbackRatio = 10000;

/// Rounds a decimal logarithm up to that of a number with one significant digit: 350 to 400.
double roundUpLog(double logarithm);

/// Whether both ends lie on the same side of zero, as those of a logarithmic scale must.
bool fitsLogScale(ScaleRange range);

/// Extends an ascending data range that has no negative end, and chooses its ticks.
TickedRange autoLogScale(const ScaleRequest& request, ScaleRange data, TickCounts counts);

/// The ticks of a scale that `fitsLogScale`. `factors` are the ratios between successive ticks, or ladders. The ticks
/// are counted from the lower end, or else lie at powers of the factor.
std::optional<Ticks> fixedLogTicks(ScaleRange range, TickSteps factors, bool startAtLower);

}  // namespace plotwerk

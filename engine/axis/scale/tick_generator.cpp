#include "axis/scale/tick_generator.h"

#include <cmath>
#include <utility>

namespace plotwerk {
namespace {

constexpr int kMaxTicks = 10'000;

/// Collects the ticks of an ascending range, forgiving the rounding errors that repeated steps pile up.
class TickWalk {
public:
    TickWalk(const TickGenerator& generator, ScaleRange range, TickSteps steps)
        : generator_(generator), range_(range), steps_(steps), slack_(range.span() * 1e-7), snap_(slack_ * 0.001) {}

    Ticks run(double tick) && {
        const bool hasMinorTicks = isLadder(steps_.minor) || (steps_.minor > 0 && steps_.minor < steps_.major);
        while (tick <= range_.upper + slack_ && admits(tick)) {
            tick = snappedToEnds(tick);
            add(ticks_.major, tick);
            const double next = generator_.getNextTick(tick, steps_.major);
            if (!(next > tick)) break;  // The step is below the resolution of the values.
            if (hasMinorTicks) addMinorTicks(tick, next);
            tick = next;
        }
        return std::move(ticks_);
    }

private:
    double snappedToEnds(double tick) const {
        if (std::abs(range_.upper - tick) < snap_) return range_.upper;
        if (std::abs(tick - range_.lower) < snap_) return range_.lower;
        return tick;
    }

    bool isOutside(double tick) const { return tick < range_.lower - slack_ || tick > range_.upper + slack_; }

    void add(std::vector<double>& list, double tick) const {
        if (!isOutside(tick)) list.push_back(std::abs(tick) < snap_ ? 0 : tick);
    }

    /// Counts a tick, kept or not, against the budget. Once that is spent every tick is refused, and the lists stop
    /// short of the end from the first refused tick that lies within the range.
    bool admits(double tick) {
        if (budget_ > 0) {
            --budget_;
            return true;
        }
        if (!isOutside(tick)) ticks_.stoppedShort = true;
        return false;
    }

    /// Leaves out a minor tick that would stand within half a step of the next major one.
    void addMinorTicks(double previous, double nextMajor) {
        double tick = generator_.getNextTick(previous, steps_.minor);
        while (tick > previous && tick - previous < 2 * (nextMajor - tick) && admits(tick)) {
            add(ticks_.minor, tick);
            previous = std::exchange(tick, generator_.getNextTick(tick, steps_.minor));
        }
    }

    const TickGenerator& generator_;
    ScaleRange range_;
    TickSteps steps_;
    double slack_;  ///< How far outside the range a tick may lie.
    double snap_;   ///< How close to an end or to zero a tick must be to count as exactly there.
    int budget_ = kMaxTicks;
    Ticks ticks_;
};

}  // namespace

double gridTickAtOrBelow(double value, double reference, double step) {
    if (isLadder(step)) return std::floor(value);
    return reference - std::ceil((reference - value) / step) * step;
}

std::optional<Ticks> generateTicks(const TickGenerator& generator, ScaleRange range, double reference,
                                   TickSteps steps) {
    const bool descending = range.lower > range.upper;
    const bool leadsAway = descending ? steps.major > 0 : range.lower < range.upper && steps.major < 0;
    if (steps.major == 0 || leadsAway) return std::nullopt;

    if (descending) {
        std::swap(range.lower, range.upper);
        steps = {-steps.major, -steps.minor};
        reference = generator.getFirstTick(range.lower, reference, steps.major);
    }
    const double first = reference <= range.lower ? reference : gridTickAtOrBelow(range.lower, reference, steps.major);
    return TickWalk(generator, range, steps).run(first);
}

Ticks generateTicksOrEnds(const TickGenerator& generator, ScaleRange range, double reference, TickSteps steps) {
    std::optional<Ticks> ticks = generateTicks(generator, range, reference, steps);
    if (ticks && (ticks->major.size() >= 2 || !ticks->minor.empty())) return std::move(*ticks);
    return {.major = {range.lower, range.upper}, .stoppedShort = ticks && ticks->stoppedShort};
}

}  // namespace plotwerk

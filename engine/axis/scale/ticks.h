// The plain data that the tick computations exchange.
#pragma once

#include <vector>

namespace plotwerk {

/// The two ends of a scale. `lower` is the end at which the scale starts, and need not be the smaller one.
struct ScaleRange {
    double lower = 0;
    double upper = 0;

    double span() const { return upper - lower; }
};

/// How many intervals are wanted: major ones along the scale, and minor ones within a major one.
struct TickCounts {
    int major = 1;
    int minor = 1;
};

/// The distances between ticks. A minor step that is not between 0 and the major step gives no minor ticks.
struct TickSteps {
    double major = 0;
    double minor = 0;
};

/// Tick values, in the order in which they were generated.
struct Ticks {
    std::vector<double> major;
    std::vector<double> minor;
    /// Whether the lists stop short of the end of the range, because the walk ran out of its budget of ticks.
    bool stoppedShort = false;

    template <class Function>
    void transform(Function function) {
        for (double& value : major) value = function(value);
        for (double& value : minor) value = function(value);
    }
};

/// The outcome of automatic scaling.
struct TickedRange {
    ScaleRange range;
    Ticks ticks;
};

}  // namespace plotwerk

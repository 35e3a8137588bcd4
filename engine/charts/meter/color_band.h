#pragma once

#include <vector>

#include "base/array_view.h"

namespace plotwerk {

/// A colour scale as the caller described it; see `BaseMeter::addColorScale`.
struct MeterColorBand {
    /// Where the two long edges of the band lie across the scale, at its start and at its end.
    struct Edges {
        double nearStart;
        double farStart;
        double nearEnd;
        double farEnd;

        Edges clamped(double low, double high) const;
    };

    /// Turns steps of solid colour into pairs that blend; such pairs stay as they are.
    static std::vector<double> toBlendedStops(DoubleArray colorStops);

    std::vector<double> stops;  ///< At least two pairs of a value and a colour.
    int startPos;
    int startWidth;
    int endPos;
    int endWidth;
    int edgeColor;

    double firstValue() const { return stops.front(); }
    double lastValue() const { return stops[stops.size() - 2]; }
    /// The stops as the table of a gradient. The first and the last value must differ.
    std::vector<int> gradientTable() const;
    Edges edges(int defaultPos, int defaultWidth) const;
};

}  // namespace plotwerk

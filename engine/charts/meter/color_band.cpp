/*
 * Turns a caller's colour stops into a gradient table, and the band's positions and widths into
 * four edges. Solid steps are rewritten as blending pairs first, because `gradientTable` reads
 * pairs only.
 */
#include "charts/meter/color_band.h"

#include <algorithm>

#include "charts/meter/arguments.h"

namespace plotwerk {

MeterColorBand::Edges MeterColorBand::Edges::clamped(double low, double high) const {
    const auto clamp = [&](double edge) { return std::clamp(edge, low, high); };
    return {clamp(nearStart), clamp(farStart), clamp(nearEnd), clamp(farEnd)};
}

std::vector<double> MeterColorBand::toBlendedStops(DoubleArray colorStops) {
    if (colorStops.size() % 2 == 0) return colorStops.toVector();
    std::vector<double> stops;
    // {0, a, 50, b, 100} becomes 0, a, 50, a, 50, b, 100, b; the repeated 50 makes the colour jump
    // there instead of blending.
    for (int i = 0; i + 2 < colorStops.size(); i += 2) {
        const double color = colorStops[i + 1];
        stops.insert(stops.end(), {colorStops[i], color, colorStops[i + 2], color});
    }
    return stops;
}

std::vector<int> MeterColorBand::gradientTable() const {
    constexpr int kLength = 10000;
    std::vector<int> table;
    int position = 0;
    for (std::size_t i = 0; i < stops.size(); i += 2) {
        const double fraction = (stops[i] - firstValue()) / (lastValue() - firstValue());
        // The previous position is the lower bound, so the table never runs backwards. On a band
        // from 0 to 100, the value 25 lands at 2500.
        position = std::clamp(roundToInt(fraction * kLength), position, kLength);
        table.insert(table.end(), {position, colorFromDouble(nqv::round(stops[i + 1]))});
    }
    return table;
}

MeterColorBand::Edges MeterColorBand::edges(int defaultPos, int defaultWidth) const {
    const int start = givenOr(startPos, defaultPos);
    const int width = givenOr(startWidth, defaultWidth);
    const double nearStart = start;
    const double nearEnd = givenOr(endPos, start);
    // The sums are taken in double, so large positions and widths cannot overflow an int.
    return {nearStart, nearStart + width, nearEnd, nearEnd + givenOr(endWidth, width)};
}

}  // namespace plotwerk

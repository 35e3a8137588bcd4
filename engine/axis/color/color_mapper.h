#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "base/array_view.h"
#include "base/color.h"

namespace plotwerk {

/// The colours of the values beyond a scale; `kAutoColor` continues the colour of that end.
struct OutOfRangeColors {
    int underflow = kAutoColor;
    int overflow = kAutoColor;
};

/// A table from values to colours. A smooth scale is cut into about a thousand bands, so that every look-up is one
/// binary search. Palettes are never empty.
class ColorMapper {
public:
    /// From at least 3 values and colours in turn, as `ColorAxis::setColorScale` takes them.
    ColorMapper(DoubleArray colorStops, IntArray palette, OutOfRangeColors outOfRange);

    /// Spreads the palette evenly over the intervals between ascending ticks.
    static ColorMapper overTicks(DoubleArray ticks, bool continuous, IntArray palette, OutOfRangeColors outOfRange);

    /// The colour at a fraction, 0 to 1, of the way through a palette.
    static int interpolateColor(IntArray palette, double fraction);

    int colorOf(double value) const {
        const auto above = std::ranges::partition_point(bounds_, [value](double bound) { return bound <= value; });
        return colors_[above - bounds_.begin()];
    }

    /// Ascending, and at least one.
    DoubleArray stops() const { return stops_; }
    bool isSmooth() const { return bounds_.size() != stops_.size(); }
    /// The transparency of every colour that the table gives, when they are all plain colours and share one.
    std::optional<int> sharedTransparency() const;

private:
    ColorMapper() = default;

    void addBlends(IntArray stopColors);
    void close(OutOfRangeColors outOfRange, int firstColor, int lastColor);

    std::vector<double> stops_;
    std::vector<double> bounds_;
    std::vector<int> colors_;  ///< One below each bound, and one above the last.
};

}  // namespace plotwerk

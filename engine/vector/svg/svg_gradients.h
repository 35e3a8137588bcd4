#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "vector/held_paint.h"
#include "vector/paint_geometry.h"
#include "vector/svg/element_writer.h"

namespace plotwerk {

struct SVGStop {
    double percent;
    int rgb;
    double opacity;
};

/// The stops of a gradient table, whose last position is the end of the gradient.
std::vector<SVGStop> gradientStops(std::span<const int> table);
/// The stops of the black and white overlay that stands for a lighting table, whose positions run to 256.
std::vector<SVGStop> lightingStops(std::span<const int> table);

/// A part within `kMostPeriods` lengths crosses the start of at most one period more than that.
inline constexpr int64_t kMostCrossedPeriods = static_cast<int64_t>(kMostPeriods) + 1;

/// The stops that show the part of a gradient of `stops` from `from` to `to`, fractions of its length, as viewers blend
/// its stops there, from 0% to 100%. None for a repeating part that crosses more than `kMostCrossedPeriods` periods.
std::vector<SVGStop> stopsBetween(std::span<const SVGStop> stops, double from, double to, Spread spread);

/// The ends of a linear gradient from `start` to `end` as they are written.
LinearGradientSpan writtenEnds(PointF start, PointF end, Spread spread);

/// `transform` is the gradient's own, if it is not empty.
void writeLinearGradient(std::string& out, SVGId id, PointF start, PointF end, std::span<const SVGStop> stops,
                         Spread spread, std::string_view transform = {});

/// SVG has circular gradients only: an elliptic one is a circle of radius `rx`, scaled vertically. Both radii are
/// positive.
struct GradientEllipse {
    int cx, cy, rx, ry;

    /// The transform that makes the circle this ellipse; empty when it is a circle.
    std::string scaling() const;
};

void writeRadialGradient(std::string& out, SVGId id, const GradientEllipse& ellipse, std::span<const SVGStop> stops,
                         Spread spread);
/// A gradient of the element `name` that takes everything but its stops from `original`.
void writeRestoppedGradient(std::string& out, const char* name, SVGId id, SVGId original,
                            std::span<const SVGStop> stops);

}  // namespace plotwerk

#include "vector/paint_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "vector/shading.h"

namespace plotwerk {

std::optional<AffineMap> paintToDrawing(const AffineMap& colorMap) {
    constexpr double kUnit = 4096;  // A colour map counts in 1/4096 pixel.
    const auto [a, b, c, d, e, f] = AffineMap{colorMap.a / kUnit, colorMap.b / kUnit, colorMap.c / kUnit,
                                              colorMap.d / kUnit, colorMap.e / kUnit, colorMap.f / kUnit};
    const double det = a * e - b * d;
    if (det == 0) return std::nullopt;
    return AffineMap{e / det, -b / det, (b * f - e * c) / det, -d / det, a / det, (d * c - a * f) / det};
}

AffineMap composed(const AffineMap& outer, const AffineMap& inner) {
    return {outer.a * inner.a + outer.b * inner.d,           outer.a * inner.b + outer.b * inner.e,
            outer.a * inner.c + outer.b * inner.f + outer.c, outer.d * inner.a + outer.e * inner.d,
            outer.d * inner.b + outer.e * inner.e,           outer.d * inner.c + outer.e * inner.f + outer.f};
}

namespace {

/// The nearest and the furthest place along the gradient of a corner of the page.
std::pair<double, double> rangeAlong(const GradientAxis& gradient, const std::array<PointF, 4>& page) {
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -lowest;
    for (const double position : gradient.along(page)) {
        lowest = std::min(lowest, position);
        highest = std::max(highest, position);
    }
    return {lowest, highest};
}

}  // namespace

std::optional<GradientPart> gradientSpanOnPage(PointF start, PointF end, const std::array<PointF, 4>& page,
                                               Spread spread) {
    const std::optional<GradientAxis> gradient = GradientAxis::of(start, end);
    if (!gradient) return std::nullopt;
    const PointF axis = gradient->axis;
    const auto [lowest, highest] = rangeAlong(*gradient, page);
    const PointF middle = middleOf(page);
    const PointF onAxis = start + axis * gradient->along(middle);
    // The point at `t` of the line along the axis through the page's middle.
    const auto pointAt = [&](double t) { return middle + axis * t - onAxis + start; };
    const bool repeats = spread == Spread::Repeat;
    const double first = repeats ? lowest : std::clamp(lowest, 0.0, 1.0);
    const double final = repeats ? highest : std::clamp(highest, 0.0, 1.0);
    // Beyond an end the page shows one colour, along a pixel of the axis through its middle.
    const double at = final > first ? first : gradient->along(middle);
    const double length = final > first ? final - first : 1 / std::sqrt(gradient->squared);
    return GradientPart{pointAt(at), pointAt(at + length), first, final};
}

bool hasPartsToCut(std::span<const int> table) {
    const size_t stops = table.size() / kStopSize;
    return stops >= 2 && table[(stops - 1) * kStopSize] > 0;
}

}  // namespace plotwerk

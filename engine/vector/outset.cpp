/*
 * Measures a polygon and pushes its outline outwards by moving each edge along its normal.
 * Thickness and outset both first drop repeated neighbours, then rely on the doubled signed area:
 * its size gives the thickness, its sign tells which side is outside. Fewer than three remaining
 * points count as no area.
 */
#include "vector/outset.h"

#include <algorithm>
#include <cmath>

#include "base/plane_vectors.h"

namespace plotwerk {
namespace {

std::vector<PointF> withoutRepeats(std::span<const PointF> polygon) {
    std::vector<PointF> points;
    for (const PointF point : polygon) {
        if (points.empty() || point != points.back()) points.push_back(point);
    }
    while (points.size() > 1 && points.front() == points.back()) points.pop_back();
    return points;
}

/// Twice the signed area, positive when the points run clockwise on a page whose y grows downwards.
double doubleArea(std::span<const PointF> points) {
    double sum = 0;
    // Starts with the closing edge; for no points the subtraction wraps, but the body never runs.
    for (size_t i = 0, previous = points.size() - 1; i < points.size(); previous = i++) {
        sum += points[previous].x * points[i].y - points[i].x * points[previous].y;
    }
    return sum;
}

}  // namespace

double longestSideOf(std::span<const PointF> polygon) {
    double longest = 0;
    for (size_t i = 0, previous = polygon.size() - 1; i < polygon.size(); previous = i++) {
        longest = std::max(longest, plane::length(polygon[i] - polygon[previous]));
    }
    return longest;
}

double thicknessOf(std::span<const PointF> polygon) {
    const std::vector<PointF> points = withoutRepeats(polygon);
    if (points.size() < 3) return 0;
    const double thickness = std::abs(doubleArea(points)) / longestSideOf(points);
    // Coordinates that are not finite, or products that overflow, end up here as 0.
    return std::isfinite(thickness) ? thickness : 0;
}

std::vector<PointF> outsetPolygon(std::span<const PointF> polygon, double distance) {
    const std::vector<PointF> points = withoutRepeats(polygon);
    const double area = points.size() < 3 ? 0 : doubleArea(points);
    if (!std::isfinite(area) || area == 0) return {};
    // Clockwise edges have the outside on their left.
    const double side = area > 0 ? distance : -distance;

    std::vector<PointF> grown;
    grown.reserve(2 * points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const PointF previous = points[(i + points.size() - 1) % points.size()];
        const PointF point = points[i];
        const PointF next = points[(i + 1) % points.size()];
        // Neighbours differ after the clean-up, so neither edge has zero length when its direction
        // is taken.
        const PointF n1 = plane::leftOf(plane::unit(point - previous));
        const PointF n2 = plane::leftOf(plane::unit(next - point));
        grown.push_back(point + n1 * side);
        // A square's corner yields two points, the bevel's ends, so four corners give eight; a
        // point midway along a straight side yields one.
        if (n2 != n1) grown.push_back(point + n2 * side);
    }
    return grown;
}

}  // namespace plotwerk

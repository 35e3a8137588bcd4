#include "axis/polar/polar_grid.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/color.h"
#include "draw/draw_area.h"
#include "draw/line_obj.h"

namespace plotwerk {
namespace {

/// The corners of the polygon through the spokes at `radius`, one for each spoke.
std::vector<PointF> cornersAt(Point center, double radius, DoubleArray spokes) {
    std::vector<PointF> corners;
    corners.reserve(spokes.size());
    for (const double spoke : spokes) corners.push_back(polarPoint(center, radius, spoke));
    return corners;
}

/// Whether a shape with these corners comes within `margin` pixels of the surface. A grid of many rings and spokes
/// around a centre far out has most of its pieces out of sight, and such pieces are not drawn.
bool comesWithinReach(const DrawArea& area, ArrayView<PointF> corners, double margin) {
    double left = HUGE_VAL, right = -HUGE_VAL, top = HUGE_VAL, bottom = -HUGE_VAL;
    for (const PointF& corner : corners) {
        left = std::fmin(left, corner.x);
        right = std::fmax(right, corner.x);
        top = std::fmin(top, corner.y);
        bottom = std::fmax(bottom, corner.y);
    }
    return right >= -margin && left <= area.getWidth() + margin && bottom >= -margin &&
           top <= area.getHeight() + margin;
}

/// Whether a circle of this radius round the centre comes within `margin` pixels of the surface, where it can be seen.
bool ringComesWithinReach(const DrawArea& area, Point center, double radius, double margin) {
    return innermostReachingRadius(center, area.getWidth(), area.getHeight(), margin) <= radius;
}

}  // namespace

PointF polarPoint(Point center, double radius, double degrees) {
    const double angle = toRadians(degrees);
    return {center.x + radius * std::sin(angle), center.y - radius * std::cos(angle)};
}

double outermostReachingRadius(Point center, int width, int height, DoubleArray spokes, double reach) {
    // A polygon's edge between spokes d degrees apart comes within r * |cos(d / 2)| of the centre.
    double nearestEdge = 1;
    if (!isCircularGrid(spokes)) {
        for (int i = 0; i < spokes.size(); ++i)
            nearestEdge =
                std::min(nearestEdge, std::abs(std::cos(toRadians(spokes[i] - previousSpoke(spokes, i)) / 2)));
    }
    double farthestCorner = 0;
    for (const double x : {0, width})
        for (const double y : {0, height})
            farthestCorner = std::max(farthestCorner, std::hypot(x - center.x, y - center.y));
    const double radius = (farthestCorner + reach) / nearestEdge;
    return std::isfinite(radius) ? radius : INFINITY;
}

double innermostReachingRadius(Point center, int width, int height, double reach) {
    const auto outside = [reach](double coordinate, int extent) {
        return std::max({-reach - coordinate, coordinate - (extent + reach), 0.0});
    };
    return std::hypot(outside(center.x, width), outside(center.y, height));
}

void drawPolygon(DrawArea& area, ArrayView<PointF> corners, int edgeColor, int fillColor) {
    std::vector<double> x;
    std::vector<double> y;
    x.reserve(corners.size());
    y.reserve(corners.size());
    for (const PointF& corner : corners) {
        x.push_back(corner.x);
        y.push_back(corner.y);
    }
    area.polygon(x, y, edgeColor, fillColor);
}

void drawRadialZone(DrawArea& area, Point center, int r1, int r2, DoubleArray spokes, int color, double reach) {
    if (isTransparent(color)) return;
    if (isCircularGrid(spokes)) return area.ring(center.x, center.y, r1, r1, r2, r2, color, color);

    // Rings that keep inside the nearest reach of the surface cannot be seen.
    if (!ringComesWithinReach(area, center, std::max(r1, r2), reach)) return;
    const std::vector<PointF> inner = cornersAt(center, r1, spokes);
    const std::vector<PointF> outer = cornersAt(center, r2, spokes);
    for (size_t i = 0, from = inner.size() - 1; i < inner.size(); from = i++) {
        const PointF corners[] = {inner[from], outer[from], outer[i], inner[i]};
        if (comesWithinReach(area, corners, reach)) drawPolygon(area, corners, color, color);
    }
}

void drawRadialGrid(DrawArea& area, Point center, int radius, DoubleArray spokes, int color, int width, double reach) {
    if (width < 1 || isTransparent(color)) return;
    if (!isCircularGrid(spokes)) {
        const double margin = reach + static_cast<double>(width);
        if (!ringComesWithinReach(area, center, radius, margin)) return;
        const std::vector<PointF> corners = cornersAt(center, radius, spokes);
        for (size_t i = 0, previous = corners.size() - 1; i < corners.size(); previous = i++) {
            const PointF from = corners[previous];
            const PointF to = corners[i];
            const PointF ends[] = {from, to};
            if (!comesWithinReach(area, ends, margin)) continue;
            area.line(from.x, from.y, to.x, to.y, color, width);
        }
    } else if (width == 1) {
        area.circle(center.x, center.y, radius, radius, color, kTransparent);
    } else {
        const int inner = clampToInt(int64_t{radius} - width / 2);
        const int outer = clampToInt(int64_t{inner} - 1 + width);
        area.ring(center.x, center.y, inner, inner, outer, outer, color, color);
    }
}

}  // namespace plotwerk

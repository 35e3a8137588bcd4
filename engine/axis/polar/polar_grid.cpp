#include "axis/polar/polar_grid.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/color.h"
#include "draw/draw_area.h"

namespace plotwerk {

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

void drawRadialZone(DrawArea& area, Point center, int r1, int r2, DoubleArray spokes, int color) {
    if (isTransparent(color)) return;
    if (isCircularGrid(spokes)) return area.ring(center.x, center.y, r1, r1, r2, r2, color, color);

    for (int i = 0; i < spokes.size(); ++i) {
        const double from = previousSpoke(spokes, i);
        const PointF corners[] = {polarPoint(center, r1, from), polarPoint(center, r2, from),
                                  polarPoint(center, r2, spokes[i]), polarPoint(center, r1, spokes[i])};
        drawPolygon(area, corners, color, color);
    }
}

void drawRadialGrid(DrawArea& area, Point center, int radius, DoubleArray spokes, int color, int width) {
    if (width < 1 || isTransparent(color)) return;
    if (!isCircularGrid(spokes)) {
        for (int i = 0; i < spokes.size(); ++i) {
            const PointF from = polarPoint(center, radius, previousSpoke(spokes, i));
            const PointF to = polarPoint(center, radius, spokes[i]);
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

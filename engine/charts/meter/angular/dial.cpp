/*
 * Turns arcs into knots and fills the area between two curves, joined into one outline by two
 * `bezierToPolygon` calls whose order matters.
 */
#include "charts/meter/angular/dial.h"

#include "draw/draw_area.h"

namespace plotwerk {

std::vector<double> SpiralArc::knots(int steps, bool backwards) const {
    std::vector<double> xy;
    // The extra knots continue the arc past its ends. Backwards with 2 steps, `i` runs 3, 2, 1, 0,
    // -1.
    for (int knot = -1; knot <= steps + 1; ++knot) {
        const int i = backwards ? steps - knot : knot;
        const PointF direction = MeterDial::directionOf(startAngle + (endAngle - startAngle) * i / steps);
        const PointF point = center + direction * (startRadius + (endRadius - startRadius) * i / steps);
        xy.insert(xy.end(), {point.x, point.y});
    }
    return xy;
}

void paintBetweenCurves(DrawArea& area, const std::vector<double>& there, const std::vector<double>& back,
                        int edgeColor, int fillColor) {
    area.bezierToPolygon(countOf(there), there.data(), true);
    const DoubleArray outline = area.bezierToPolygon(countOf(back), back.data(), false);
    area.polygon(outline.size(), outline.data, edgeColor, fillColor);
}

}  // namespace plotwerk

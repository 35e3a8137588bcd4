#pragma once

#include <cmath>
#include <vector>

#include "base/geometry.h"
#include "base/numeric.h"

namespace plotwerk {

class DrawArea;

/// The arc on which the scale of an angular meter lies. Angles are degrees clockwise from the top.
struct MeterDial {
    Point center;
    int radius = 0;
    double startAngle = -90;
    double endAngle = 90;

    static PointF directionOf(double angle) { return {std::sin(toRadians(angle)), -std::cos(toRadians(angle))}; }

    PointF exactCenter() const { return {static_cast<double>(center.x), static_cast<double>(center.y)}; }
    PointF at(double angle, double distance) const { return exactCenter() + directionOf(angle) * distance; }
    Point pixelAt(double angle, double distance) const {
        const PointF point = at(angle, distance);
        return {roundToInt(point.x), roundToInt(point.y)};
    }
    double span() const { return std::abs(endAngle - startAngle); }
};

/// An arc whose radius may change evenly along it.
struct SpiralArc {
    PointF center;
    double startAngle;
    double endAngle;
    double startRadius;
    double endRadius;

    /// The points for `DrawArea::bezierToPolygon`, x and y in turn: the ends of `steps` equal steps, and one more
    /// beyond each end of the arc.
    std::vector<double> knots(int steps, bool backwards) const;
};

/// Paints the area between two smooth curves, given by their knots. The second leads back to the start of the first.
void paintBetweenCurves(DrawArea& area, const std::vector<double>& there, const std::vector<double>& back,
                        int edgeColor, int fillColor);

}  // namespace plotwerk

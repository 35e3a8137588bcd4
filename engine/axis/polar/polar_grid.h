// Bands and lines around the centre of a polar chart. Spokes are directions in degrees, clockwise from the top.
#pragma once

#include "base/array_view.h"
#include "base/geometry.h"

namespace plotwerk {

class DrawArea;

PointF polarPoint(Point center, double radius, double degrees);

/// Whether the spokes are too few to span a polygon.
constexpr bool isCircularGrid(DoubleArray spokes) { return spokes.size() < 3; }

/// The spoke before the one at `index`; that before the first is the last.
constexpr double previousSpoke(DoubleArray spokes, int index) { return index > 0 ? spokes[index - 1] : spokes.back(); }

void drawPolygon(DrawArea& area, ArrayView<PointF> corners, int edgeColor, int fillColor);

/// The radius past which a band or line around `center` keeps more than `reach` pixels off a surface of the given
/// size; infinite where the polygon through the spokes has an edge that runs close by the centre.
double outermostReachingRadius(Point center, int width, int height, DoubleArray spokes, double reach);

/// Fills the band between two radii.
void drawRadialZone(DrawArea& area, Point center, int r1, int r2, DoubleArray spokes, int color);
/// Draws the polygon through the spokes, or the circle.
void drawRadialGrid(DrawArea& area, Point center, int radius, DoubleArray spokes, int color, int width);

}  // namespace plotwerk

// Bands and lines around the centre of a polar chart. Spokes are directions in degrees, clockwise from the top.
#pragma once

#include <algorithm>
#include <cstdint>

#include "base/array_view.h"
#include "base/geometry.h"
#include "draw/line_obj.h"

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
/// The radius within which a band or line around `center` keeps more than `reach` pixels off a surface of the given
/// size.
double innermostReachingRadius(Point center, int width, int height, double reach);

/// The most pieces (the part of a band or a line between two spokes) that one grid draws as far as `kOffSurfaceReach`
/// off the surface, as grids that run past the page always have. Pieces that far off cannot show, and a grid of more
/// pieces than this, thousands of rings by thousands of spokes on a vast plot area, keeps only those that can: its work
/// and output then follow the page rather than the plot area.
inline constexpr int64_t kMostFarReachingGridPieces = 1 << 16;

/// How far past its width an edge or a line can still tint a pixel through smoothing.
inline constexpr double kSmoothingReach = 1;

/// How far off the surface, besides the width of its lines, a grid of `rings` bands or lines between `spokes` spokes
/// draws its pieces.
constexpr double gridReach(int64_t rings, int64_t spokes) {
    // Too few spokes for a polygon draw circles, one piece a ring.
    return spokes >= 3 && rings * spokes > kMostFarReachingGridPieces ? kSmoothingReach : kOffSurfaceReach;
}

/// Fills the band between two radii, with the pieces of a polygon band that come within `reach` pixels of the surface.
void drawRadialZone(DrawArea& area, Point center, int r1, int r2, DoubleArray spokes, int color, double reach);
/// Draws the polygon through the spokes, with its edges that come within `reach` and their width of the surface, or
/// the circle.
void drawRadialGrid(DrawArea& area, Point center, int radius, DoubleArray spokes, int color, int width, double reach);

}  // namespace plotwerk

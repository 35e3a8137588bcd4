// The areas that make the points of a line clickable. A band is the strip to both sides of a flat line; a ribbon is
// what a line sweeps on its way `toBack`.
#pragma once

#include <vector>

#include "base/geometry.h"

namespace plotwerk {

/// No area, two opposite corners of a rectangle, or a polygon.
using HotSpot = std::vector<PointF>;

/// The hot spot as an image map takes it (text/format/outline.h): turned to the screen, clipped and rounded.
std::vector<int> toOutline(HotSpot spot, bool swapXY, const Rect& clip);

/// Truncated to whole pixels.
PointF wholeMidpoint(PointF a, PointF b);

/// The band along one segment. It reaches `halfWidth` behind `from`, and ends at `to`.
HotSpot makeImageMap2D(PointF from, PointF to, double halfWidth);
/// The band along two segments that meet at `point`. The ends are square; a sharp corner is cut off.
HotSpot makeImageMap2D(PointF before, PointF point, PointF after, double halfWidth);
/// The band along a piece of a smooth curve, of at least two points.
HotSpot bandAlongCurve(const std::vector<PointF>& curve, double halfWidth);

/// The ribbon of one segment. One without a length is made two pixels long.
HotSpot makeImageMap3D(PointF from, PointF to, PointF toBack);
/// The ribbon of two segments that meet at `point`, as one outline even where it folds over.
HotSpot makeImageMap3D(PointF before, PointF point, PointF after, PointF toBack);
/// The same for a piece of a curve, of at least two points.
HotSpot makeImageMap3D(std::vector<PointF> curve, PointF toBack);

}  // namespace plotwerk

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

/// The band along two segments that meet at `point`. The ends are square; a sharp corner is cut off.
HotSpot bandThrough(PointF before, PointF point, PointF after, double halfWidth);
/// The band along a piece of a smooth curve, of at least two points.
HotSpot bandAlongCurve(const std::vector<PointF>& curve, double halfWidth);

HotSpot ribbonFace(PointF from, PointF to, PointF toBack);
/// The ribbon of two segments that meet at `point`, as one outline even where it folds over.
HotSpot ribbonThrough(PointF before, PointF point, PointF after, PointF toBack);
/// The same for a piece of a curve, of at least two points.
HotSpot ribbonAlongCurve(std::vector<PointF> curve, PointF toBack);

}  // namespace plotwerk

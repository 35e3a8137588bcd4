// Smooth curves through points, as dense polylines.
#pragma once

#include <vector>

#include "layers/line/multi_line.h"

namespace plotwerk {

/// How many times a segment of a curve is halved at most while it strays from straight.
inline constexpr int kMaxSplineSubdivisions = 10;
/// The most points that a curve through many points far apart on a page more than `kMostColumnSteps` pixels long, or
/// round a disc far larger than its page, is given: past this, its segments share them out alike.
inline constexpr int kMostSplinePoints = 1 << 18;

struct SplineShape {
    double tension = 0;
    bool monotonicX = false;  ///< The curve does not overshoot its points in x.
    bool monotonicY = false;
    /// In the orientation of the points. Pieces of the curve that lie well outside are left straight.
    Size chartSize;
    int subdivisions = kMaxSplineSubdivisions;
};

/// One coordinate of a cubic Hermite segment.
struct HermiteSpan {
    double from;
    double to;
    double fromTangent;
    double toTangent;
};

/// Appends the segment's points, without its start, densely enough to look smooth, halving it up to `subdivisions`
/// times. They all get the flag `gapAfter`.
void evalHermiteSpline(std::vector<XYPoint>& curve, const HermiteSpan& x, const HermiteSpan& y, bool gapAfter,
                       Size chartSize, int subdivisions);

/// Appends the cardinal spline from `p1` (left out) to `p2`. One of their neighbours `p0` and `p3` may be null, at an
/// end of the line.
void getMaxSplinePoints(std::vector<XYPoint>& curve, const XYPoint* p0, const XYPoint& p1, const XYPoint& p2,
                        const XYPoint* p3, const SplineShape& shape);

}  // namespace plotwerk

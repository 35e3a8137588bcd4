#include "charts/polar/polar_spline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/array_view.h"
#include "layers/line/spline_geometry.h"

namespace plotwerk {
namespace {

/// An outlier on a fixed scale may lie any distance away.
constexpr int kMaxStepsPerSegment = 4096;

/// One coordinate of the segment from p1 (t = 0) to p2 (t = 1).
class CardinalCubic {
public:
    CardinalCubic(double s, double p0, double p1, double p2, double p3)
        : c0_(-s * p0 + (2 - s) * p1 + (s - 2) * p2 + s * p3),
          c1_(2 * s * p0 + (s - 3) * p1 + (3 - 2 * s) * p2 - s * p3),
          c2_(-s * p0 + s * p2),
          c3_(p1) {}

    double at(double t) const { return ((c0_ * t + c1_) * t + c2_) * t + c3_; }

private:
    double c0_;
    double c1_;
    double c2_;
    double c3_;
};

const XYPoint& around(const std::vector<XYPoint>& points, int segment, int offset) {
    return points[floorMod(segment + offset, countOf(points))];
}

/// A step for every two pixels that the segment spans.
int stepsOf(const std::vector<XYPoint>& points, int segment, int mostSteps) {
    const XYPoint& p1 = around(points, segment, 0);
    const XYPoint& p2 = around(points, segment, 1);
    const double extent = std::max(std::abs(p1.x - p2.x), std::abs(p1.y - p2.y));
    return std::min(ceilToInt(extent * 0.5), mostSteps);
}

void appendInnerPoints(std::vector<XYPoint>& curve, const std::vector<XYPoint>& points, int segment, double tension,
                       int mostSteps) {
    const XYPoint p0 = around(points, segment, -1);
    const XYPoint p1 = around(points, segment, 0);
    const XYPoint p2 = around(points, segment, 1);
    const XYPoint p3 = around(points, segment, 2);
    const double s = (1 - tension) * 0.5;
    const CardinalCubic x(s, p0.x, p1.x, p2.x, p3.x);
    const CardinalCubic y(s, p0.y, p1.y, p2.y, p3.y);

    const int steps = stepsOf(points, segment, mostSteps);
    for (int step = 1; step < steps; ++step) {
        const double t = static_cast<double>(step) / steps;
        curve.push_back({x.at(t), y.at(t), p1.gapAfter});
    }
}

}  // namespace

std::vector<XYPoint> loopSpline(const std::vector<XYPoint>& points, double tension, bool closed) {
    const int count = countOf(points);
    if (count < 3) return {};
    const int segments = closed ? count : count - 1;
    // Segments far apart, such as on a disc millions of pixels across, share out a bounded number of steps.
    int64_t allSteps = 0;
    for (int i = 0; i < segments; ++i) allSteps += stepsOf(points, i, kMaxStepsPerSegment);
    const int mostSteps =
        allSteps > kMostSplinePoints ? std::max(kMostSplinePoints / segments, 1) : kMaxStepsPerSegment;

    std::vector<XYPoint> curve;
    for (int i = 0; i < count; ++i) {
        curve.push_back(points[i]);
        if (i < segments) appendInnerPoints(curve, points, i, tension, mostSteps);
    }
    return curve;
}

}  // namespace plotwerk

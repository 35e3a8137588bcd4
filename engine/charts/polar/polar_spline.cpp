#include "charts/polar/polar_spline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/array_view.h"
#include "draw/line_obj.h"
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

/// Whether the segment from p1 to p2 keeps beyond reach of the page: it lies within its Bézier control points.
bool isOffPage(const std::vector<XYPoint>& points, int segment, double s, Size page) {
    const XYPoint& p0 = around(points, segment, -1);
    const XYPoint& p1 = around(points, segment, 0);
    const XYPoint& p2 = around(points, segment, 1);
    const XYPoint& p3 = around(points, segment, 2);
    const auto isOff = [s](double q0, double q1, double q2, double q3, int extent) {
        const auto [lowest, highest] = std::minmax({q1, q1 + s * (q2 - q0) / 3, q2 - s * (q3 - q1) / 3, q2});
        return highest < -kOffSurfaceReach || lowest > static_cast<double>(extent) + kOffSurfaceReach;
    };
    return isOff(p0.x, p1.x, p2.x, p3.x, page.width) || isOff(p0.y, p1.y, p2.y, p3.y, page.height);
}

/// A step for every two pixels that the segment spans; one for a segment off the page.
int stepsOf(const std::vector<XYPoint>& points, int segment, double s, Size page, int mostSteps) {
    if (isOffPage(points, segment, s, page)) return 1;
    const XYPoint& p1 = around(points, segment, 0);
    const XYPoint& p2 = around(points, segment, 1);
    const double extent = std::max(std::abs(p1.x - p2.x), std::abs(p1.y - p2.y));
    return std::min(ceilToInt(extent * 0.5), mostSteps);
}

void appendInnerPoints(std::vector<XYPoint>& curve, const std::vector<XYPoint>& points, int segment, double s,
                       int steps) {
    const XYPoint p0 = around(points, segment, -1);
    const XYPoint p1 = around(points, segment, 0);
    const XYPoint p2 = around(points, segment, 1);
    const XYPoint p3 = around(points, segment, 2);
    const CardinalCubic x(s, p0.x, p1.x, p2.x, p3.x);
    const CardinalCubic y(s, p0.y, p1.y, p2.y, p3.y);

    for (int step = 1; step < steps; ++step) {
        const double t = static_cast<double>(step) / steps;
        curve.push_back({x.at(t), y.at(t), p1.gapAfter});
    }
}

}  // namespace

std::vector<XYPoint> loopSpline(const std::vector<XYPoint>& points, double tension, bool closed, Size page) {
    const int count = countOf(points);
    if (count < 3) return {};
    const int segments = closed ? count : count - 1;
    const double s = (1 - tension) * 0.5;
    // Segments far apart on the page, such as round a disc millions of pixels across, share out a bounded number of
    // steps alike.
    int64_t allSteps = 0;
    int onPage = 0;
    for (int i = 0; i < segments; ++i) {
        const int steps = stepsOf(points, i, s, page, kMaxStepsPerSegment);
        allSteps += steps;
        onPage += isOffPage(points, i, s, page) ? 0 : 1;
    }
    const int mostSteps =
        allSteps > kMostSplinePoints ? std::max(kMostSplinePoints / std::max(onPage, 1), 1) : kMaxStepsPerSegment;

    std::vector<XYPoint> curve;
    for (int i = 0; i < count; ++i) {
        curve.push_back(points[i]);
        if (i < segments) appendInnerPoints(curve, points, i, s, stepsOf(points, i, s, page, mostSteps));
    }
    return curve;
}

}  // namespace plotwerk

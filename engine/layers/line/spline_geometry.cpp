#include "layers/line/spline_geometry.h"

#include <algorithm>
#include <cmath>

namespace plotwerk {
namespace {

/// Of the tangents from the chord, in pixels squared.
constexpr double kMaxFlatDeviation = 4;
/// Even a wide line shows nothing of what lies this far outside the chart.
constexpr double kChartMargin = 20;

double deviation(const HermiteSpan& span) {
    const double chord = span.to - span.from;
    return std::max(square(chord - span.fromTangent), square(chord - span.toTangent));
}

/// A curve stays within its Bézier control values.
bool isOffChart(const HermiteSpan& span, int chartExtent) {
    const auto [lowest, highest] =
        std::minmax({span.from, span.from + span.fromTangent / 3, span.to - span.toTangent / 3, span.to});
    return highest < -kChartMargin || lowest > chartExtent + kChartMargin;
}

std::pair<HermiteSpan, HermiteSpan> halves(const HermiteSpan& span) {
    const double middle = (4 * (span.from + span.to) + (span.fromTangent - span.toTangent)) * 0.125;
    const double tangent = (6 * (span.to - span.from) - (span.fromTangent + span.toTangent)) * 0.125;
    return {{span.from, middle, span.fromTangent * 0.5, tangent}, {middle, span.to, tangent, span.toTangent * 0.5}};
}

void subdivide(std::vector<XYPoint>& curve, const HermiteSpan& x, const HermiteSpan& y, bool gapAfter, Size chartSize,
               int depth) {
    // A segment whose tangents have overflowed has no shape to follow, and stays straight as well.
    const double error = deviation(x) + deviation(y);
    if (depth == 0 || error <= kMaxFlatDeviation || !std::isfinite(error) || isOffChart(x, chartSize.width) ||
        isOffChart(y, chartSize.height)) {
        curve.push_back({x.to, y.to, gapAfter});
        return;
    }
    const auto [firstX, secondX] = halves(x);
    const auto [firstY, secondY] = halves(y);
    subdivide(curve, firstX, firstY, gapAfter, chartSize, depth - 1);
    subdivide(curve, secondX, secondY, gapAfter, chartSize, depth - 1);
}

/// One coordinate of a segment, with the steps to its neighbours: `kNoValue` where it has none.
struct Steps {
    double from;
    double to;
    double before;
    double after;

    double own() const { return to - from; }
};

/// How much the later of the two steps that meet at a point counts in its tangent, at both ends of a segment.
struct Weights {
    double atStart = 0.5;
    double atEnd = 0.5;
};

/// These make a tangent the harmonic mean of two steps in one direction, and 0 between opposite ones.
Weights monotonicWeights(const Steps& steps) {
    const auto weight = [](double earlier, double later) {
        return std::abs(earlier) / (std::abs(later) + std::abs(earlier));
    };
    return {weight(steps.before, steps.own()), weight(steps.own(), steps.after)};
}

HermiteSpan spanOf(const Steps& steps, Weights weights, double tension) {
    const auto tangent = [tension](double earlier, double later, double weight) {
        return (earlier * (1 - weight) + later * weight) * (1 - tension);
    };
    // An end of the line has no curvature.
    const auto naturalEnd = [&](double otherTangent) { return 1.5 * steps.own() - 0.5 * otherTangent; };

    HermiteSpan span{steps.from, steps.to, tangent(steps.before, steps.own(), weights.atStart),
                     tangent(steps.own(), steps.after, weights.atEnd)};
    if (isNoValue(steps.before)) span.fromTangent = naturalEnd(span.toTangent);
    if (isNoValue(steps.after)) span.toTangent = naturalEnd(span.fromTangent);
    return span;
}

}  // namespace

void evalHermiteSpline(std::vector<XYPoint>& curve, const HermiteSpan& x, const HermiteSpan& y, bool gapAfter,
                       Size chartSize, int subdivisions) {
    subdivide(curve, x, y, gapAfter, chartSize, subdivisions);
}

void getMaxSplinePoints(std::vector<XYPoint>& curve, const XYPoint* p0, const XYPoint& p1, const XYPoint& p2,
                        const XYPoint* p3, const SplineShape& shape) {
    if ((shape.monotonicX && p1.x == p2.x) || (shape.monotonicY && p1.y == p2.y)) return curve.push_back(p2);

    const Steps x{p1.x, p2.x, p0 ? p1.x - p0->x : kNoValue, p3 ? p3->x - p2.x : kNoValue};
    const Steps y{p1.y, p2.y, p0 ? p1.y - p0->y : kNoValue, p3 ? p3->y - p2.y : kNoValue};
    // A coordinate that is free follows the weights of one that is not.
    Weights xWeights = shape.monotonicX ? monotonicWeights(x) : Weights{};
    const Weights yWeights = shape.monotonicY ? monotonicWeights(y) : xWeights;
    if (!shape.monotonicX) xWeights = yWeights;

    evalHermiteSpline(curve, spanOf(x, xWeights, shape.tension), spanOf(y, yWeights, shape.tension), p1.gapAfter,
                      shape.chartSize, shape.subdivisions);
    curve.back().gapAfter = p2.gapAfter;
}

}  // namespace plotwerk

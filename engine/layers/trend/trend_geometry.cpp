/*
 * Evaluates a fit that was made in pixels and turns it into shapes to draw or to point at. The two
 * line objects answer for one column at a time: they add the plot corner before asking the fit and
 * take it off the result, so callers work in pixels relative to the plot area. A straight fit is
 * instead cut to the plot area from its two parameters. The hot spot steps along such a line
 * object, thins the points and offsets them along their normals.
 */
#include "layers/trend/trend_geometry.h"

#include <algorithm>
#include <cmath>

#include "base/plane_vectors.h"
#include "base/reduce_line.h"

namespace plotwerk {
namespace {

/// How far a hot spot may stray from its curve: a share of its reach, but no less than this many pixels.
constexpr double kToleranceOfReach = 0.75;
constexpr double kMinTolerance = 2;

/// The corners of a curve over the columns it is stepped along, at most one for each, with y kept inside the plot area.
std::vector<PointF> cornersOf(LineObj& curve, int plotHeight, ColumnRange columns, double tolerance) {
    const double bottom = plotHeight - 1.0;
    std::vector<PointF> points;
    const auto addCorner = [&](double column) {
        const double y = curve.getY(column);
        points.push_back({column, y < bottom ? std::max(y, 0.0) : bottom});
    };
    const double last = columns.end - 1.0;
    const int step = columnStep(columns.count());
    for (double column = columns.first; column < last; column += step) addCorner(column);
    // The loop stops short of the last column, which is added here whatever the step: ten columns
    // in steps of 4 give 0, 4, 8 and 9.
    if (columns.count() >= 1) addCorner(last);
    return nqv::reducedLine(points, tolerance);
}

/// The unit normal at a corner of a polyline that runs to the right; straight down at its ends.
PointF normalAt(const std::vector<PointF>& corners, size_t i) {
    if (i == 0 || i + 1 == corners.size()) return {0, 1};
    const PointF along = plane::unit(corners[i] - corners[i - 1]) + plane::unit(corners[i + 1] - corners[i]);
    return plane::leftOf(plane::unit(along)) * -1;
}

}  // namespace

void TrendLine::setFit(const nqv::Regression* fit, Point plotCorner) {
    fit_ = fit;
    plotCorner_ = plotCorner;
}

double TrendLine::getY(double x) {
    const double y = fit_ ? fit_->getY(x + plotCorner_.x) : kNoValue;
    return isNoValue(y) ? kNoValue : y - plotCorner_.y;
}

double ErrBand::getY(double x) {
    const double column = std::trunc(x) + plotCorner_.x;
    const double y = fit_.getY(column);
    const double error = reach_.isConfidence ? fit_.getLineErr(column) : fit_.getPointErr(column);
    if (isNoValue(y) || isNoValue(error)) return kNoValue;

    const double distance = error * reach_.errors;
    const auto origin = reach_.growthOrigin;
    // Pixel rows grow downwards, so a positive error is subtracted to move the edge up. With a
    // growth origin it is a factor instead: origin 300, y 200 and distance 0.1 give 300 - 100 *
    // 1.105, about 189.5.
    return (origin ? std::exp(distance) * (y - *origin) + *origin : y - distance) - plotCorner_.y;
}

std::optional<TrendSegment> computeTrendLine(const nqv::Regression& fit, const LayerFrame& plot) {
    const double intercept = fit.getParam(0);
    const double slope = fit.getParam(1);
    if (!isUsableValue(intercept) || !std::isfinite(slope)) return {};

    const double left = plot.x;
    const double top = plot.y;
    const double right = left + plot.width;
    const double bottom = top + plot.height;
    const auto pixel = [](double x, double y) { return Point{clampRound(x), clampRound(y)}; };
    // A slope of kNoValue stands for a vertical fit, and the intercept is then its x.
    if (isNoValue(slope)) {
        const double x = intercept;
        if (x < left || x >= right) return {};
        return TrendSegment{pixel(x, top), pixel(x, bottom)};
    }

    const double leftY = nqv::round(left * slope + intercept);
    const double rightY = nqv::round(right * slope + intercept);
    if (std::max(leftY, rightY) < top || std::min(leftY, rightY) >= bottom) return {};
    const auto movedInside = [&](double x, double y) {
        const double edge = y < top ? top : bottom;
        // The division cannot meet a slope of 0: a level line has equal ends, which were rejected
        // above or need no move. With slope 2, intercept 0 and bottom 100, an end at y 200 moves
        // to x 50.
        return y < top || y > bottom ? pixel((edge - intercept) / slope, edge) : pixel(x, y);
    };
    return TrendSegment{movedInside(left, leftY), movedInside(right, rightY)};
}

std::vector<int> outlineOfCurve(LineObj& curve, Point corner, int plotHeight, ColumnRange columns, int reach) {
    if (columns.count() < 1) return {};
    const std::vector<PointF> corners =
        cornersOf(curve, plotHeight, columns, std::max(kMinTolerance, kToleranceOfReach * reach));

    std::vector<int> outline;
    const auto addVertex = [&](size_t i, double offset) {
        const PointF vertex = corners[i] + normalAt(corners, i) * offset;
        outline.push_back(ceilToInt(vertex.x + corner.x));
        outline.push_back(ceilToInt(vertex.y + corner.y));
    };
    // Forwards along the upper side, then backwards along the lower one, so that the vertices form
    // one closed ring.
    for (size_t i = 0; i < corners.size(); ++i) addVertex(i, -reach);
    for (size_t i = corners.size(); i-- > 0;) addVertex(i, reach);
    return outline;
}

}  // namespace plotwerk

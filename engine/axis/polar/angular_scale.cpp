/*
 * Converts values to angles and back, and traces the edge of a zone along a polygon. For the
 * polygon, corners and zone ends are first moved into the range of the scale, then the way is put
 * together from the start point, the corners passed and the end point. The points lie around an
 * origin of zero at a radius of one, so the caller can scale the same way to both radii of a band.
 */
#include "axis/polar/angular_scale.h"

#include <limits>
#include <optional>

#include "axis/polar/polar_grid.h"
#include "base/numeric.h"

namespace plotwerk {
namespace {

/// Moves a value into the scale by whole spans. Both limits stay as they are, so that they can bound a full turn.
double intoRange(const AngularScale& scale, double value) {
    // On a scale from 0 to 360, -30 becomes 330 and 400 becomes 40. Whole turns above the range
    // land on the upper limit, those below on the lower one.
    if (value < scale.smallest()) return scale.smallest() + nqv::pmod(value - scale.smallest(), scale.span());
    if (value > scale.largest()) return scale.largest() - nqv::pmod(scale.largest() - value, scale.span());
    return value;
}

PointF unitPoint(const AngularScale& scale, double value, double distance = 1) {
    return polarPoint({}, distance, scale.angleOf(value));
}

/// Where the direction of a value meets the polygon. It misses a side that spans more than half a turn.
std::optional<PointF> pointOnSide(const AngularScale& scale, const std::vector<double>& corners, double value) {
    const auto above = std::upper_bound(corners.begin(), corners.end(), value);
    // Past the last corner the side runs on to the first one, a span further; the line below does
    // the same before the first.
    const double next = above != corners.end() ? *above : corners.front() + scale.span();
    const double previous = above != corners.begin() ? above[-1] : corners.back() - scale.span();
    if (value == previous || value == next) return unitPoint(scale, value);

    const double side = (next - previous) / scale.span() * 360;
    if (side > 180) return {};
    const double toNext = (next - value) / scale.span() * 360;
    // The side passes the centre at cos(side / 2), and farther away to either side of its middle.
    // Between corners 90 degrees apart, the middle lies at 0.707 / 1.
    return unitPoint(scale, value, std::cos(toRadians(side / 2)) / std::cos(toRadians(side / 2 - toNext)));
}

}  // namespace

double AngularScale::angleOf(double value) const {
    const double turned = lower != upper ? (value - lower) / (upper - lower) * 360 : 0;
    // From 0 to 50 with a start angle of 90, the value 10 lies at 90 + 72 = 162 degrees, or at 18
    // anticlockwise.
    return nqv::pmod(anticlockwise ? startAngle - turned : turned + startAngle, 360);
}

double AngularScale::valueAt(double degrees) const {
    return lower + (upper - lower) * nqv::pmod(anticlockwise ? 360 - degrees : degrees, 360) / 360;
}

std::vector<PointF> polygonArc(const AngularScale& scale, DoubleArray corners, double start, double end) {
    std::vector<double> sorted;
    for (const double corner : corners) {
        if (const double value = intoRange(scale, corner); std::isfinite(value)) sorted.push_back(value);
    }
    if (sorted.empty()) return {};
    // Moving corners into the range can change their order, and pointOnSide searches them by
    // bisection.
    std::sort(sorted.begin(), sorted.end());
    // Taken before the ends are moved, which loses the number of turns: 90 to 450 becomes 90 to
    // 90.
    const bool spansWholeTurn = end - start >= scale.span();
    start = intoRange(scale, start);
    end = intoRange(scale, end);

    std::vector<PointF> arc;
    const auto addEnd = [&](double value) {
        if (const auto point = pointOnSide(scale, sorted, value)) arc.push_back(*point);
    };
    const auto addCornersBetween = [&](double from, double to) {
        for (const double corner : sorted) {
            if (corner > from && corner < to) arc.push_back(unitPoint(scale, corner));
        }
    };

    addEnd(start);
    if (start < end || (start == end && !spansWholeTurn)) {
        addCornersBetween(start, end);
    } else {
        constexpr double kInfinity = std::numeric_limits<double>::infinity();
        // The way crosses the limit of the scale: from 300 to 60 it takes the corners above 300,
        // then those below 60.
        addCornersBetween(start, kInfinity);
        addCornersBetween(-kInfinity, end);
    }
    addEnd(end);
    return arc;
}

}  // namespace plotwerk

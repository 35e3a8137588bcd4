/*
 * Reads the height of a line at a given x, by bisecting to the segment and interpolating within
 * it, and sets the gap flag to tell whether that spot lies on a bridged gap.
 */
#include "layers/line/multi_line.h"

namespace plotwerk {
namespace {

/// The first point at or beyond `x`. Callers may give points in any order, which rules `std::lower_bound` out.
size_t bisect(const std::vector<XYPoint>& points, double x) {
    const bool ascending = points.back().x >= points.front().x;
    size_t first = 0;
    for (size_t last = points.size(); first < last;) {
        const size_t middle = first + (last - first) / 2;
        if (ascending ? points[middle].x < x : points[middle].x > x) {
            first = middle + 1;
        } else {
            last = middle;
        }
    }
    return first;
}

}  // namespace

double MultiLine::getY(double x) {
    // Cleared first, so that no early return keeps the flag of a previous call.
    setGap(false);
    if (points_.empty()) return kNoValue;
    x += origin_.x;

    const size_t found = bisect(points_, x);
    if (found == points_.size()) return kNoValue;
    const XYPoint& next = points_[found];
    if (next.x == x) {
        setGap(next.gapAfter);
        return next.y - origin_.y;
    }
    if (found == 0) return kNoValue;

    const XYPoint& previous = points_[found - 1];
    // The divisor is not 0, as `previous` lies short of x and `next` beyond it. Between 10 and 20,
    // an x of 12 gives t = 0.8, the share of `previous`.
    const double t = (next.x - x) / (next.x - previous.x);
    setGap(previous.gapAfter);
    return (1 - t) * next.y + t * previous.y - origin_.y;
}

}  // namespace plotwerk

/*
 * Replaces the given points by a staircase. `layout` rounds each point and, before appending it,
 * adds the corners that lead there from the last one; the alignment decides whether the riser
 * stands at the new point, halfway, or at the old one. Corners inherit the gap flag of the point
 * they start from, so a bridged step is marked along its whole length.
 */
#include "layers/line/step_line.h"

#include <algorithm>
#include <utility>

namespace plotwerk {

void StepLine::layout(PointF origin) {
    MultiLine::layout(origin);
    const std::vector<XYPoint> given = std::exchange(points_, {});
    points_.reserve(2 * given.size());
    for (const XYPoint& exact : given) {
        const XYPoint point{nqv::round(exact.x), nqv::round(exact.y), exact.gapAfter};
        // Passes a copy, because adding corners may move the last point or reallocate the list.
        if (!points_.empty()) addCorners(XYPoint(points_.back()), point);
        points_.push_back(point);
    }
}

void StepLine::addCorners(const XYPoint& from, const XYPoint& to) {
    if (isInLeftColumn(alignment_)) {
        points_.push_back({to.x, from.y, from.gapAfter});
    } else if (isInCenterColumn(alignment_)) {
        const double middle = std::trunc((from.x + to.x) * 0.5);
        extendLevel(from, middle);
        points_.push_back({middle, to.y, from.gapAfter});
    } else {
        points_.push_back({from.x, to.y, from.gapAfter});
    }
}

/// Carries the level of the last point, `from`, on to `x`. A level that only passes through it stays one segment.
void StepLine::extendLevel(const XYPoint& from, double x) {
    // Centred points (0, 8), (10, 4), (20, 6) show it: the level at 4 starts at 5, so its point at
    // 10 is moved on to 15 instead of gaining a neighbour. If x turns back at `from`, or the gap
    // flag changes there, the point must stay.
    if (points_.size() >= 2) {
        const XYPoint& start = points_[points_.size() - 2];
        if (start.y == from.y && start.gapAfter == from.gapAfter && from.x >= std::min(start.x, x) &&
            from.x <= std::max(start.x, x)) {
            points_.back().x = x;
            return;
        }
    }
    points_.push_back({x, from.y, from.gapAfter});
}

}  // namespace plotwerk

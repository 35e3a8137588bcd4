/*
 * Collects a line's points with the items they belong to, and in `layout` puts a smooth curve in
 * their place. Two index maps tie the curve to the items: one from given points to items, filled
 * by `setData`, and one from items to curve points, filled while bending. `pieceAround` reads the
 * second map, so it yields nothing until `layout` has made a curve.
 */
#include "layers/line/cardinal_spline.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "base/plane_vectors.h"
#include "draw/line_obj.h"

namespace plotwerk {
namespace {

constexpr int kNoPoint = -1;

// Equal neighbours count as neither rising nor falling, so a constant coordinate, a single point
// and an empty list are all monotonic.
bool isMonotonic(const std::vector<XYPoint>& points, double XYPoint::*coordinate) {
    bool rises = false;
    bool falls = false;
    for (size_t i = 1; i < points.size() && !(rises && falls); ++i) {
        rises |= points[i].*coordinate > points[i - 1].*coordinate;
        falls |= points[i].*coordinate < points[i - 1].*coordinate;
    }
    return !(rises && falls);
}

}  // namespace

Monotonicity detectMonotonicity(const std::vector<XYPoint>& points) {
    const bool inY = isMonotonic(points, &XYPoint::y);
    if (isMonotonic(points, &XYPoint::x)) return inY ? kMonotonicXY : kMonotonicX;
    return inY ? kMonotonicY : kMonotonicNone;
}

void CardinalSpline::setData(double x, double y, int index) {
    MultiLine::setData(x, y, index);
    // Keeps the map as long as `points_`: a point that the base call has added gets this index,
    // and a call that adds none leaves the map alone.
    itemOfPoint_.resize(points_.size(), index);
}

void CardinalSpline::layout(PointF origin) {
    MultiLine::layout(origin);
    if (!hasPointsToBend()) return;

    // The points are moved out because `bendThrough` reads them as knots while it rebuilds
    // `points_`.
    const std::vector<XYPoint> knots = std::exchange(points_, {});
    const bool isVastPage = std::max(shape_.chartSize.width, shape_.chartSize.height) > kMostColumnSteps;
    // Without a vast page the limit is INT_MAX, so this first pass succeeds and the coarser one is
    // not needed.
    if (bendThrough(knots, shape_, isVastPage ? kMostSplinePoints : INT_MAX)) return;
    // Too many segments stray too far: each gets its share of the points.
    SplineShape coarser = shape_;
    // There are at least three knots here, so the divisor is at least 2. With a share of 20, 6
    // subdivisions (64 points) drop to 4 (16 points).
    const int share = kMostSplinePoints / (countOf(knots) - 1);
    while (coarser.subdivisions > 0 && (1 << coarser.subdivisions) > share) --coarser.subdivisions;
    bendThrough(knots, coarser, INT_MAX);
}

bool CardinalSpline::bendThrough(const std::vector<XYPoint>& knots, const SplineShape& shape, int mostPoints) {
    points_.assign(1, knots.front());
    // Sized by the highest item rather than the last one, since the items need not ascend. Items
    // without a point keep -1.
    pointOfItem_.assign(*std::max_element(itemOfPoint_.begin(), itemOfPoint_.end()) + 1, kNoPoint);
    pointOfItem_[itemOfPoint_.front()] = 0;
    for (size_t k = 1; k < knots.size(); ++k) {
        getMaxSplinePoints(points_, k > 1 ? &knots[k - 2] : nullptr, knots[k - 1], knots[k],
                           k + 1 < knots.size() ? &knots[k + 1] : nullptr, shape);
        // Giving up leaves both members half filled; the next call starts them afresh.
        if (countOf(points_) > mostPoints) return false;
        pointOfItem_[itemOfPoint_[k]] = countOf(points_) - 1;
    }
    return true;
}

// ---- Pieces. A place on the curve is a point's index, with a fraction for the way on to the next. ----

std::vector<PointF> CardinalSpline::pieceAround(int item, bool bridgesGaps) const {
    const int point = pointOf(item);
    if (point == kNoPoint) return {};
    double first = halfWayBetween(point, neighbourPoint(item, -1, bridgesGaps));
    double last = halfWayBetween(point, neighbourPoint(item, +1, bridgesGaps));
    if (first > last) std::swap(first, last);  // On a reversed axis the curve runs against the items.

    std::vector<PointF> piece{positionAt(first)};
    // A piece from 2.5 to 4.25 consists of the place 2.5, points 3 and 4, and the place 4.25. An
    // end on a whole index appears twice.
    for (int i = ceilToInt(first); i <= floorToInt(last); ++i) piece.push_back(points_[i].position());
    piece.push_back(positionAt(last));
    return piece;
}

int CardinalSpline::pointOf(int item) const { return IntArray(pointOfItem_).valueOr(item, kNoPoint); }

/// The item's own point if it has no neighbour.
int CardinalSpline::neighbourPoint(int item, int direction, bool bridgesGaps) const {
    // When gaps are bridged, the search passes over items without a point until it finds one or
    // leaves the map. Falling back on the item's own point makes the piece end there.
    int other = item + direction;
    while (bridgesGaps && hasIndex(pointOfItem_, other) && pointOf(other) == kNoPoint) other += direction;
    return pointOf(other) != kNoPoint ? pointOf(other) : pointOf(item);
}

// Half way is measured along the curve, not by index. With lengths 1, 1 and 4 after points 5, 6
// and 7, half of 6 is 3; the first two segments use up 2, and the remaining 1 of 4 gives the place
// 7.25.
double CardinalSpline::halfWayBetween(int a, int b) const {
    const auto [first, last] = std::minmax(a, b);
    if (last - first <= 1) return first + 0.5 * (last - first);

    const auto lengthAfter = [&](int i) { return plane::length(points_[i + 1].position() - points_[i].position()); };
    double total = 0;
    for (int i = first; i < last; ++i) total += lengthAfter(i);

    double rest = total / 2;
    for (int i = first; i < last; ++i) {
        const double length = lengthAfter(i);
        if (rest < length) return i + rest / length;
        rest -= length;
    }
    // Reached when all the points coincide, as no length then exceeds the rest of 0.
    return last;
}

// For a whole place both indices are the same, so the last point can be asked for without reading
// past it.
PointF CardinalSpline::positionAt(double place) const {
    const PointF from = points_[floorToInt(place)].position();
    const PointF to = points_[ceilToInt(place)].position();
    return from + (to - from) * (place - std::floor(place));
}

}  // namespace plotwerk

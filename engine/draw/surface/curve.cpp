/*
 * Turns knots into a dense polyline by halving cubics until each piece is nearly straight.
 * `appendSmoothCurve` makes one Hermite segment between neighbouring inner knots, with tangents
 * from the adjoining chords, and `flatten` appends its points in order. Each segment leaves out
 * its end, because the next one starts there, so the last point is added separately.
 */
#include "draw/surface/curve.h"

#include <algorithm>
#include <cmath>

#include "base/geometry.h"

namespace plotwerk {
namespace {

/// A cubic, given by its ends and the tangents there.
struct HermiteSegment {
    PointF start;
    PointF startTangent;
    PointF end;
    PointF endTangent;
};

constexpr int kMaxDepth = 10;
constexpr double kFlatEnough = 2.0;  // Square pixels.

double lengthOf(PointF v) { return std::sqrt(v.x * v.x + v.y * v.y); }

/// The tangent between two chords. Each is weighted by the other's length, so that both count alike.
PointF tangentBetween(PointF chord, PointF neighbour) {
    // Chords (3, 0) and (0, 1) give ((3, 0) * 1 + (0, 1) * 3) / 4 = (0.75, 0.75). The caller
    // passes a chord that is not zero, so the divisor is positive even if the neighbour has no
    // length; the tangent is then zero.
    const double chordLength = lengthOf(chord);
    const double neighbourLength = lengthOf(neighbour);
    const PointF sum = chord * neighbourLength + neighbour * chordLength;
    return {sum.x / (neighbourLength + chordLength), sum.y / (neighbourLength + chordLength)};
}

// On a straight, evenly paced segment both tangents equal the chord and the result is 0. It is a
// squared measure, which spares the square root.
double deviationFromChord(const HermiteSegment& segment) {
    const PointF chord = segment.end - segment.start;
    const PointF a = chord - segment.startTangent;
    const PointF b = chord - segment.endTangent;
    return std::max(a.x * a.x, b.x * b.x) + std::max(a.y * a.y, b.y * b.y);
}

void append(std::vector<double>& points, PointF point) { points.insert(points.end(), {point.x, point.y}); }

/// Appends the segment's points without its end.
void flatten(std::vector<double>& points, const HermiteSegment& segment, int depthLeft) {
    if (depthLeft <= 0) return;
    const auto& [p0, t0, p1, t1] = segment;
    if (deviationFromChord(segment) <= kFlatEnough) return append(points, p0);
    // This is the cubic's point at parameter 0.5. The tangents of both halves are scaled by 0.5,
    // because each half covers half the parameter range; without that the pieces would bulge.
    const PointF middle = (p0 + p1) * 0.5 + (t0 - t1) * 0.125;
    const PointF middleTangent = ((p1 - p0) * 6 - t0 - t1) * 0.125;
    flatten(points, {p0, t0 * 0.5, middle, middleTangent}, depthLeft - 1);
    flatten(points, {middle, middleTangent, p1, t1 * 0.5}, depthLeft - 1);
}

}  // namespace

void appendSmoothCurve(std::vector<double>& points, DoubleArray knots) {
    const int count = knots.size() / 2;
    if (count < 4) return;
    const auto knot = [&](int i) { return PointF{knots[2 * i], knots[2 * i + 1]}; };
    for (int i = 1; i + 2 < count; ++i) {
        const PointF chord = knot(i + 1) - knot(i);
        // A repeated knot adds no segment, and its zero chord could make `tangentBetween` divide
        // by zero.
        if (lengthOf(chord) == 0) continue;
        const PointF startTangent = tangentBetween(chord, knot(i) - knot(i - 1));
        const PointF endTangent = tangentBetween(chord, knot(i + 2) - knot(i + 1));
        flatten(points, {knot(i), startTangent, knot(i + 1), endTangent}, kMaxDepth);
    }
    const PointF end = knot(count - 2);
    if (!points.empty() && PointF{points[points.size() - 2], points.back()} != end) append(points, end);
}

}  // namespace plotwerk

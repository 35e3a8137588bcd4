/*
 * Builds the clickable areas of line points in the layer's orientation. Bands are offset by half a
 * width to both sides of the path, while ribbons join a front edge to its copy shifted by
 * `toBack`. Short, coincident or reversing segments are handed on to simpler overloads, and
 * ribbons that fold over are split where their facing changes and then united. `toOutline` is the
 * last step, and it tells a rectangle from a polygon by its having exactly two points.
 */
#include "layers/line/hot_spots/hot_spot_geometry.h"

#include <algorithm>
#include <array>
#include <span>

#include "base/numeric.h"
#include "base/plane_vectors.h"
#include "base/reduce_line.h"
#include "layers/line/hot_spots/polygon_operations.h"

namespace plotwerk {
namespace {

using namespace plane;

/// The cosine of half the sharpest turn whose outer corner is left pointed.
constexpr double kMinMiterCosine = 0.7;
/// Two directions whose sum is no longer than this are opposite.
constexpr double kReversalTolerance = 1e-10;
/// Stands in for the endless miter of a line that turns right round.
constexpr double kLongestMiter = 1e10;
constexpr double kMinCurveTolerance = 2;
/// The ribbons of curves are worked out on a grid this fine, on which their sides are told apart exactly.
constexpr double kGridStep = 1.0 / 256;

int signOf(double value) { return (value > 0) - (value < 0); }

// The corners may come in any order. A rectangle that merely touches the clip is kept, flattened
// onto its border.
HotSpot fixRect(PointF a, PointF b, const Rect& clip) {
    if (std::max(a.x, b.x) < clip.left || std::min(a.x, b.x) > clip.right || std::max(a.y, b.y) < clip.top ||
        std::min(a.y, b.y) > clip.bottom) {
        return {};
    }
    const auto clamped = [&](PointF p) {
        return PointF{std::min<double>(std::max<double>(p.x, clip.left), clip.right),
                      std::min<double>(std::max<double>(p.y, clip.top), clip.bottom)};
    };
    return {clamped(a), clamped(b)};
}

HotSpot squareAround(PointF center, double halfWidth) {
    const PointF toCorner{halfWidth, halfWidth};
    return {center - toCorner, center + toCorner};
}

/// For two segments that are longer than `halfWidth` and do not double back.
HotSpot miteredBand(PointF before, PointF point, PointF after, double halfWidth) {
    const double lengthIn = length(point - before);
    const double lengthOut = length(after - point);
    PointF in = unit(point - before);
    PointF out = unit(after - point);
    PointF bisector = unit(in + out);
    // The sine and cosine are those of half the turn. Negating both vectors below leaves the sine
    // negative, and the cut corner relies on that sign; elsewhere its absolute value is taken.
    const double sine = cross(in, bisector);
    if (sine < 0) {
        // The outside of the turn is then to the left of all three.
        in = in * -1;
        out = out * -1;
        bisector = bisector * -1;
    }
    const double cosine = dot(bisector, in);
    const double miter = cosine != 0 ? halfWidth / cosine : kLongestMiter;
    const double innerReach = miter * std::abs(sine);  // Where the inner sides meet, along each segment.
    const PointF outwards = leftOf(bisector);
    const PointF innerCorner = point - outwards * miter;
    // Where the miter line is level with the far end of a segment too short to reach the inner
    // corner. On a straight line the sine is 0, but then `innerReach` is 0 too and this is not
    // called.
    const auto innerCut = [&](double segmentLength) { return point - outwards * (segmentLength / std::abs(sine)); };

    HotSpot band{before + leftOf(in) * halfWidth};
    // A right-angled turn has a cosine of about 0.707 and stays pointed, its tip 1.41 half widths
    // from the point. A sharper turn gets two corners instead, whose joining edge passes
    // `halfWidth` from the point.
    if (std::abs(cosine) >= kMinMiterCosine) {
        band.push_back(point + outwards * miter);
    } else {
        band.push_back(point + (in - bisector) * (halfWidth / sine));
        band.push_back(point + (bisector - out) * (halfWidth / sine));
    }
    band.push_back(after + leftOf(out) * halfWidth);

    // The outline now returns along the inner side. The inner corner is used if at least one
    // segment reaches it; if neither does, each contributes its cut, and equal lengths would give
    // the same cut twice.
    band.push_back(lengthOut >= innerReach ? after - leftOf(out) * halfWidth : innerCut(lengthOut));
    if (lengthOut >= innerReach || lengthIn >= innerReach) band.push_back(innerCorner);
    if (lengthIn >= innerReach) {
        band.push_back(before - leftOf(in) * halfWidth);
    } else if (lengthIn != lengthOut) {
        band.push_back(innerCut(lengthIn));
    }
    return band;
}

PointF snapped(PointF point, double step) {
    return {nqv::round(point.x / step) * step, nqv::round(point.y / step) * step};
}

/// Which side of its face a segment shows: 1 or -1, and 0 when it is seen edge on.
int facingOf(PointF from, PointF to, PointF toBack) { return signOf(cross(to - from, toBack)); }

/// The ribbon of a front edge that never folds over.
HotSpot sweep(std::span<const PointF> front, PointF toBack) {
    HotSpot ribbon(front.begin(), front.end());
    // The back edge runs in reverse, so that the outline closes without crossing itself.
    for (auto point = front.rbegin(); point != front.rend(); ++point) ribbon.push_back(*point + toBack);
    return ribbon;
}

/// Tilts each segment that is seen edge on by a grid step, so that it shows the same side as those before it.
void tiltEdgeOnSegments(std::vector<PointF>& curve, PointF toBack) {
    int side = 0;
    // Leading segments seen edge on have none before them, so they take the side of the first
    // segment that shows one.
    for (size_t i = 1; i < curve.size() && side == 0; ++i) side = facingOf(curve[i - 1], curve[i], toBack);
    if (side == 0) side = 1;

    double shift = 0;
    for (size_t i = 1; i < curve.size(); ++i) {
        // Carrying the shift along moves both ends of later segments alike, which keeps their
        // directions.
        curve[i].y += shift;
        if (const int facing = facingOf(curve[i - 1], curve[i], toBack); facing != 0) {
            side = facing;
        } else {
            // The sign makes the cross product take on `side`. For a segment (4, -4), `toBack` (8,
            // -8) and side 1, y changes by -1/256 and the product goes from 0 to 1/32.
            const double tilt = -side * signOf(toBack.x) * kGridStep;
            curve[i].y += tilt;
            shift += tilt;
        }
    }
}

}  // namespace

std::vector<int> toOutline(HotSpot spot, bool swapXY, const Rect& clip) {
    // The clip is in screen coordinates, so the exchange has to come first. Two opposite corners
    // remain opposite corners after it.
    if (swapXY) {
        for (PointF& point : spot) point = point.transposed();
    }
    spot = spot.size() == 2 ? fixRect(spot[0], spot[1], clip) : clipPolygon(std::move(spot), clip);

    std::vector<int> outline;
    outline.reserve(2 * spot.size());
    for (const PointF point : spot) outline.insert(outline.end(), {roundToInt(point.x), roundToInt(point.y)});
    return outline;
}

PointF wholeMidpoint(PointF a, PointF b) { return {std::trunc((a.x + b.x) / 2), std::trunc((a.y + b.y) / 2)}; }

// ---- Bands ----

HotSpot makeImageMap2D(PointF from, PointF to, double halfWidth) {
    const double size = length(to - from);
    // Also keeps a segment without a length from being divided by 0 below.
    if (size <= halfWidth) return squareAround(from, halfWidth);
    const PointF ahead{halfWidth * (to.x - from.x) / size, halfWidth * (to.y - from.y) / size};
    const PointF aside = leftOf(ahead);
    // From (0, 0) to (10, 0) with a half width of 2, the band covers x from -2 to 10 and y from -2
    // to 2.
    return {from - ahead + aside, from - ahead - aside, to - aside, to + aside};
}

HotSpot makeImageMap2D(PointF before, PointF point, PointF after, double halfWidth) {
    const double lengthIn = length(point - before);
    const double lengthOut = length(after - point);
    // Opposite directions add up to nothing, which would leave the miter without a bisector. The
    // longer segment alone then stands for both, starting at `point` so that the band extends
    // behind it.
    const bool doublesBack = length(unit(point - before) + unit(after - point)) <= kReversalTolerance;
    if (lengthIn <= halfWidth || lengthOut <= halfWidth || doublesBack)
        return makeImageMap2D(point, lengthIn >= lengthOut ? before : after, halfWidth);
    return miteredBand(before, point, after, halfWidth);
}

HotSpot bandAlongCurve(const std::vector<PointF>& curve, double halfWidth) {
    // A half width of 10 allows the path to stray by 5; one of 3 would allow 1.5 and is raised to
    // 2.
    const std::vector<PointF> path = nqv::reducedLine(curve, std::max(halfWidth / 2, kMinCurveTolerance));
    if (path.size() == 2) {
        const PointF first = snapped(path[0], 1);
        const PointF last = snapped(path[1], 1);
        const PointF center = wholeMidpoint(first, last);
        const auto isNear = [&](PointF end) {
            return std::abs(end.x - center.x) < halfWidth && std::abs(end.y - center.y) < halfWidth;
        };
        if (isNear(first) && isNear(last)) return squareAround(center, halfWidth);
    }

    HotSpot band(2 * path.size());
    // Zero before the first point, as `out` is after the last, so the ends are offset square to
    // their only segment. Points between are offset across the mean direction.
    PointF in;
    for (size_t i = 0; i < path.size(); ++i) {
        const PointF out = i + 1 < path.size() ? unit(path[i + 1] - path[i]) : PointF{};
        const PointF aside = leftOf(unit(in + out)) * halfWidth;
        band[i] = path[i] - aside;
        // One side fills the band from the front and the other from the back, which gives a closed
        // outline: for three points, the pairs are 0 and 5, 1 and 4, 2 and 3.
        band[band.size() - 1 - i] = path[i] + aside;
        in = out;
    }
    return band;
}

// ---- Ribbons ----

HotSpot makeImageMap3D(PointF from, PointF to, PointF toBack) {
    if (from == to) {
        from.x -= 1;
        to.x += 1;
    }
    return sweep(std::array{from, to}, toBack);
}

HotSpot makeImageMap3D(PointF before, PointF point, PointF after, PointF toBack) {
    // Coincident points leave one segment at most; if all three coincide, the overload for one
    // segment widens it.
    if (before == point || point == after) return makeImageMap3D(before, after, toBack);
    if (before == after) return makeImageMap3D(before, point, toBack);

    // All three points are on one line. If `point` is between the others, the whole span counts;
    // otherwise the line doubles back and its longer segment covers the shorter. Places 0, 10 and
    // 4 give 4 < 10, so the segment from 0 to 10 is taken.
    if (cross(point - before, after - point) == 0) {
        const auto span = [](PointF a, PointF b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); };
        const double in = span(before, point);
        const double out = span(point, after);
        if (span(before, after) >= std::max(in, out)) return makeImageMap3D(before, after, toBack);
        return in < out ? makeImageMap3D(point, after, toBack) : makeImageMap3D(before, point, toBack);
    }
    // With opposite facings the two ribbons overlap, and a single sweep would cross itself.
    if (facingOf(before, point, toBack) * facingOf(point, after, toBack) >= 0)
        return sweep(std::array{before, point, after}, toBack);
    return mergeSimplePolygons(makeImageMap3D(before, point, toBack), makeImageMap3D(point, after, toBack));
}

HotSpot makeImageMap3D(std::vector<PointF> curve, PointF toBack) {
    for (PointF& point : curve) point = snapped(point, kGridStep);
    // Repeated points would make segments without a direction, which show no side.
    curve.erase(std::unique(curve.begin(), curve.end()), curve.end());
    // The second point is set off across `toBack`, so the segment cannot be edge on: for (8, -8)
    // it is one pixel further in both x and y.
    if (curve.size() == 1) curve.push_back({curve[0].x - signOf(toBack.y), curve[0].y + signOf(toBack.x)});
    tiltEdgeOnSegments(curve, toBack);

    HotSpot ribbon;
    size_t runStart = 0;
    for (size_t i = 1; i < curve.size(); ++i) {
        const bool runEnds = i + 1 == curve.size() ||
                             facingOf(curve[i - 1], curve[i], toBack) != facingOf(curve[i], curve[i + 1], toBack);
        if (!runEnds) continue;
        // Neighbouring runs share the point where the facing changes, so each sweep touches the
        // ribbon it is merged with. The first merge finds an empty ribbon and returns the sweep
        // itself.
        ribbon = mergeSimplePolygons(ribbon, sweep(std::span(curve).subspan(runStart, i + 1 - runStart), toBack));
        runStart = i;
    }
    return ribbon;
}

}  // namespace plotwerk

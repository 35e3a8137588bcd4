#include "vector/held_paint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/numeric.h"
#include "vector/paint_geometry.h"

namespace plotwerk {

Point heldPatternOrigin(Point origin, Size tile, Size page) {
    const auto held = [](int start, int side, int pageSide) {
        // The far edge of the page's last pixel lies less than the held offset past the origin, where the page is
        // small enough for any origin to manage that.
        const int64_t pageEnd = int64_t{pageSide} + 1;
        const int64_t lowest = -kMaxHeldPatternOffset + (pageEnd < kMaxHeldPatternOffset ? pageEnd : 0);
        if (side < 1 || (start >= lowest && start <= kMaxHeldPatternOffset)) return start;
        return static_cast<int>(floorMod(int64_t{start} + side / 2, side) - side / 2);
    };
    return {held(origin.x, tile.width, page.width), held(origin.y, tile.height, page.height)};
}

namespace {

/// The corners of the page in a paint's space, in order round it.
using PageInPaint = std::array<PointF, 4>;

/// The least power of two that a space is scaled down by, which divides whole numbers exactly, to bring `largest`
/// within `held`.
double powerOfTwoScaleWithin(double largest, double held) { return std::exp2(std::ceil(std::log2(largest / held))); }

/// By whole cells, as near to `wanted` as that goes.
PointF cellMove(const PaintMoves& moves, PointF wanted) {
    const PointF cell = moves.end - moves.start;
    const auto whole = [](double offset, double side) { return side > 0 ? nqv::round(offset / side) * side : 0; };
    return {whole(wanted.x - moves.start.x, cell.x), whole(wanted.y - moves.start.y, cell.y)};
}

/// Across the gradient's axis all the way to `wanted`, and along it by whole lengths if it repeats, or else only as
/// far as the page stays beyond the end it lies beyond.
std::optional<PointF> gradientMove(const PaintMoves& moves, PointF wanted, const PageInPaint& page) {
    const std::optional<GradientAxis> gradient = GradientAxis::of(moves.start, moves.end);
    if (!gradient) return std::nullopt;
    const PointF axis = gradient->axis;
    const double squared = gradient->squared;
    const auto [lowest, highest] = std::ranges::minmax(gradient->along(page));
    const double wantedLengths = gradient->lengthsAlong(wanted);
    double lengths = 0;
    if (moves.isPeriodic()) {
        lengths = nqv::round(wantedLengths);
    } else if (lowest >= 1) {
        lengths = std::min(wantedLengths, lowest - 1);
    } else if (highest <= 0) {
        lengths = std::max(wantedLengths, highest);
    }
    const PointF across = {-axis.y, axis.x};
    return axis * lengths + across * ((wanted.x * across.x + wanted.y * across.y) / squared);
}

/// The distance from `point` to the nearest point of the convex quadrilateral `corners`; 0 within it.
double distanceToQuadrilateral(PointF point, const PageInPaint& corners) {
    double nearest = std::numeric_limits<double>::infinity();
    int sides = 0;  // Of each edge that the point lies left of, +1, and of each it lies right of, -1.
    for (size_t i = 0; i < corners.size(); ++i) {
        const PointF from = corners[i];
        const PointF edge = corners[(i + 1) % corners.size()] - from;
        const PointF offset = point - from;
        const double squared = edge.x * edge.x + edge.y * edge.y;
        const double t = squared > 0 ? std::clamp((offset.x * edge.x + offset.y * edge.y) / squared, 0.0, 1.0) : 0;
        nearest = std::min(nearest, std::hypot(offset.x - edge.x * t, offset.y - edge.y * t));
        sides += edge.x * offset.y - edge.y * offset.x >= 0 ? 1 : -1;
    }
    return std::abs(sides) == 4 ? 0 : nearest;
}

/// Towards `wanted` as far as the page stays beyond the rim of a radial gradient that keeps its last colour there,
/// since no point of the page comes nearer the centre than the page moves; none within the rim, or where it repeats.
std::optional<PointF> ringMove(const PaintMoves& moves, PointF wanted, const PageInPaint& page) {
    const double radius = moves.ringRadius();
    // A pixel short of the rim, so that no rounding carries the page within it.
    const double room = distanceToQuadrilateral(moves.start, page) - radius - 1;
    if (moves.isPeriodic() || !(room > 0)) return std::nullopt;
    const double length = std::hypot(wanted.x, wanted.y);
    return length > room ? wanted * (room / length) : wanted;
}

/// The points of a paint's space that a map from it puts at points of the page.
class PaintOfPage {
public:
    explicit PaintOfPage(const AffineMap& paintToPage)
        : map_(paintToPage), det_(paintToPage.a * paintToPage.e - paintToPage.b * paintToPage.d) {}

    bool isInvertible() const { return det_ != 0 && std::isfinite(det_); }
    PointF operator()(PointF page) const {
        const double x = page.x - map_.c;
        const double y = page.y - map_.f;
        return {(map_.e * x - map_.b * y) / det_, (map_.a * y - map_.d * x) / det_};
    }
    PageInPaint corners(PointF low, PointF high) const {
        const PaintOfPage& at = *this;
        return {at(low), at({high.x, low.y}), at(high), at({low.x, high.y})};
    }

private:
    AffineMap map_;
    double det_;
};

/// Whether viewers hold a map from a paint's space onto the page as it is, by its shift: PDF readers need hold no
/// number larger than a pattern offset, and viewers that place paints in 16.16 fixed point refuse the entire document,
/// or lose the paint, where a map that does not scale the paint moves its origin further.
bool holdsPaintMap(const AffineMap& paintToPage, const HeldCoordinates& viewersHold) {
    const double held = viewersHold.largestPaintShift;
    return std::abs(paintToPage.c) <= held && std::abs(paintToPage.f) <= held;
}

/// Whether every point of a paint's space that `paintToPage` puts on the page from `pageLow` to `pageHigh` lies within
/// the paint shift that viewers hold of the paint's origin. SVG viewers that place paints in 16.16 fixed point find for
/// each pixel the point of the paint's space that it shows, and lose the paint only where that lies further: a map that
/// moves the paint's origin far but scales the paint up as much, as that of a short lighting ramp turned along a tall
/// solid, shows as it is.
bool holdsPageInPaint(const AffineMap& paintToPage, PointF pageLow, PointF pageHigh,
                      const HeldCoordinates& viewersHold) {
    const PaintOfPage paintAt(paintToPage);
    if (!paintAt.isInvertible()) return false;
    return std::ranges::all_of(paintAt.corners(pageLow, pageHigh),
                               [held = viewersHold.largestPaintShift](PointF corner) {
                                   return std::abs(corner.x) <= held && std::abs(corner.y) <= held;
                               });
}

/// `paintToPage`, unless viewers hold it as it is, with the paint moved as `moves` allows so that the point of its
/// space that lies at the page's origin comes as near the origin of that space as the moves go. Each colour that the
/// page from `pageLow` to `pageHigh` shows stays where it was.
AffineMap heldPaintMap(const AffineMap& paintToPage, const PaintMoves& moves, PointF pageLow, PointF pageHigh,
                       const HeldCoordinates& viewersHold) {
    const AffineMap& m = paintToPage;
    const PaintOfPage paintAt(m);
    if (holdsPaintMap(m, viewersHold) || !paintAt.isInvertible()) return m;
    const PageInPaint page = paintAt.corners(pageLow, pageHigh);
    // The move brings the point that lies at the page's top left, in either orientation of its y axis, to the origin.
    const PointF wanted = paintAt({0, 0});
    std::optional<PointF> move;
    switch (moves.kind) {
        case PaintMoves::Kind::Cells: move = cellMove(moves, wanted); break;
        case PaintMoves::Kind::Gradient: move = gradientMove(moves, wanted, page); break;
        case PaintMoves::Kind::Ring: move = ringMove(moves, wanted, page); break;
    }
    if (!move || !std::isfinite(move->x) || !std::isfinite(move->y)) return m;
    return {m.a, m.b, m.a * move->x + m.b * move->y + m.c, m.d, m.e, m.d * move->x + m.e * move->y + m.f};
}

/// The point of a paint's space that `paintToPage` puts at the page's origin; none where the map has no inverse.
std::optional<PointF> paintAtPageOrigin(const AffineMap& paintToPage) {
    const PaintOfPage paintAt(paintToPage);
    if (!paintAt.isInvertible()) return std::nullopt;
    return paintAt({0, 0});
}

}  // namespace

std::optional<std::array<PointF, 4>> pageInPaint(const AffineMap& paintToPage, PointF pageLow, PointF pageHigh) {
    const PaintOfPage paintAt(paintToPage);
    if (!paintAt.isInvertible()) return std::nullopt;
    return paintAt.corners(pageLow, pageHigh);
}

namespace {

/// Where a page lies round the centre of rings, in their space.
struct PageRoundRings {
    PointF middle;
    double distance;  ///< Of the middle from the centre.
    double across;    ///< How far the page reaches from its middle.
};

std::optional<PageRoundRings> pageRoundRings(const AffineMap& paintToPage, PointF centre, PointF pageLow,
                                             PointF pageHigh) {
    const PaintOfPage paintAt(paintToPage);
    if (!paintAt.isInvertible()) return std::nullopt;
    const PageInPaint page = paintAt.corners(pageLow, pageHigh);
    const PointF middle = middleOf(page);
    double across = 0;
    for (const PointF corner : page) across = std::max(across, std::hypot(corner.x - middle.x, corner.y - middle.y));
    return PageRoundRings{middle, std::hypot(middle.x - centre.x, middle.y - centre.y), across};
}

/// A repeating radial gradient, of a circle of `radius` round `centre`, that the page from `pageLow` to `pageHigh`
/// sees so far from its centre that its rings cross the page as straight bands, within a 256th of a period: the
/// repeating linear gradient that shows them so, from the centre outwards, with a start near the origin of the paint.
/// None where the rings bend more on the page.
std::optional<LinearGradientSpan> straightRingsOf(const AffineMap& paintToPage, PointF centre, double radius,
                                                  PointF pageLow, PointF pageHigh) {
    const std::optional<PageRoundRings> page = pageRoundRings(paintToPage, centre, pageLow, pageHigh);
    if (!page || !(radius > 0)) return std::nullopt;
    const auto [middle, distance, across] = *page;
    // A ring at least `nearest` from the centre strays from its tangent by less than across² / (2 nearest) on the page.
    constexpr double kStrayPerPeriod = 1.0 / 256;
    const double nearest = distance - across;
    if (!(nearest > 0) || !(across * across / (2 * nearest) <= kStrayPerPeriod * radius)) return std::nullopt;
    const PointF outwards = (middle - centre) * (1 / distance);
    // The gradient along `outwards` repeats every radius, from every point of the line that is a whole number of radii
    // from the centre, and from any other point across the line from such a one: from the one nearest the origin.
    const double start = std::fmod(centre.x * outwards.x + centre.y * outwards.y, radius);
    return LinearGradientSpan{outwards * start, outwards * (start + radius)};
}

/// A radial gradient, of a circle of `radius` round `centre`, that keeps its last colour beyond its rim, as the linear
/// gradient from its centre outwards that shows the page from `pageLow` to `pageHigh` alike: where the page lies beyond
/// the rim, a pixel short of it, or where the rings cross the page as straight bands as `straightRingsOf` sees them.
/// None where they bend more.
std::optional<LinearGradientSpan> ringsSeenStraight(const AffineMap& paintToPage, PointF centre, double radius,
                                                    PointF pageLow, PointF pageHigh) {
    const std::optional<PageRoundRings> page = pageRoundRings(paintToPage, centre, pageLow, pageHigh);
    if (!page || !(radius > 0)) return std::nullopt;
    // A page that lies beyond the rim lies beyond it along the line from the centre through its middle too.
    if (page->distance - page->across > radius + 1)
        return LinearGradientSpan{centre, centre + (page->middle - centre) * (radius / page->distance)};
    const std::optional<LinearGradientSpan> rings = straightRingsOf(paintToPage, centre, radius, pageLow, pageHigh);
    if (!rings) return std::nullopt;
    return LinearGradientSpan{centre, centre + (rings->end - rings->start)};
}

/// The whole range of numbers in 16.16 fixed point, 2^15 either side of 0.
constexpr double kFixedPointWholeRange = kLargestFixedPointWhole + 1;

/// The largest scale down of a radial gradient's space. The map that places the scaled space carries the scale, and
/// viewers that read a paint's map in 16.16 fixed point hold its entries to about their whole range only.
constexpr double kLargestRingScale = kFixedPointWholeRange;

/// How far from `origin` in a paint's space the page from `pageLow` to `pageHigh` reaches, which `paintToPage` maps
/// onto it; 0 where the map has no inverse.
double pageReachFrom(PointF origin, const AffineMap& paintToPage, PointF pageLow, PointF pageHigh) {
    const std::optional<PageInPaint> corners = pageInPaint(paintToPage, pageLow, pageHigh);
    if (!corners) return 0;
    double reach = 0;
    for (const PointF corner : *corners) {
        reach = std::max({reach, std::abs(corner.x - origin.x), std::abs(corner.y - origin.y)});
    }
    return reach;
}

/// A radial gradient near the page in its space moves with that space, which then starts at the page's origin, where
/// the page stays within what viewers hold of it there.
std::optional<MovedRing> ringNearPage(const PaintMoves& moves, const AffineMap& whole, PointF pageLow, PointF pageHigh,
                                      double held) {
    const std::optional<PointF> atOrigin = paintAtPageOrigin(whole);
    if (moves.kind != PaintMoves::Kind::Ring || !atOrigin) return std::nullopt;
    if (!(std::hypot(moves.start.x - atOrigin->x, moves.start.y - atOrigin->y) <= held)) return std::nullopt;
    if (!(pageReachFrom(*atOrigin, whole, pageLow, pageHigh) <= held)) return std::nullopt;
    return MovedRing{composed(whole, translationBy(*atOrigin)), moves.start - *atOrigin};
}

/// A radial gradient whose centre, or the page, lies too far in its space for viewers to hold it as it is: its space is
/// scaled down by a power of two, which divides whole numbers exactly, until both lie within what viewers hold. Viewers
/// that hold the centre in 16.16 fixed point then hold its radius exactly too. None where the scale would pass what
/// they hold.
std::optional<ScaledRing> scaledRingOf(const PaintMoves& moves, const AffineMap& whole, PointF pageLow, PointF pageHigh,
                                       double held) {
    const std::optional<PointF> atOrigin = paintAtPageOrigin(whole);
    if (!atOrigin) return std::nullopt;
    const PointF origin = {std::round(atOrigin->x), std::round(atOrigin->y)};
    const PointF centre = moves.start - origin;
    const double reach = std::max(std::hypot(centre.x, centre.y), pageReachFrom(origin, whole, pageLow, pageHigh));
    const double scale = powerOfTwoScaleWithin(reach, held);
    if (!(scale > 1 && scale <= kLargestRingScale)) return std::nullopt;
    const AffineMap map = composed(whole, {scale, 0, origin.x, 0, scale, origin.y});
    return ScaledRing{map, centre * (1 / scale), moves.ringRadius() / scale};
}

/// The part of a gradient that the page with the corners `page` shows, placed in the paint's space less the page's
/// middle there, rounded, which the map from that space adds: the numbers of the part then lie near the page's.
GradientOnPage placedRoundPageMiddle(const AffineMap& paintToPage, const PageInPaint& page, GradientPart part) {
    const PointF origin = roundedMiddleOf(page);
    part.start = part.start - origin;
    part.end = part.end - origin;
    return GradientOnPage{composed(paintToPage, translationBy(origin)), part};
}

/// The part that the page with the corners `page` shows of the linear gradient along `axis`; none for one that runs
/// across more than a few periods.
std::optional<GradientPart> partWithinPeriods(const LinearGradientSpan& axis, const PageInPaint& page, Spread spread) {
    std::optional<GradientPart> part = gradientSpanOnPage(axis.start, axis.end, page, spread);
    if (!part || !(part->to - part->from <= kMostPeriods)) return std::nullopt;
    return part;
}

/// The part of a gradient that the page shows, where moving the paint does not bring its map within what viewers hold:
/// of a linear one, and of a radial one that the page sees as straight bands or a colour beyond its rim, the part of
/// the linear gradient `rings`, or else from the centre outwards, that shows it so. None for patterns, and for a part
/// that runs across more than a few periods.
std::optional<GradientOnPage> gradientOnPageOf(const PlacedPaint& paint, const AffineMap& whole, PointF pageLow,
                                               PointF pageHigh, const std::optional<LinearGradientSpan>& rings) {
    const PaintMoves& moves = *paint.moves;
    if (!paint.hasStops || moves.kind == PaintMoves::Kind::Cells) return std::nullopt;
    const std::optional<PageInPaint> corners = pageInPaint(whole, pageLow, pageHigh);
    std::optional<LinearGradientSpan> axis = LinearGradientSpan{moves.start, moves.end};
    if (moves.kind == PaintMoves::Kind::Ring) {
        axis =
            moves.isPeriodic() ? rings : ringsSeenStraight(whole, moves.start, moves.ringRadius(), pageLow, pageHigh);
    }
    if (!corners || !axis) return std::nullopt;
    std::optional<GradientPart> part = partWithinPeriods(*axis, *corners, moves.spread);
    if (!part) return std::nullopt;
    return placedRoundPageMiddle(whole, *corners, *part);
}

/// What stands for a paint on the page where moving it leaves its map beyond what viewers hold, if anything does.
std::optional<HeldPaintPlan> standInOf(const PlacedPaint& paint, const AffineMap& whole, PointF pageLow,
                                       PointF pageHigh, const std::optional<LinearGradientSpan>& rings, double held) {
    if (std::optional<GradientOnPage> part = gradientOnPageOf(paint, whole, pageLow, pageHigh, rings)) return *part;
    if (paint.moves->kind != PaintMoves::Kind::Ring || rings) return std::nullopt;
    if (std::optional<ScaledRing> scaled = scaledRingOf(*paint.moves, whole, pageLow, pageHigh, held)) return *scaled;
    return std::nullopt;
}

/// The paint moved as its moves allow, repeating rings as the straight bands they look like far from their centre;
/// where that leaves its map beyond what viewers hold, what stands for it on the page instead, if anything does.
HeldPaintPlan movedPaintOf(const PlacedPaint& paint, const AffineMap& whole, PointF pageLow, PointF pageHigh,
                           const HeldCoordinates& viewersHold) {
    const PaintMoves& moves = *paint.moves;
    std::optional<LinearGradientSpan> rings;
    // No move keeps every pixel of repeating rings, but far from their centre they are as good as straight.
    if (moves.kind == PaintMoves::Kind::Ring && moves.isPeriodic()) {
        rings = straightRingsOf(whole, moves.start, moves.ringRadius(), pageLow, pageHigh);
    }
    const PaintMoves held = rings ? PaintMoves::gradient(rings->start, rings->end, Spread::Repeat) : moves;
    const AffineMap map = heldPaintMap(whole, held, pageLow, pageHigh, viewersHold);
    if (!holdsPaintMap(map, viewersHold)) {
        std::optional<HeldPaintPlan> standIn =
            standInOf(paint, whole, pageLow, pageHigh, rings, viewersHold.largestPaintShift);
        if (standIn) return *standIn;
    }
    if (rings) return StraightRings{map, *rings};
    return MovedPaint{map};
}

/// Rings that no map shifts far, but whose space the page reaches far into, as an ellipse's own map stretches it
/// across its flat axis: with their space scaled down, or as they are where it cannot be.
HeldPaintPlan unshiftedRingsPlan(const PaintMoves& moves, const AffineMap& whole, PointF pageLow, PointF pageHigh,
                                 double held) {
    std::optional<ScaledRing> scaled = scaledRingOf(moves, whole, pageLow, pageHigh, held);
    if (scaled) return *scaled;
    return PaintAsItIs{};
}

/// Whether an end of a linear gradient lies further than `held` from the origin of its space along either axis.
bool endsLieBeyond(const PaintMoves& gradient, double held) { return endsReach(gradient.start, gradient.end) > held; }

/// How far viewers hold the ends of a linear gradient as they are. Ends beyond are moved to within a paint's shift,
/// which viewers hold in every way, as near the page as the gradient's moves take them.
double heldEndsOf(const PaintMoves& gradient, const HeldCoordinates& viewersHold) {
    return gradient.isPeriodic() ? viewersHold.largestPaintShift : viewersHold.largestPaddedEnd;
}

/// The ends of a linear gradient moved as its moves allow towards the point of its space at the top left of the page
/// with the corners `page` there; none where they do not come within `held`.
std::optional<LinearGradientSpan> endsNearPage(const PaintMoves& moves, const PageInPaint& page, double held) {
    const std::optional<PointF> move = gradientMove(moves, page[0] - moves.start, page);
    if (!move || !std::isfinite(move->x) || !std::isfinite(move->y)) return std::nullopt;
    const PaintMoves moved = PaintMoves::gradient(moves.start + *move, moves.end + *move, moves.spread);
    if (endsLieBeyond(moved, held)) return std::nullopt;
    return LinearGradientSpan{moved.start, moved.end};
}

/// A linear gradient whose ends lie where viewers that place paints in 16.16 fixed point, or work in single precision,
/// lose them: with its ends moved as its moves allow towards the page in its space, by whole periods along its axis
/// where it repeats, and across it, under the maps that place it as they are where viewers hold those, or else under
/// one map from its space started at the page's middle there; where they cannot come near enough, the part that the
/// page shows, which lies near the page, in the page's own space for a gradient that no map places. None where neither
/// holds it, or it has no stops and shows no colour.
std::optional<HeldPaintPlan> farEndsPlan(const PlacedPaint& paint, PointF pageLow, PointF pageHigh,
                                         const HeldCoordinates& viewersHold) {
    const PaintMoves& moves = *paint.moves;
    if (!paint.hasStops) return std::nullopt;
    const PaintToPage whole = paint.toPage();
    const std::optional<PageInPaint> page = pageInPaint(whole.exact, pageLow, pageHigh);
    if (!page) return std::nullopt;
    const double held = viewersHold.largestPaintShift;
    const auto holds = [&viewersHold](const AffineMap& map) { return holdsPaintMap(map, viewersHold); };
    const bool mapsHeld =
        std::ranges::all_of(paint.maps, holds) ||
        (viewersHold.holdsPageNearPaint && holdsPageInPaint(whole.written, pageLow, pageHigh, viewersHold));
    if (mapsHeld) {
        if (std::optional<LinearGradientSpan> ends = endsNearPage(moves, *page, held)) return MovedEnds{*ends};
    } else {
        // The ends are written anew, so the space may start anywhere: at the page, where its map shifts it little.
        const PointF origin = roundedMiddleOf(*page);
        const PageInPaint nearPage = {(*page)[0] - origin, (*page)[1] - origin, (*page)[2] - origin,
                                      (*page)[3] - origin};
        const PaintMoves fromOrigin = PaintMoves::gradient(moves.start - origin, moves.end - origin, moves.spread);
        if (std::optional<LinearGradientSpan> ends = endsNearPage(fromOrigin, nearPage, held))
            return MovedEnds{*ends, composed(whole.exact, translationBy(origin))};
    }
    std::optional<GradientPart> part = partWithinPeriods({moves.start, moves.end}, *page, moves.spread);
    if (!part) return std::nullopt;
    if (paint.maps.empty()) return GradientOnPage{std::nullopt, *part};
    return placedRoundPageMiddle(whole.exact, *page, *part);
}

/// A paint written for this placement alone.
HeldPaintPlan ownPaintPlan(const PlacedPaint& paint, PointF pageLow, PointF pageHigh,
                           const HeldCoordinates& viewersHold) {
    const double held = viewersHold.largestPaintShift;
    const bool isLinear = paint.moves->kind == PaintMoves::Kind::Gradient;
    if (isLinear && endsLieBeyond(*paint.moves, heldEndsOf(*paint.moves, viewersHold))) {
        if (std::optional<HeldPaintPlan> plan = farEndsPlan(paint, pageLow, pageHigh, viewersHold)) return *plan;
    }
    const auto holds = [&viewersHold](const AffineMap& map) { return holdsPaintMap(map, viewersHold); };
    const bool isShiftHeld = std::ranges::all_of(paint.maps, holds);
    // Viewers that find the paint's point for each pixel lose rings whose space the page reaches far into all the same.
    const bool findsEachPixel = viewersHold.holdsPageNearPaint;
    if (isShiftHeld && !(findsEachPixel && paint.moves->kind == PaintMoves::Kind::Ring)) return PaintAsItIs{};
    const PaintToPage whole = paint.toPage();
    // A map that shifts the paint far may scale it up as much, and keep the page near the paint's origin.
    if (findsEachPixel && holdsPageInPaint(whole.written, pageLow, pageHigh, viewersHold)) return PaintAsItIs{};
    if (isShiftHeld) return unshiftedRingsPlan(*paint.moves, whole.exact, pageLow, pageHigh, held);
    const std::optional<MovedRing> ring = ringNearPage(*paint.moves, whole.exact, pageLow, pageHigh, held);
    if (ring) return *ring;
    return movedPaintOf(paint, whole.exact, pageLow, pageHigh, viewersHold);
}

/// The part that the page shows of a linear gradient whose ends run past what viewers hold; of one that has no map,
/// in the page's own space as it is.
std::optional<GradientOnPage> farEndsOnPage(const PlacedPaint& paint, const AffineMap& whole, PointF pageLow,
                                            PointF pageHigh) {
    const std::optional<PageInPaint> corners = pageInPaint(whole, pageLow, pageHigh);
    if (!corners) return std::nullopt;
    std::optional<GradientPart> part = gradientSpanOnPage(paint.moves->start, paint.moves->end, *corners, Spread::Pad);
    if (!part) return std::nullopt;
    if (paint.maps.empty()) return GradientOnPage{std::nullopt, *part};
    return placedRoundPageMiddle(whole, *corners, *part);
}

/// A shared paint moved as its moves allow where viewers lose its map. The paint's own numbers stay as they are.
SharedPaintPlan movedSharedPaint(const PlacedPaint& paint, const AffineMap& whole, PointF pageLow, PointF pageHigh,
                                 const HeldCoordinates& viewersHold) {
    const auto holds = [&viewersHold](const AffineMap& map) { return holdsPaintMap(map, viewersHold); };
    if (std::ranges::all_of(paint.maps, holds)) return PaintAsItIs{};
    return MovedPaint{heldPaintMap(whole, *paint.moves, pageLow, pageHigh, viewersHold)};
}

/// What the page shows of rings that `shading` places in a space scaled down by `scale` from their own: the part of the
/// linear gradient that shows them alike, which is placed in their own space.
std::optional<GradientOnPage> sharedRingsOnPage(const PaintMoves& ring, double scale, const AffineMap& shading,
                                                PointF pageLow, PointF pageHigh) {
    const PointF centre = ring.start * scale;
    const double radius = ring.ringRadius() * scale;
    const AffineMap ringToPage = composed(shading, {1 / scale, 0, 0, 0, 1 / scale, 0});
    const std::optional<PageInPaint> corners = pageInPaint(ringToPage, pageLow, pageHigh);
    const std::optional<LinearGradientSpan> outwards = ringsSeenStraight(ringToPage, centre, radius, pageLow, pageHigh);
    if (!corners || !outwards) return std::nullopt;
    std::optional<GradientPart> part = gradientSpanOnPage(outwards->start, outwards->end, *corners, Spread::Pad);
    if (!part) return std::nullopt;
    return placedRoundPageMiddle(ringToPage, *corners, *part);
}

/// Shared rings, moved as their moves allow: where their numbers or their map still run past what viewers hold, what
/// the page shows of them, if it sees them alike as a linear gradient.
SharedPaintPlan sharedRingsPlan(const PlacedPaint& paint, const AffineMap& whole, PointF pageLow, PointF pageHigh,
                                const HeldCoordinates& viewersHold) {
    SharedPaintPlan moved = movedSharedPaint(paint, whole, pageLow, pageHigh, viewersHold);
    if (!paint.hasStops) return moved;
    const auto* movedMap = std::get_if<MovedPaint>(&moved);
    const AffineMap& shading = movedMap ? movedMap->map : whole;
    if (!paint.numbers.lieBeyond(viewersHold) && holdsPaintMap(shading, viewersHold)) return moved;
    std::optional<GradientOnPage> part =
        sharedRingsOnPage(*paint.moves, paint.numbers.scale, shading, pageLow, pageHigh);
    if (part) return *part;
    return moved;
}

/// A shared linear gradient: where its ends run past what viewers hold, the part that the page shows; else moved as
/// its moves allow.
SharedPaintPlan sharedLinearPlan(const PlacedPaint& paint, const AffineMap& whole, PointF pageLow, PointF pageHigh,
                                 const HeldCoordinates& viewersHold) {
    if (paint.hasStops && paint.numbers.lieBeyond(viewersHold)) {
        std::optional<GradientOnPage> part = farEndsOnPage(paint, whole, pageLow, pageHigh);
        if (part) return *part;
    }
    return movedSharedPaint(paint, whole, pageLow, pageHigh, viewersHold);
}

/// A paint written once for every placement, whose own numbers cannot change from one to the next.
SharedPaintPlan sharedPaintPlan(const PlacedPaint& paint, PointF pageLow, PointF pageHigh,
                                const HeldCoordinates& viewersHold) {
    const AffineMap whole = paint.toPage().exact;
    switch (paint.moves->kind) {
        case PaintMoves::Kind::Gradient: return sharedLinearPlan(paint, whole, pageLow, pageHigh, viewersHold);
        case PaintMoves::Kind::Ring: return sharedRingsPlan(paint, whole, pageLow, pageHigh, viewersHold);
        case PaintMoves::Kind::Cells: break;
    }
    return movedSharedPaint(paint, whole, pageLow, pageHigh, viewersHold);
}

}  // namespace

WrittenNumbers sharedRingNumbers(double reach, const HeldCoordinates& viewersHold) {
    const WrittenNumbers asTheyAre{reach};
    if (!asTheyAre.lieBeyond(viewersHold)) return asTheyAre;
    return {reach, powerOfTwoScaleWithin(reach, viewersHold.largest)};
}

namespace {

/// Viewers that draw through 16.16 fixed point first scale a radial gradient's space down until its largest number
/// lies within half their whole range, and then lose each pixel whose point of that space lies past the whole range:
/// they lose the page where it reaches twice as far from the space's origin as that number. A 32nd is left to spare
/// for their rounding.
constexpr double kRingNumbersScaledWithin = kFixedPointWholeRange / 2;
constexpr double kHeldPageOverRingNumbers = kFixedPointWholeRange / kRingNumbersScaledWithin * 31 / 32;

/// How far from `origin` the page over `ring` reaches in the ring's space.
double pageReachOver(const RingOverPage& ring, PointF origin) {
    return pageReachFrom(origin, AffineMap{1, 0, 0, 0, 1, 0}, ring.pageLow, ring.pageHigh);
}

/// Whether viewers that draw in 16.16 fixed point hold the page over `ring` in a space that starts at `origin`.
bool holdsPageOverRing(const RingOverPage& ring, PointF origin) {
    return pageReachOver(ring, origin) < kHeldPageOverRingNumbers * ringNumbersReach(ring.centre - origin, ring.radius);
}

/// A whole point twice the page's reach from the ring's centre before it, along the axis that the page reaches
/// further on from there, where the page then lies between one and three times that reach: within one and a half
/// times the centre's distance. None where the page still reaches past what viewers hold from it.
std::optional<PointF> originHoldingPage(const RingOverPage& ring) {
    const auto reachFromCentre = [](double low, double high, double centre) {
        return std::max(std::abs(low - centre), std::abs(high - centre));
    };
    const double acrossX = reachFromCentre(ring.pageLow.x, ring.pageHigh.x, ring.centre.x);
    const double acrossY = reachFromCentre(ring.pageLow.y, ring.pageHigh.y, ring.centre.y);
    const PointF origin = acrossY >= acrossX ? PointF{0, std::round(ring.centre.y - 2 * acrossY)}
                                             : PointF{std::round(ring.centre.x - 2 * acrossX), 0};
    if (!holdsPageOverRing(ring, origin)) return std::nullopt;
    return origin;
}

}  // namespace

WrittenNumbers ringNumbersOverPage(const RingOverPage& ring, const HeldCoordinates& viewersHold) {
    const WrittenNumbers fromOrigin = sharedRingNumbers(ringNumbersReach(ring.centre, ring.radius), viewersHold);
    // The space moves only where the page reaches past what viewers hold as written, and too far past the numbers.
    const bool reachesFar = pageReachOver(ring, {0, 0}) / fromOrigin.scale > viewersHold.largest;
    if (!reachesFar || holdsPageOverRing(ring, {0, 0})) return fromOrigin;
    const std::optional<PointF> origin = originHoldingPage(ring);
    if (!origin) return fromOrigin;
    WrittenNumbers numbers = sharedRingNumbers(ringNumbersReach(ring.centre - *origin, ring.radius), viewersHold);
    numbers.origin = *origin;
    return numbers;
}

HeldPaintPlan planHeldPaint(const PlacedPaint& paint, PointF pageLow, PointF pageHigh,
                            const HeldCoordinates& viewersHold) {
    if (!paint.moves) return PaintAsItIs{};
    return ownPaintPlan(paint, pageLow, pageHigh, viewersHold);
}

SharedPaintPlan planSharedPaint(const PlacedPaint& paint, PointF pageLow, PointF pageHigh,
                                const HeldCoordinates& viewersHold) {
    if (!paint.moves) return PaintAsItIs{};
    return sharedPaintPlan(paint, pageLow, pageHigh, viewersHold);
}

}  // namespace plotwerk

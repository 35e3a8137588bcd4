// Paints, patterns and gradients, that a far map would place where viewers cannot hold them. A paint may be moved
// through its own space without changing what the page shows of it, to bring its origin back near the page's, and
// rings seen from far off may be drawn as the straight bands they look like on the page.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <span>
#include <variant>

#include "base/geometry.h"
#include "draw/backend.h"
#include "vector/page_reach.h"
#include "vector/paint_geometry.h"

namespace plotwerk {

/// How far viewers hold a pattern's origin. PDF readers are bound to hold reals that far only, and beyond may lose the
/// pattern. SVG viewers that place a pattern in 16.16 fixed point overflow, and paint the pattern out of place, where a
/// pixel that it paints starts more than this before its origin, or ends as far past it.
inline constexpr int kMaxHeldPatternOffset = static_cast<int>(kLargestFixedPointWhole);

/// A pattern's origin that every pixel of a page of `page` lies within what viewers hold of, as it is, and on a page
/// too large for that one that PDF readers hold. One beyond is moved by whole tiles of `tile` to within half a tile of
/// the page's corner, which paints every pixel as before.
Point heldPatternOrigin(Point origin, Size tile, Size page);

/// How a paint may be moved through its own space without changing a colour it shows on the page: a pattern by whole
/// cells; a linear gradient across its axis, and along it by whole lengths where it repeats, or as far as the page
/// stays beyond the same end where it keeps its end colours; a radial gradient that keeps its last colour beyond its
/// rim as far as the page stays beyond that.
struct PaintMoves {
    enum class Kind { Cells, Gradient, Ring };

    Kind kind;
    PointF start;  ///< Of a cell or a gradient; the centre of a ring.
    PointF end;    ///< Of a gradient; a cell's far corner; the point of the rim straight right of the centre.
    Spread spread = Spread::Pad;  ///< What a gradient shows beyond its ends.

    static PaintMoves cells(PointF start, Size cell) {
        return {Kind::Cells, start, start + PointF{double(cell.width), double(cell.height)}};
    }
    static PaintMoves gradient(PointF start, PointF end, Spread spread) { return {Kind::Gradient, start, end, spread}; }
    static PaintMoves ring(PointF centre, double radius, Spread spread) {
        return {Kind::Ring, centre, centre + PointF{radius, 0}, spread};
    }
    /// Of a ring.
    double ringRadius() const { return end.x - start.x; }
    bool isPeriodic() const { return spread == Spread::Repeat; }
};

/// The points of a paint's space that `paintToPage` puts at the corners of the page from `pageLow` to `pageHigh`, in
/// order round it; none where the map has no inverse.
std::optional<std::array<PointF, 4>> pageInPaint(const AffineMap& paintToPage, PointF pageLow, PointF pageHigh);

/// One period of a repeating linear gradient.
struct LinearGradientSpan {
    PointF start, end;
};

/// A map from a paint's space onto the page: exactly, and as viewers read it where its maps are written as they are.
struct PaintToPage {
    AffineMap exact;
    AffineMap written;
};

/// The most lengths of a repeating gradient that a part of it, as far pages hold it, runs across. A part has stops for
/// each period it spans, so further out a page holds its paint by moving it whole periods, which keep the stops of one.
/// Sixty-four bound what a part writes at the stops of 65 periods, a few hundred for a table of a few stops.
inline constexpr double kMostPeriods = 64;

/// The numbers that a document writes to place a paint in its own space: a gradient's ends, a ring's centre and radius.
struct WrittenNumbers {
    /// The largest of their magnitudes, as the paint's own space has them.
    double reach = 0;
    /// That the space they are written in is scaled down by from the paint's own, a power of two.
    double scale = 1;
    /// Where the space they are written in starts, in the paint's own space.
    PointF origin = {0, 0};

    /// Whether viewers whose bound is on the numbers as written lose the paint where they are.
    bool lieBeyond(const HeldCoordinates& viewersHold) const {
        return viewersHold.isOnWrittenNumbers && reach > viewersHold.largest;
    }
};

/// The largest magnitude of the numbers that write a linear gradient's ends.
inline double endsReach(PointF start, PointF end) {
    return std::max({std::abs(start.x), std::abs(start.y), std::abs(end.x), std::abs(end.y)});
}
/// The largest magnitude of the numbers that write a ring: its centre's and its radius.
inline double ringNumbersReach(PointF centre, double radius) {
    return std::max({std::abs(centre.x), std::abs(centre.y), radius});
}

/// The numbers, of `reach` in its own space, of a ring that is written once for every placement. Where viewers lose
/// them, its space is scaled down by the least power of two, which divides whole numbers exactly, that brings them
/// within what they hold; the map of each placement carries the scale. Unlike the scale of a ring written for one
/// placement, it has no cap: PDF readers hold the whole numbers of a matrix far past 2^15, and a cap would leave
/// centres beyond about 2^30 written past what they hold.
WrittenNumbers sharedRingNumbers(double reach, const HeldCoordinates& viewersHold);

/// A ring round `centre` of `radius` in its own space, and the page from `pageLow` to `pageHigh` there, where a
/// placement without a map of its own puts it.
struct RingOverPage {
    PointF centre;
    double radius;
    PointF pageLow, pageHigh;
};

/// The numbers of a ring that is written once for every placement, as `sharedRingNumbers` has them. Where the page
/// reaches so far past them into the ring's space, as it does across a flat ellipse, that viewers which draw in 16.16
/// fixed point lose it, the space they are written in starts beyond the ring's centre instead, on the side away from
/// the page, where those viewers hold it: scaling the space alone does not help, as they scale it back.
WrittenNumbers ringNumbersOverPage(const RingOverPage& ring, const HeldCoordinates& viewersHold);

/// A paint that a document places on the page through a chain of maps, onto which viewers may lose it.
struct PlacedPaint {
    /// How the paint may move within its own space; none where it may not.
    std::optional<PaintMoves> moves;
    /// That put it on the page, the outermost first, as a transform list has them; each may shift it.
    std::span<const AffineMap> maps;
    /// All of them as one, with the paint's own map, worked out only for a paint that one of them shifts too far.
    std::function<PaintToPage()> toPage;
    /// Whether the part of a gradient that the page shows may stand for it: a gradient that has stops to cut.
    bool hasStops = false;
    /// That place the paint in its own space, as they are written; of a paint shared by every placement.
    WrittenNumbers numbers;
};

/// The maps written as they are: viewers hold them.
struct PaintAsItIs {};
/// One map onto the page, with the paint moved through its own space as its moves allow.
struct MovedPaint {
    AffineMap map;
};
/// A radial gradient near the page in its own space, whose space moves to start at the page's origin; `centre` is its
/// centre there.
struct MovedRing {
    AffineMap map;
    PointF centre;
};
/// Repeating rings seen so far from their centre that they cross the page as straight bands: the repeating linear
/// gradient `rings` of the radial gradient's stops, under `map`.
struct StraightRings {
    AffineMap map;
    LinearGradientSpan rings;
};
/// The part of a gradient that the page shows, which stands for it. It lies in the paint's space less the page's
/// middle there, rounded, which `map` adds; or, of a paint that has no map, in the page's own space as it is, which
/// takes none.
struct GradientOnPage {
    std::optional<AffineMap> map;
    GradientPart part;
};
/// A radial gradient whose space is scaled down by a power of two until its centre, and the page, lie within what
/// viewers hold, with its centre and radius in that space.
struct ScaledRing {
    AffineMap map;
    PointF centre;
    double radius;
};

/// A linear gradient written with its ends moved through its own space as its moves allow, to within what viewers hold,
/// under the maps that place it as they are, or where viewers lose those, under `map` from its space started near the
/// page, in which `ends` lie.
struct MovedEnds {
    LinearGradientSpan ends;
    std::optional<AffineMap> map;
};

/// How a paint of its own for each placement is written where viewers would lose its map onto the page.
using HeldPaintPlan =
    std::variant<PaintAsItIs, MovedPaint, MovedRing, StraightRings, GradientOnPage, ScaledRing, MovedEnds>;

/// How a paint shared by every placement is written where viewers would lose its map onto the page. Its own numbers
/// are written once for all of them, so only its map may move, or the part of a gradient that the page shows stand
/// for it.
using SharedPaintPlan = std::variant<PaintAsItIs, MovedPaint, GradientOnPage>;

/// The lambdas `ways` as one visitor of a plan, which has to take every alternative.
template <class... Ways>
struct PlanVisitor : Ways... {
    using Ways::operator()...;
};
template <class... Ways>
PlanVisitor(Ways...) -> PlanVisitor<Ways...>;

/// How to write `paint`, which a document writes anew for each placement and may place with numbers of its own, as
/// SVG's paint servers that refer to the one they copy are, so that viewers hold it on the page from `pageLow` to
/// `pageHigh`: a linear gradient whose ends lie beyond what viewers hold, with its ends moved towards the page in its
/// space as its moves allow, under its maps where viewers hold them and else under one map from its space started near
/// the page, or where that leaves them beyond, as the part that the page shows; as it is where viewers hold its maps,
/// and where viewers that find the paint's point for each pixel hold the page in its space; a radial gradient that no
/// map shifts far, but whose space the page reaches far into, with its space scaled down; a radial gradient near the
/// page with its space moved; else moved as its moves allow, repeating rings far from their centre as straight bands;
/// and where even that leaves it beyond what viewers hold, the part of a gradient that the page shows, or a radial
/// gradient's space scaled down.
HeldPaintPlan planHeldPaint(const PlacedPaint& paint, PointF pageLow, PointF pageHigh,
                            const HeldCoordinates& viewersHold);

/// How to write `paint`, which a document writes once for every placement, each with a map of its own, as PDF's
/// shadings and tiles are, so that viewers hold it on the page from `pageLow` to `pageHigh`: a linear gradient whose
/// ends run past what viewers hold as the part that the page shows; else moved as its moves allow where viewers lose
/// its map; and rings, so moved, whose numbers or map still run past what viewers hold as the part of the linear
/// gradient that shows them alike, where the page sees them as straight bands or lies beyond their rim. That part is
/// worked out in the rings' own space, unscaled.
SharedPaintPlan planSharedPaint(const PlacedPaint& paint, PointF pageLow, PointF pageHigh,
                                const HeldCoordinates& viewersHold);

}  // namespace plotwerk

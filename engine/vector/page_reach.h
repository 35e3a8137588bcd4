// Geometry that runs far past the page, cut to what can show. Viewers of both document formats hold coordinates only
// so far, and draw those beyond somewhere else, or not at all, or not in time, so what reaches beyond is cut to a box
// round the page.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "base/geometry.h"
#include "vector/path.h"

namespace plotwerk {

struct VectorGlyphRun;

/// Where shapes may reach on a drawing of this size. Lines and rectangles that run far out are cut to it: nothing
/// further out can show.
struct PageReach {
    double left, top, right, bottom;
    double leastShrink;  ///< Of the page.

    explicit PageReach(Size size);

    /// The largest coordinate that viewers hold on this page, as they show it.
    double held() const;

    PointF nearest(PointF point) const;

    /// Whether the box from `low` to `high` reaches into this one.
    bool meets(PointF low, PointF high) const {
        return low.x <= right && high.x >= left && low.y <= bottom && high.y >= top;
    }
};

/// Whether a point lies beyond what viewers hold. SVG viewers that hold coordinates in 24.8 fixed point wrap those
/// beyond about 8.4 million pixels, as shown, round onto the page; PDF readers lose shapes that reach as far, and dash
/// such a line into more pieces than they can hold. Values that are not finite are written as 0 instead, and are left
/// to that.
bool runsFarOut(std::span<const PointF> points, const PageReach& reach);
bool runsFarOut(PointF from, PointF to, const PageReach& reach);
/// Whether a path has a point or the box of an arc beyond what viewers hold; not when a value is not finite.
bool runsFarOut(std::span<const PathEdge> edges, const PageReach& reach);

/// Moves the corners of a box that runs beyond what viewers hold onto the nearest points of `reach`, which cuts it to
/// what can show; returns whether it did.
bool cutBoxToReach(const PageReach& reach, PointF& corner, PointF& oppositeCorner);

/// Whether what lies within the box from `low` to `high` runs so far out that viewers cannot place it, and never
/// reaches near enough to the page to show.
bool liesFarOutOfSight(const PageReach& reach, PointF low, PointF high);

/// The part of `chain` within `reach`. Where the chain leaves the reach and comes back, the part runs along the
/// edges of the reach instead, which lie far enough off the page not to show. A closed chain is cut as a polygon, whose
/// fill within the reach stays as it was.
std::vector<PointF> cutToReach(std::vector<PointF> chain, bool isClosed, const PageReach& reach);

/// The pen runs of a path, its arcs split into chords, each cut to `reach`.
std::vector<std::vector<PointF>> cutRunsToReach(std::span<const PathEdge> edges, bool isClosed, const PageReach& reach);

/// The part of a line that can show.
struct LinePart {
    PointF from, to;
    double lengthBefore;  ///< How much of the line lies before the part, in pixels.
};

/// The part of the line from `from` to `to` that can show: the whole line unless it runs beyond what viewers hold, and
/// else the part within `reach`, or none. An end of the part where the line crosses an edge of the reach lies on that
/// edge, even on a line so long that fractions of it cannot tell points near the page apart.
std::optional<LinePart> shownPartOf(const PageReach& reach, PointF from, PointF to);

/// How far from its origin the glyphs of `run` may show, at the most: within a few sizes of the font of where their
/// advance boxes say.
double reachOfGlyphs(const VectorGlyphRun& run);

}  // namespace plotwerk

// Geometry that runs far past the page, cut to what can show. Viewers of both document formats hold coordinates only
// so far, and draw those beyond somewhere else, or not at all, or not in time, so what reaches beyond is cut to a box
// round the page. How far they hold is a property of the format.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "base/geometry.h"
#include "draw/backend.h"
#include "vector/path.h"

namespace plotwerk {

struct VectorGlyphRun;

/// How far from the origin of the page the viewers of a document format hold its coordinates.
struct HeldCoordinates {
    /// The largest magnitude held, in pixels of a page that viewers show at its size. Viewers draw a coordinate of
    /// greater magnitude somewhere else, or not at all, or not in time.
    double largest;
    /// Whether the bound is on the numbers as written, rather than on coordinates as viewers show them. Showing a vast
    /// page scaled down does not stretch such a bound, and a page that itself runs past it has to be written out to the
    /// edges of its reach all the same.
    bool isOnWrittenNumbers;
    /// The largest product, in square pixels of a page shown at its size, of the width of a straight edge and the
    /// height from its upper end down to the page that viewers step it through before they fill a row with it. Past
    /// it, they draw the edge somewhere else.
    double largestSteppedSpan;
    /// The most rounds of a dash pattern along one shape that viewers dash. Past them, some stroke the shape whole.
    double largestDashRounds;
    /// The largest shift of a map from a paint's space onto the page that viewers hold, in pixels. Beyond, they lose
    /// the paint, or refuse the document.
    double largestPaintShift;
    /// Whether viewers hold a map that shifts a paint further all the same where every point of the page lies within
    /// that shift of the paint's origin in its space, as viewers do that find the paint's point for each pixel. Such
    /// viewers lose a paint whose space the page reaches further into, however little its map shifts it.
    bool holdsPageNearPaint;
    /// The largest magnitude of the ends of a gradient that keeps its end colours, in its own space, that viewers place
    /// within a pixel. One that repeats they hold only as far as a paint's shift: past it, its periods drift.
    double largestPaddedEnd;
};

/// The largest whole part of a number in 16.16 fixed point, 2^15 - 1. PDF readers are bound to hold reals only that
/// far, as those that hold them in that form do, and viewers that place paints in it hold the whole part of a paint's
/// shift only so far.
inline constexpr double kLargestFixedPointWhole = 0x1p15 - 1;

/// The grid that SVG viewers which fill in 24.8 fixed point step edges in: a 256th of a pixel across by a 15th down.
inline constexpr double kSVGFillGridCellsPerSquarePixel = 256.0 * 15;
/// Where SVG viewers that hold coordinates in 24.8 fixed point wrap them round onto the page: 2^31 of their steps,
/// about 8.4 million pixels as shown.
inline constexpr double kSVGFixedPointWrap = 0x1p31 / 256;
/// Where the product of an edge's width and the height it is stepped through overflows, in cells of their fill grid.
/// They find where an edge that starts above what they draw meets its top row from it, and past this the edge runs
/// somewhere else.
inline constexpr double kSVGSteppedCellsOverflow = 0x1p46;
/// Some viewers stroke a dashed shape that has more dashes than this along it whole, unless it is one straight line.
inline constexpr double kSVGMostDashesDashed = 0x1p20;
/// Viewers that place paints in 16.16 fixed point hold a paint's shift to its whole part, and further where the page
/// stays that near the paint's origin.
inline constexpr double kSVGLargestPaintShift = kLargestFixedPointWhole;
/// SVG viewers that work in single precision place a number within a pixel up to 2^24, where its fraction runs out.
inline constexpr double kSVGLargestPaddedEnd = 0x1p24;
/// Half of where coordinates wrap is left to spare, and a quarter of where the stepped product overflows, for the page
/// shown twice as large. A pattern has two dashes a round at the most, and half of the rounds that leaves is left to
/// spare.
inline constexpr HeldCoordinates kSVGHeldCoordinates{
    .largest = kSVGFixedPointWrap / 2,
    .isOnWrittenNumbers = false,
    .largestSteppedSpan = kSVGSteppedCellsOverflow / 4 / kSVGFillGridCellsPerSquarePixel,
    .largestDashRounds = kSVGMostDashesDashed / 2 / 2,
    .largestPaintShift = kSVGLargestPaintShift,
    .holdsPageNearPaint = true,
    .largestPaddedEnd = kSVGLargestPaddedEnd};
/// PDF readers are bound to hold reals up to 32,767 in the content of a page, which is written in pixels. Beyond, some
/// lose the shapes, and others dash a line into more pieces than they can draw in time. Within that, they step edges
/// of any slope. A paint's shift is one of those reals, and so is each end of a gradient.
inline constexpr HeldCoordinates kPDFHeldCoordinates{.largest = kLargestFixedPointWhole,
                                                     .isOnWrittenNumbers = true,
                                                     .largestSteppedSpan = std::numeric_limits<double>::infinity(),
                                                     .largestDashRounds = std::numeric_limits<double>::infinity(),
                                                     .largestPaintShift = kLargestFixedPointWhole,
                                                     .holdsPageNearPaint = false,
                                                     .largestPaddedEnd = kLargestFixedPointWhole};

/// Where shapes may reach on a drawing of this size, and how far its viewers hold them. Lines and rectangles that run
/// beyond what viewers hold are cut to the reach: nothing further out can show.
struct PageReach {
    Size page;  ///< The size of the drawing.
    /// The box round the page that shapes are cut to, `kOffSurfaceReach` beyond each of its edges, in its pixels.
    double left, top, right, bottom;
    /// How many pixels of the page fall on one pixel of any viewer, at the fewest.
    double leastShrink;
    /// See `HeldCoordinates::isOnWrittenNumbers`.
    bool isOnWrittenNumbers;
    /// The largest magnitude of a coordinate that viewers hold on this page, in its pixels. Never less than that of the
    /// reach itself, where the bound is on the numbers written, so that nothing within the reach is ever cut.
    double held;
    /// The largest product of an edge's width and the height it is stepped through that viewers hold on this page, in
    /// its square pixels.
    double heldSteppedSpan;
    /// The most rounds of a dash pattern along one shape that viewers dash. They do not change with the page's scale.
    double heldDashRounds;

    PageReach(Size size, HeldCoordinates viewersHold);

    /// The point of the reach nearest to `point`.
    PointF nearest(PointF point) const;

    /// Whether the box from `low` to `high` reaches into this one.
    bool meets(PointF low, PointF high) const {
        return low.x <= right && high.x >= left && low.y <= bottom && high.y >= top;
    }
};

/// How far a shape written as simpler pieces, chords or curves, may stray from where it belongs, in pixels of the page
/// as viewers show it: a thin line shifted by a twentieth of a pixel still shows within a few levels of where it
/// belongs.
inline constexpr double kShownTolerance = 0.05;

/// Whether every point is finite, and one of them lies beyond what viewers hold. A value that is not finite is written
/// as 0 instead, and what has one is left to that.
bool hasPointBeyondHeld(std::span<const PointF> points, const PageReach& reach);
/// The same for two points: the ends of a line, or the corners of a box.
bool hasPointBeyondHeld(PointF from, PointF to, const PageReach& reach);
/// Whether every point of a chain of straight edges is finite, and viewers cannot draw the chain where it lies: a point
/// lies beyond what they hold, or an edge, the closing one among them if the chain is closed, runs down onto the page
/// from so far above it that they lose its place.
bool chainRunsBeyondHeld(std::span<const PointF> chain, PathEnds ends, const PageReach& reach);
/// The same for a path: a point or the box of an arc lies beyond what viewers hold, or they lose the place of a
/// straight edge, the closing ones of its runs among them if it is closed. Not when a value, or a corner of the box of
/// an arc, is not finite.
bool pathRunsBeyondHeld(std::span<const PathEdge> edges, PathEnds ends, const PageReach& reach);
/// Whether every point, centre and radius of the edges is finite. Those of a path that is not are written as 0, and the
/// path is left to that.
bool hasOnlyFiniteValues(std::span<const PathEdge> edges);

/// Moves the corners of a box that runs beyond what viewers hold onto the nearest points of `reach`, which cuts it to
/// what can show; returns whether it did.
bool cutBoxToReach(const PageReach& reach, PointF& corner, PointF& oppositeCorner);

/// Whether what lies within the box from `low` to `high` runs so far out that viewers cannot place it, and never
/// reaches near enough to the page to show. Where the bound is on the numbers written, it is judged by `placed`, the
/// numbers that place it in the file, taken in pairs; else by its box.
bool liesFarOutOfSight(const PageReach& reach, PointF low, PointF high, std::span<const PointF> placed);

/// The part of `chain` within `reach`. Where the chain leaves the reach and comes back, the part runs along the
/// edges of the reach instead, which lie far enough off the page not to show. A closed chain is cut as a polygon, whose
/// fill within the reach stays as it was.
std::vector<PointF> cutToReach(std::vector<PointF> chain, PathEnds ends, const PageReach& reach);

/// The pen runs of a path, its arcs split into chords, each cut to `reach`.
std::vector<std::vector<PointF>> cutRunsToReach(std::span<const PathEdge> edges, PathEnds ends, const PageReach& reach);

/// A run of a dashed line that can show.
struct DashedRun {
    std::vector<PointF> points;
    double lengthBefore;  ///< How much of the line lies before the run, in pixels.
};

/// Whether a dashed chain, or path, whose pattern is `period` pixels round runs so long that viewers would stroke it
/// whole instead.
bool chainHasTooManyDashes(std::span<const PointF> chain, PathEnds ends, int period, const PageReach& reach);
bool pathHasTooManyDashes(std::span<const PathEdge> edges, PathEnds ends, int period, const PageReach& reach);

/// Which edges of a dashed chain are cut to the reach: those that run beyond what viewers hold, or every one.
enum class EdgeCuts { WhereFar, Every };

/// The parts of the dashed chain `chain` that can show, as `shownPartOf` gives them for each edge, joined into runs. A
/// chain cut along the edges of the reach would run longer or shorter between where it leaves the reach and where it
/// comes back, and move the dashes after; each run starts its pattern where the whole chain has it there instead. The
/// pattern of a closed chain starts again where the chain closes. A chain that has too many dashes cuts `Every` edge to
/// the reach, even where viewers hold it.
std::vector<DashedRun> dashedRunsWithin(std::span<const PointF> chain, PathEnds ends, const PageReach& reach,
                                        EdgeCuts cuts);

/// The same for the pen runs of a path, its arcs split into chords, each of which starts the pattern anew. Only the
/// last is closed, as a path closes only the run it ends in.
std::vector<DashedRun> dashedRunsToReach(std::span<const PathEdge> edges, PathEnds ends, const PageReach& reach,
                                         EdgeCuts cuts);

/// The outline of a box with rounded corners, clockwise from the foot of its left side. A box whose corners are too
/// large to lie out of sight with the sides they join is cut to what can show as this outline.
std::vector<PathEdge> roundedRectEdges(PointF topLeft, PointF bottomRight, const CornerRadii& radii);

/// The part of a line that can show.
struct LinePart {
    PointF from, to;
    double lengthBefore;  ///< How much of the line lies before the part, in pixels.
};

/// How viewers draw a line: whole, or dash by dash, where only the points of the line count and not how it comes down
/// onto the page.
enum class LineDrawing { Whole, DashByDash };

/// The part of the line from `from` to `to` that can show: the whole line unless it runs beyond what viewers hold, and
/// else the part within `reach`, or none. An end of the part where the line crosses an edge of the reach lies on that
/// edge, even on a line so long that fractions of it cannot tell points near the page apart. None of a line with an
/// end that is not finite shows, as the raster draws none of it.
std::optional<LinePart> shownPartOf(const PageReach& reach, PointF from, PointF to, LineDrawing drawing);

/// How far from its origin the glyphs of `run` may show, at the most: within a few sizes of the font of where their
/// advance boxes say.
double reachOfGlyphs(const VectorGlyphRun& run);

}  // namespace plotwerk

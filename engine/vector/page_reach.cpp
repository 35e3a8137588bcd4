#include "vector/page_reach.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <numbers>
#include <utility>

#include "base/numeric.h"
#include "draw/line_obj.h"
#include "vector/box_corners.h"
#include "vector/glyph_runs.h"

namespace plotwerk {
namespace {

bool isFinite(PointF point) { return std::isfinite(point.x) && std::isfinite(point.y); }

double distanceBetween(PointF from, PointF to) { return std::hypot(to.x - from.x, to.y - from.y); }

/// How many pixels of a page of this size fall on one pixel of any viewer, at the fewest. A viewer shows a page whose
/// side runs beyond what it holds only scaled down to what it holds, in the page's proportions.
double leastShrinkOf(Size size) {
    const double side = std::max(size.width, size.height);
    return std::max(side / kSVGHeldCoordinates.largest, 1.0);
}

/// The fraction of the way from `from` to `to` at which `value` lies, also where the two lie further apart than a
/// double holds.
double fractionAt(double from, double to, double value) {
    if (const double step = to - from; std::isfinite(step)) return (value - from) / step;
    return (value / 2 - from / 2) / (to / 2 - from / 2);
}

/// The point `fraction` of the way from `from` to `to`. Ends too far apart for their difference to be held lie on
/// either side of 0, where weighing them cannot overflow.
PointF pointAlong(PointF from, PointF to, double fraction) {
    const auto along = [fraction](double start, double end) {
        const double step = end - start;
        return std::isfinite(step) ? start + step * fraction : start * (1 - fraction) + end * fraction;
    };
    return {along(from.x, to.x), along(from.y, to.y)};
}

/// Whether one of the points lies beyond what viewers hold. The caller sees to it that they are finite.
bool anyBeyondHeld(std::span<const PointF> points, const PageReach& reach) {
    const auto isBeyond = [held = reach.held](PointF point) {
        return std::abs(point.x) > held || std::abs(point.y) > held;
    };
    return std::ranges::any_of(points, isBeyond);
}

/// The corners of the box round the ellipse of `arc`, the top left one first.
std::array<PointF, 2> boxOf(const PathArc& arc) {
    const PointF radii = {arc.rx, arc.ry};
    return {arc.centre - radii, arc.centre + radii};
}

/// The point of `arc` at `angle`, in radians clockwise from 12 o'clock as the arc's own angles run.
PointF pointOnArc(const PathArc& arc, double angle) {
    return {arc.centre.x + arc.rx * std::sin(angle), arc.centre.y - arc.ry * std::cos(angle)};
}

/// The length of `arc` from the angle `start` to `end`, in radians as `pointOnArc` takes them. Pieces of at most a
/// 64th of a turn are each summed at the nodes of Gauss and Legendre: on an ellipse up to a hundred times as wide as
/// it is high, a quarter comes out within a hundred millionth of its radius.
double arcLength(const PathArc& arc, double start, double end) {
    if (arc.rx == arc.ry) return arc.rx * std::abs(end - start);
    static constexpr std::array<std::array<double, 2>, 4> kNodes = {{{0.1834346424956498, 0.3626837833783620},
                                                                     {0.5255324099163290, 0.3137066458778873},
                                                                     {0.7966664774136267, 0.2223810344533745},
                                                                     {0.9602898564975363, 0.1012285362903763}}};
    // A 64th of a turn is short enough for the eight nodes to hold a quarter of a 100:1 ellipse within 1e-8 of its
    // radius.
    constexpr double kLongestPiece = 2 * std::numbers::pi / 64;
    const int pieces = std::max(ceilToInt(std::abs(end - start) / kLongestPiece), 1);
    const double half = (end - start) / (2 * pieces);
    double length = 0;
    for (int i = 0; i < pieces; ++i) {
        const double middle = start + half * (2 * i + 1);
        for (const auto [node, weight] : kNodes) {
            for (const double angle : {middle - half * node, middle + half * node})
                length += weight * std::hypot(arc.rx * std::cos(angle), arc.ry * std::sin(angle));
        }
    }
    return length * std::abs(half);
}

/// A pen run of a path, its arcs split into chords.
struct PenRun {
    std::vector<PointF> points;
    std::vector<double> lengths;  ///< Of the path from each point to the next, where the run is measured.
    bool isMeasured = false;

    /// Adds a point that the path reaches `length` pixels after the last one.
    void add(PointF point, double length) {
        if (isMeasured) lengths.push_back(length);
        points.push_back(point);
    }
    /// Adds a point that the path reaches straight from the last one.
    void addStraight(PointF point) { add(point, distanceBetween(points.back(), point)); }
};

/// Adds to `run` the chords of `arc` from the angle `start` to `end`, halving the piece of the arc until its chord
/// strays from it by no more than a twentieth of a pixel as the page can be shown, or it lies beyond `reach`, where
/// the chord may be long, or it has been halved 16 times.
void appendChords(PenRun& run, const PathArc& arc, const PageReach& reach, double start, double end, int depth) {
    constexpr int kDeepestSplit = 16;
    const PointF from = pointOnArc(arc, start);
    const PointF to = pointOnArc(arc, end);
    // How far the piece strays from its chord, taken as on a circle of the larger radius.
    const double bulge = 2 * std::max(arc.rx, arc.ry) * std::pow(std::sin((end - start) / 4), 2);
    const PointF low = PointF{std::min(from.x, to.x), std::min(from.y, to.y)} - PointF{bulge, bulge};
    const PointF high = PointF{std::max(from.x, to.x), std::max(from.y, to.y)} + PointF{bulge, bulge};
    if (bulge <= kShownTolerance * reach.leastShrink || depth == kDeepestSplit || !reach.meets(low, high)) {
        run.add(to, arcLength(arc, start, end));
        return;
    }
    const double middle = (start + end) / 2;
    appendChords(run, arc, reach, start, middle, depth + 1);
    appendChords(run, arc, reach, middle, end, depth + 1);
}

constexpr double kTurn = 2 * std::numbers::pi;

/// The angle of `point` on the ellipse of `arc`, in radians as `pointOnArc` takes them.
double angleOnArc(const PathArc& arc, PointF point) {
    return std::atan2((point.x - arc.centre.x) / arc.rx, (arc.centre.y - point.y) / arc.ry);
}

/// How the pen runs along the arc of an edge: straight to its end, or through `sweep` radians of its ellipse from its
/// start, backwards where that is negative.
struct ArcCourse {
    bool isStraight;
    double sweep;
};

/// None where the pen does not move: the arc ends where it starts and is not a whole ellipse. An arc without width or
/// height, or whose ends lie at one angle, runs straight. A whole ellipse walked backwards sweeps no angle at all.
std::optional<ArcCourse> courseOf(const PathEdge& edge) {
    const PathArc& arc = *edge.arc;
    if (arc.rx <= 0 || arc.ry <= 0) return ArcCourse{true, 0};
    double sweep = kTurn;
    if (!coincide(edge.from, edge.to)) {
        sweep = std::fmod(angleOnArc(arc, edge.to) - angleOnArc(arc, edge.from), kTurn);
        if (sweep < 0) sweep += kTurn;
        if (sweep == 0) return ArcCourse{true, 0};
    } else if (!arc.isLarge) {
        return std::nullopt;
    }
    if (arc.isReversed) sweep -= kTurn;
    return ArcCourse{false, sweep};
}

/// Adds to `run` the points of the arc of `edge` after its start, split into chords as `appendChords` does. A quarter
/// of an arc thus takes a few thousand chords at the most, however large the arc and the page.
void appendArcPoints(PenRun& run, const PathEdge& edge, const PageReach& reach) {
    const std::optional<ArcCourse> course = courseOf(edge);
    if (!course) return;
    if (course->isStraight) {
        run.addStraight(edge.to);
        return;
    }
    const PathArc& arc = *edge.arc;
    const double sweep = course->sweep;
    const double start = angleOnArc(arc, edge.from);
    const int quarters = ceilToInt(std::abs(sweep) / (kTurn / 4));
    for (int i = 0; i < quarters; ++i)
        appendChords(run, arc, reach, start + sweep * i / quarters, start + sweep * (i + 1) / quarters, 0);
    // The arc ends exactly where the edge does, whatever the sums of its angles come to.
    run.points.back() = edge.to;
}

/// No less than the length of an edge: an arc runs no further than its larger radius times the angle it sweeps.
double edgeLengthBound(const PathEdge& edge) {
    if (!edge.arc) return distanceBetween(edge.from, edge.to);
    const std::optional<ArcCourse> course = courseOf(edge);
    if (!course) return 0.0;
    if (course->isStraight) return distanceBetween(edge.from, edge.to);
    return std::max(edge.arc->rx, edge.arc->ry) * std::abs(course->sweep);
}

/// No less than `edgeLengthBound`, and found without the angles of an arc's ends: a straight edge runs no further than
/// across and down, and an arc sweeps at most a whole turn of its radii.
double edgeTurnBound(const PathEdge& edge) {
    constexpr double kLengthRounding = 1e-9;  // Far more than the rounding of a length found as a hypotenuse.
    const double across =
        (std::abs(edge.to.x - edge.from.x) + std::abs(edge.to.y - edge.from.y)) * (1 + kLengthRounding);
    return edge.arc ? across + (std::abs(edge.arc->rx) + std::abs(edge.arc->ry)) * kTurn : across;
}

/// No less than the length of a path as its measured pen runs give it, for a few operations an edge, where
/// `edgeBound` is no less than the length of each edge.
template <double (*edgeBound)(const PathEdge&)>
double lengthBound(std::span<const PathEdge> edges, PathEnds ends) {
    // The pen goes on from within 1e-5 of where an edge starts, and leaves out edges whose ends are written alike, so
    // the points of a run lie up to a thousandth of a pixel from the ends of their edges. Summing the pieces of arcs
    // rounds by far less than a billionth.
    constexpr double kSlackPerEdge = 1e-3;
    constexpr double kRoundingSlack = 1e-9;
    double length = 0;
    const PathEdge* runStart = nullptr;
    const PathEdge* previous = nullptr;
    for (const PathEdge& edge : edges) {
        if (!previous || !edge.continues(*previous)) runStart = &edge;
        length += edgeBound(edge) + kSlackPerEdge;
        previous = &edge;
    }
    // Only the last run is closed.
    if (ends == PathEnds::Closed && runStart)
        length += edgeBound({.from = previous->to, .to = runStart->from}) + kSlackPerEdge;
    return length * (1 + kRoundingSlack);
}

/// Whether the pen runs of a path hold the lengths between their points.
enum class RunLengths { Unmeasured, Measured };

/// The pen runs of a path, with the lengths between their points if they are `Measured`.
std::vector<PenRun> penRunsOf(std::span<const PathEdge> edges, const PageReach& reach, RunLengths lengths) {
    std::vector<PenRun> runs;
    const PathEdge* previous = nullptr;
    for (const PathEdge& edge : edges) {
        if (!previous || !edge.continues(*previous))
            runs.push_back({.points = {edge.from}, .isMeasured = lengths == RunLengths::Measured});
        if (edge.arc) {
            appendArcPoints(runs.back(), edge, reach);
        } else if (!coincide(edge.from, edge.to)) {
            runs.back().addStraight(edge.to);
        }
        previous = &edge;
    }
    return runs;
}

/// Whether viewers lose the place of the straight edge from `from` to `to`, which they step down from its upper end to
/// the top row they draw: where that end lies beyond the reach above the page, the edge comes down across the page,
/// and its width times the height between overflows. The top row drawn may lie as low as the bottom of the page, where
/// only part of it is drawn; where the edge passes beside the page, viewers draw it as an upright edge at the page's
/// side.
bool losesPlaceOfEdge(PointF from, PointF to, const PageReach& reach) {
    const PointF upper = to.y < from.y ? to : from;
    const PointF lower = to.y < from.y ? from : to;
    if (!(upper.y < reach.top && lower.y >= 0)) return false;
    const double pageWidth = reach.page.width;
    const double pageHeight = reach.page.height;
    const auto xAt = [upper, lower](double y) { return pointAlong(upper, lower, fractionAt(upper.y, lower.y, y)).x; };
    const auto [leftmost, rightmost] = std::minmax({xAt(0), xAt(std::min(lower.y, pageHeight))});
    if (rightmost < 0 || leftmost > pageWidth) return false;
    return (pageHeight - upper.y) * std::abs(lower.x - upper.x) > reach.heldSteppedSpan;
}

/// The part of the line from `from` to `to` that is left as it is narrowed to a range along each axis in turn.
struct NarrowedLine {
    PointF from, to;
    double enter = 0;  ///< The fractions of the line at which the part starts and ends.
    double leave = 1;
    PointF entry = from;
    PointF exit = to;

    /// Narrows the part to where the line lies from `low` to `high` along `axis`; returns whether any is left.
    bool keepBetween(double PointF::*axis, double low, double high) {
        const double start = from.*axis;
        const double end = to.*axis;
        if (start == end) return start >= low && start <= high;
        const bool rises = start < end;
        const double atLow = fractionAt(start, end, low);
        const double atHigh = fractionAt(start, end, high);
        if (const double in = rises ? atLow : atHigh; in > enter) {
            enter = in;
            entry = pointAlong(from, to, in);
            entry.*axis = rises ? low : high;
        }
        if (const double out = rises ? atHigh : atLow; out < leave) {
            leave = out;
            exit = pointAlong(from, to, out);
            exit.*axis = rises ? high : low;
        }
        return enter <= leave;
    }
};

/// The part of the line from `from` to `to` within `reach`, as `shownPartOf` gives it for a line that runs far out;
/// none when the line passes outside.
std::optional<LinePart> partToReach(const PageReach& reach, PointF from, PointF to) {
    NarrowedLine line{.from = from, .to = to};
    if (!line.keepBetween(&PointF::x, reach.left, reach.right) ||
        !line.keepBetween(&PointF::y, reach.top, reach.bottom)) {
        return std::nullopt;
    }
    // On a line so long that its fractions cannot tell points near the page apart, where it crosses an edge of the
    // reach may come out at the fraction of an end, or of where it crosses another edge, though that lies beyond.
    const PointF entry = reach.nearest(line.entry);
    const PointF exit = reach.nearest(line.exit);
    // A line whose length runs past what a double holds is measured to where it enters instead.
    const double length = distanceBetween(from, to);
    return LinePart{entry, exit, std::isfinite(length) ? line.enter * length : distanceBetween(from, entry)};
}

/// How the pen run `index` of a path's `count` ends: a path closes only the run it ends in.
PathEnds endsOfRun(PathEnds ends, size_t index, size_t count) { return index + 1 == count ? ends : PathEnds::Open; }

/// The length of `chain`, for a path that runs `lengths` from each point to the next where they are given, as
/// `dashedRunsAlong` takes them.
double chainLength(std::span<const PointF> chain, std::span<const double> lengths, PathEnds ends) {
    double length = 0;
    for (size_t i = 1; i < chain.size(); ++i)
        length += lengths.empty() ? distanceBetween(chain[i - 1], chain[i]) : lengths[i - 1];
    if (ends == PathEnds::Closed && chain.size() > 1) length += distanceBetween(chain.back(), chain.front());
    return length;
}

/// `dashedRunsWithin`, for a path that runs `lengths` from each point of `chain` to the next rather than straight, as
/// along the chords of an arc; no lengths are those of straight edges. The closing edge is straight.
std::vector<DashedRun> dashedRunsAlong(std::span<const PointF> chain, std::span<const double> lengths, PathEnds ends,
                                       const PageReach& reach, EdgeCuts cuts) {
    std::vector<DashedRun> runs;
    double length = 0;
    bool goesOn = false;  // Whether the last run reaches the end of the edge before.
    const auto addEdge = [&](PointF from, PointF to, std::optional<double> edgeLength) {
        const std::optional<LinePart> part = cuts == EdgeCuts::Every
                                                 ? partToReach(reach, from, to)
                                                 : shownPartOf(reach, from, to, LineDrawing::DashByDash);
        if (part && goesOn && part->lengthBefore == 0) {
            runs.back().points.push_back(part->to);
        } else if (part) {
            runs.push_back({{part->from, part->to}, length + part->lengthBefore});
        }
        goesOn = part && part->to == to;
        length += edgeLength.value_or(distanceBetween(from, to));
    };
    for (size_t i = 1; i < chain.size(); ++i)
        addEdge(chain[i - 1], chain[i], lengths.empty() ? std::nullopt : std::optional(lengths[i - 1]));
    if (ends == PathEnds::Closed && chain.size() > 1) addEdge(chain.back(), chain.front(), std::nullopt);
    return runs;
}

}  // namespace

PageReach::PageReach(Size size, HeldCoordinates viewersHold)
    : page(size),
      left(-kOffSurfaceReach),
      top(-kOffSurfaceReach),
      right(static_cast<double>(size.width) + kOffSurfaceReach),
      bottom(static_cast<double>(size.height) + kOffSurfaceReach),
      leastShrink(leastShrinkOf(size)),
      isOnWrittenNumbers(viewersHold.isOnWrittenNumbers),
      held(isOnWrittenNumbers ? std::max({viewersHold.largest, -left, -top, right, bottom})
                              : viewersHold.largest * leastShrink),
      heldSteppedSpan(viewersHold.largestSteppedSpan * leastShrink * leastShrink),
      heldDashRounds(viewersHold.largestDashRounds) {}

PointF PageReach::nearest(PointF point) const {
    return {std::clamp(point.x, left, right), std::clamp(point.y, top, bottom)};
}

bool hasPointBeyondHeld(std::span<const PointF> points, const PageReach& reach) {
    return std::ranges::all_of(points, isFinite) && anyBeyondHeld(points, reach);
}

bool hasPointBeyondHeld(PointF from, PointF to, const PageReach& reach) {
    return hasPointBeyondHeld(std::array{from, to}, reach);
}

bool chainRunsBeyondHeld(std::span<const PointF> chain, PathEnds ends, const PageReach& reach) {
    if (chain.empty() || !std::ranges::all_of(chain, isFinite)) return false;
    if (anyBeyondHeld(chain, reach)) return true;
    for (size_t i = 1; i < chain.size(); ++i) {
        if (losesPlaceOfEdge(chain[i - 1], chain[i], reach)) return true;
    }
    return ends == PathEnds::Closed && losesPlaceOfEdge(chain.back(), chain.front(), reach);
}

bool hasOnlyFiniteValues(std::span<const PathEdge> edges) {
    return std::ranges::all_of(edges, [](const PathEdge& edge) {
        return isFinite(edge.from) && isFinite(edge.to) &&
               (!edge.arc ||
                (isFinite(edge.arc->centre) && std::isfinite(edge.arc->rx) && std::isfinite(edge.arc->ry)));
    });
}

namespace {

/// Whether the box of the edge's arc, if it has one, lies within what a double holds, as finite radii round a finite
/// centre may not.
bool hasFiniteBox(const PathEdge& edge) { return !edge.arc || std::ranges::all_of(boxOf(*edge.arc), isFinite); }

/// Whether viewers lose the place of the edge, or of the box of its arc.
bool edgeRunsBeyondHeld(const PathEdge& edge, const PageReach& reach) {
    if (anyBeyondHeld(std::array{edge.from, edge.to}, reach)) return true;
    return edge.arc ? anyBeyondHeld(boxOf(*edge.arc), reach) : losesPlaceOfEdge(edge.from, edge.to, reach);
}

}  // namespace

bool pathRunsBeyondHeld(std::span<const PathEdge> edges, PathEnds ends, const PageReach& reach) {
    // A path with an arc whose box is not finite is left as one with a value that is not finite is.
    if (!hasOnlyFiniteValues(edges) || !std::ranges::all_of(edges, hasFiniteBox)) return false;
    const PathEdge* runStart = nullptr;
    const PathEdge* previous = nullptr;
    // A fill closes each run with a straight edge back to its start.
    const auto losesClosingEdge = [&] {
        return ends == PathEnds::Closed && runStart && losesPlaceOfEdge(previous->to, runStart->from, reach);
    };
    for (const PathEdge& edge : edges) {
        if (!previous || !edge.continues(*previous)) {
            if (losesClosingEdge()) return true;
            runStart = &edge;
        }
        previous = &edge;
        if (edgeRunsBeyondHeld(edge, reach)) return true;
    }
    return losesClosingEdge();
}

bool cutBoxToReach(const PageReach& reach, PointF& corner, PointF& oppositeCorner) {
    if (!hasPointBeyondHeld(corner, oppositeCorner, reach)) return false;
    corner = reach.nearest(corner);
    oppositeCorner = reach.nearest(oppositeCorner);
    return true;
}

bool liesFarOutOfSight(const PageReach& reach, PointF low, PointF high, std::span<const PointF> placed) {
    const bool isFar =
        reach.isOnWrittenNumbers ? hasPointBeyondHeld(placed, reach) : hasPointBeyondHeld(low, high, reach);
    return isFar && !reach.meets(low, high);
}

namespace {

/// A side of the reach, and the half of the plane that it keeps.
struct ReachSide {
    double PointF::*axis;
    double bound;
    bool keepsBelow;

    bool isInside(PointF point) const { return keepsBelow ? point.*axis <= bound : point.*axis >= bound; }
    /// Where the line from `from` to `to` crosses the side.
    PointF crossing(PointF from, PointF to) const {
        PointF point = pointAlong(from, to, fractionAt(from.*axis, to.*axis, bound));
        point.*axis = bound;
        return point;
    }
};

/// Puts into `kept` the part of `chain` on the inner side of `side`, with the points where it crosses the side.
void cutAtSide(std::span<const PointF> chain, PathEnds ends, const ReachSide& side, std::vector<PointF>& kept) {
    kept.clear();
    PointF previous = ends == PathEnds::Closed ? chain.back() : chain.front();
    if (ends == PathEnds::Open && side.isInside(previous)) kept.push_back(previous);
    for (const PointF point : chain.subspan(ends == PathEnds::Closed ? 0 : 1)) {
        if (side.isInside(point) != side.isInside(previous)) kept.push_back(side.crossing(previous, point));
        if (side.isInside(point)) kept.push_back(point);
        previous = point;
    }
}

}  // namespace

std::vector<PointF> cutToReach(std::vector<PointF> chain, PathEnds ends, const PageReach& reach) {
    const std::array sides = {ReachSide{&PointF::x, reach.left, false}, ReachSide{&PointF::x, reach.right, true},
                              ReachSide{&PointF::y, reach.top, false}, ReachSide{&PointF::y, reach.bottom, true}};
    std::vector<PointF> kept;
    for (const ReachSide& side : sides) {
        if (chain.empty()) break;
        cutAtSide(chain, ends, side, kept);
        std::swap(chain, kept);
    }
    return chain;
}

std::vector<std::vector<PointF>> cutRunsToReach(std::span<const PathEdge> edges, PathEnds ends,
                                                const PageReach& reach) {
    std::vector<std::vector<PointF>> runs;
    for (PenRun& run : penRunsOf(edges, reach, RunLengths::Unmeasured))
        runs.push_back(cutToReach(std::move(run.points), ends, reach));
    std::erase_if(runs, [](const auto& run) { return run.size() < 2; });
    return runs;
}

bool chainHasTooManyDashes(std::span<const PointF> chain, PathEnds ends, int period, const PageReach& reach) {
    return period > 0 && chainLength(chain, {}, ends) > reach.heldDashRounds * period;
}

bool pathHasTooManyDashes(std::span<const PathEdge> edges, PathEnds ends, int period, const PageReach& reach) {
    if (period <= 0) return false;
    const double most = reach.heldDashRounds * period;
    // Measuring splits every arc into fine chords, so it is left to paths that cheap bounds do not keep short. The
    // sweeps of arcs take the angles of their ends, so a whole turn for each bounds first.
    if (lengthBound<edgeTurnBound>(edges, ends) <= most || lengthBound<edgeLengthBound>(edges, ends) <= most)
        return false;
    const std::vector<PenRun> penRuns = penRunsOf(edges, reach, RunLengths::Measured);
    double length = 0;
    for (size_t i = 0; i < penRuns.size(); ++i)
        length += chainLength(penRuns[i].points, penRuns[i].lengths, endsOfRun(ends, i, penRuns.size()));
    return length > most;
}

std::vector<DashedRun> dashedRunsWithin(std::span<const PointF> chain, PathEnds ends, const PageReach& reach,
                                        EdgeCuts cuts) {
    return dashedRunsAlong(chain, {}, ends, reach, cuts);
}

std::vector<DashedRun> dashedRunsToReach(std::span<const PathEdge> edges, PathEnds ends, const PageReach& reach,
                                         EdgeCuts cuts) {
    std::vector<DashedRun> runs;
    const std::vector<PenRun> penRuns = penRunsOf(edges, reach, RunLengths::Measured);
    for (size_t i = 0; i < penRuns.size(); ++i) {
        // Only the last pen run is closed, and each starts the pattern anew.
        std::ranges::move(
            dashedRunsAlong(penRuns[i].points, penRuns[i].lengths, endsOfRun(ends, i, penRuns.size()), reach, cuts),
            std::back_inserter(runs));
    }
    return runs;
}

std::vector<PathEdge> roundedRectEdges(PointF topLeft, PointF bottomRight, const CornerRadii& radii) {
    const std::array<BoxCorner, 4> corners = boxCornersOf(topLeft, bottomRight, radii);
    std::vector<PathEdge> edges;
    edges.reserve(2 * corners.size());
    PointF pen = corners.back().to;
    for (const BoxCorner& corner : corners) {
        edges.push_back({.from = pen, .to = corner.from});
        if (corner.radius > 0) edges.push_back({.from = corner.from, .to = corner.to, .arc = corner.arc()});
        pen = corner.to;
    }
    return edges;
}

std::optional<LinePart> shownPartOf(const PageReach& reach, PointF from, PointF to, LineDrawing drawing) {
    // The raster draws nothing of a line with an end that is not finite.
    if (!isFinite(from) || !isFinite(to)) return std::nullopt;
    const bool isFar = drawing == LineDrawing::DashByDash
                           ? hasPointBeyondHeld(from, to, reach)
                           : chainRunsBeyondHeld(std::array{from, to}, PathEnds::Open, reach);
    if (!isFar) return LinePart{from, to, 0};
    return partToReach(reach, from, to);
}

double reachOfGlyphs(const VectorGlyphRun& run) {
    // How far, in sizes of its font, a glyph may show from where the boxes and offsets of the glyphs before it place
    // it, with much to spare: its image may overhang its box, and the boxes of glyphs need not meet end to end. It is
    // allowed for once for each glyph, and once more for the run's origin.
    constexpr double kStrayInFontSizes = 4;
    const double size = std::max(run.face.getPixelSize(), 1);
    double reach = kStrayInFontSizes * size * (static_cast<double>(run.glyphs.size()) + 1);
    for (const Glyph& glyph : run.glyphs)
        reach += std::abs(glyph.x1 - glyph.x0) + std::abs(glyph.xOffset) + std::abs(glyph.yOffset);
    return reach;
}

}  // namespace plotwerk

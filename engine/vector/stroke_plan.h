// How a document writes a stroked shape, and the fill within it, where viewers hold coordinates only so far and dash
// only so many rounds. The plan is made once from the format's reach; each writer only writes it.
#pragma once

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "base/geometry.h"
#include "draw/backend.h"
#include "vector/page_reach.h"
#include "vector/path.h"

namespace plotwerk {

/// The pen runs of a shape, each cut to the reach.
using CutRuns = std::vector<std::vector<PointF>>;

/// Written as the shape is.
struct WholeStroke {};

/// Written as the shape cut to the reach, stroked and filled as one. A chain is cut into one run, which holds fewer
/// than two points where nothing of it can show; the runs of a path that hold fewer are left out.
struct CutStroke {
    CutRuns runs;
};

/// Written as dashed runs stroked on their own, each dashed on from where the whole outline has got to, as viewers
/// cannot dash the outline where it lies. A fill is written apart from them, unstroked, with the outline: cut to the
/// reach as `cutOutline` holds, or whole where it holds nothing. What paints the shape over paints that outline.
struct DashedStroke {
    std::vector<DashedRun> runs;
    std::optional<CutRuns> cutOutline;
};

using StrokePlan = std::variant<WholeStroke, CutStroke, DashedStroke>;

/// The runs that the outline of a shape, and so its fill, is written with; null where the outline is written whole.
const CutRuns* cutOutlineOf(const StrokePlan& plan);

/// A path as its writer hands it over. Whether it runs beyond what viewers hold is judged by the format from what it
/// writes: where viewers draw its arcs, or the numbers of the curves it writes for them.
struct PathShape {
    std::span<const PathEdge> edges;
    PathEnds ends;
    bool runsBeyondHeld;
};

/// The plan for a chain of straight edges whose dash pattern, if any, is `period` pixels round.
StrokePlan planChainStroke(std::span<const PointF> chain, PathEnds ends, int period, const PageReach& reach);
/// The same for a path.
StrokePlan planPathStroke(const PathShape& path, int period, const PageReach& reach);

/// A box written as a box, its corners moved onto the reach where it runs beyond what viewers hold.
struct BoxCorners {
    PointF topLeft, bottomRight;
};
/// A box written as the outline it makes, which is planned as any path is.
struct BoxOutline {};

using BoxPlan = std::variant<BoxCorners, BoxOutline>;

/// The plan for a box with rounded corners whose dash pattern, if any, is `period` pixels round.
BoxPlan planBox(PointF topLeft, PointF bottomRight, const CornerRadii& radii, int period, const PageReach& reach);

}  // namespace plotwerk

#include "vector/stroke_plan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "draw/line_obj.h"

namespace plotwerk {
namespace {

/// Whether viewers stroke whole a dashed chain, or path, that has more dashes along it than they dash. Those that dash
/// any number of rounds are spared the measuring.
bool hasTooManyDashes(std::span<const PointF> chain, PathEnds ends, int period, const PageReach& reach) {
    return std::isfinite(reach.heldDashRounds) && chainHasTooManyDashes(chain, ends, period, reach);
}
bool hasTooManyDashes(const PathShape& path, int period, const PageReach& reach) {
    return std::isfinite(reach.heldDashRounds) && pathHasTooManyDashes(path.edges, path.ends, period, reach);
}

/// How the edges of a dashed chain, or path, are cut: each one, where viewers would stroke it whole.
EdgeCuts edgeCutsOf(bool hasTooManyDashes) { return hasTooManyDashes ? EdgeCuts::Every : EdgeCuts::WhereFar; }

/// Whether a corner of the box is too large to be cut off with the sides it joins and stay out of sight with them.
bool hasLargeCorner(const CornerRadii& radii) {
    return std::max({radii.topLeft, radii.topRight, radii.bottomRight, radii.bottomLeft}) > kOffSurfaceReach;
}

/// Whether a box cannot be written as a box with its corners moved onto the reach; `runsBeyond` says whether a corner
/// lies beyond what viewers hold.
bool needsOutline(PointF topLeft, PointF bottomRight, const CornerRadii& radii, int period, const PageReach& reach,
                  bool runsBeyond) {
    // Large corners would come into sight where the box is cut. Where the bound is on the numbers written, they may
    // also carry the numbers of the outline past it when the box's own corners lie within.
    if (hasLargeCorner(radii) && (runsBeyond || reach.isOnWrittenNumbers)) return true;
    // The sides of a dashed box would be dashed on from corners moved nearer.
    if (period <= 0) return false;
    if (runsBeyond) return true;
    const std::array corners = {topLeft, PointF{bottomRight.x, topLeft.y}, bottomRight,
                                PointF{topLeft.x, bottomRight.y}};
    return hasTooManyDashes(corners, PathEnds::Closed, period, reach);
}

}  // namespace

StrokePlan planChainStroke(std::span<const PointF> chain, PathEnds ends, int period, const PageReach& reach) {
    // Viewers draw a dashed chain dash by dash, so there only its points count, and how many dashes there are.
    if (period > 0) {
        const bool hasTooMany = hasTooManyDashes(chain, ends, period, reach);
        if (!hasTooMany && !hasPointBeyondHeld(chain, reach)) return WholeStroke{};
        return DashedStroke{dashedRunsWithin(chain, ends, reach, edgeCutsOf(hasTooMany)), std::nullopt};
    }
    if (!chainRunsBeyondHeld(chain, ends, reach)) return WholeStroke{};
    CutStroke cut;
    cut.runs.push_back(cutToReach({chain.begin(), chain.end()}, ends, reach));
    return cut;
}

StrokePlan planPathStroke(const PathShape& path, int period, const PageReach& reach) {
    const auto [edges, ends, isFar] = path;
    const bool hasTooMany = period > 0 && hasTooManyDashes(path, period, reach);
    if (period > 0 && (isFar || hasTooMany)) {
        std::optional<CutRuns> outline;
        if (isFar) outline = cutRunsToReach(edges, ends, reach);
        return DashedStroke{dashedRunsToReach(edges, ends, reach, edgeCutsOf(hasTooMany)), std::move(outline)};
    }
    if (!isFar) return WholeStroke{};
    return CutStroke{cutRunsToReach(edges, ends, reach)};
}

const CutRuns* cutOutlineOf(const StrokePlan& plan) {
    if (const auto* cut = std::get_if<CutStroke>(&plan)) return &cut->runs;
    const auto* dashed = std::get_if<DashedStroke>(&plan);
    return dashed && dashed->cutOutline ? &*dashed->cutOutline : nullptr;
}

BoxPlan planBox(PointF topLeft, PointF bottomRight, const CornerRadii& radii, int period, const PageReach& reach) {
    const bool runsBeyond = hasPointBeyondHeld(topLeft, bottomRight, reach);
    if (needsOutline(topLeft, bottomRight, radii, period, reach, runsBeyond)) return BoxOutline{};
    if (runsBeyond) return BoxCorners{reach.nearest(topLeft), reach.nearest(bottomRight)};
    return BoxCorners{topLeft, bottomRight};
}

}  // namespace plotwerk

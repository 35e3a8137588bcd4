// The outline of a group of surfaces: one of them grows by taking in its neighbours.
#include <algorithm>
#include <unordered_set>

#include "threed/threed_engine.h"

namespace plotwerk {
namespace {

using EdgeLoop = std::vector<Edge3D*>;
using SurfaceSet = std::unordered_set<const Surface3D*>;

constexpr std::size_t kMinLoopSize = 3;

/// Takes a surface that borders the edge out of the set; null if there is none, or the edge has no second side.
const Surface3D* takeNeighbor(const Edge3D& edge, SurfaceSet& waiting) {
    if (!edge.surface1 || !edge.surface2) return nullptr;
    if (waiting.erase(edge.surface1) != 0) return edge.surface1;
    return waiting.erase(edge.surface2) != 0 ? edge.surface2 : nullptr;
}

/// Replaces each edge that leads to a waiting surface by the way around that surface.
EdgeLoop growOutline(const EdgeLoop& start, SurfaceSet& waiting) {
    EdgeLoop outline;
    std::vector<Edge3D*> pending(start.rbegin(), start.rend());  // The next edge is the last.
    while (!pending.empty()) {
        Edge3D* const edge = pending.back();
        pending.pop_back();
        if (const Surface3D* neighbor = takeNeighbor(*edge, waiting)) {
            const EdgeLoop& around = neighbor->edges;
            const std::size_t shared = std::find(around.begin(), around.end(), edge) - around.begin();
            for (std::size_t i = around.size() - 1; i > 0; --i) pending.push_back(around[(shared + i) % around.size()]);
        } else {
            outline.push_back(edge);
        }
    }
    return outline;
}

/// An inner edge whose two surfaces were reached by different ways is walked there and straight back.
void removeSpikes(EdgeLoop& loop) {
    std::size_t remaining = loop.size();
    std::size_t previous = loop.size() - 1;
    for (std::size_t current = 0; current < loop.size() && loop[current] && remaining >= kMinLoopSize; ++current) {
        if (loop[previous] != loop[current]) {
            previous = current;
            continue;
        }
        loop[previous] = loop[current] = nullptr;
        remaining -= 2;
        while (!loop[previous]) previous = (previous > 0 ? previous : loop.size()) - 1;
    }
    std::erase(loop, nullptr);
}

}  // namespace

std::vector<Edge3D*> ThreeDEngine::getSilhouette(const std::vector<Surface3D*>& surfaces) {
    const Surface3D* first = nullptr;
    SurfaceSet waiting;
    for (Surface3D* surface : surfaces) {
        if (!surface->isFrontFacing()) continue;
        if (!first) first = surface;
        if (surface != first) waiting.insert(surface);
    }
    if (!first) return {};

    EdgeLoop outline = growOutline(first->edges, waiting);
    removeSpikes(outline);
    return outline.size() >= kMinLoopSize ? outline : EdgeLoop();
}

}  // namespace plotwerk

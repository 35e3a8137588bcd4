#pragma once

#include <vector>

#include "threed/surface/id_buffer.h"
#include "threed/surface/surface_mesh.h"

namespace plotwerk {

/// Remembers how the triangles of a surface were painted, to tell which parts of the lines on it can be seen.
///
/// Only triangles of the opposite facing hide a line. Whatever covers a part of the surface has such a far side, while
/// the neighbours of the line's own triangle, which also touch its pixels, do not count.
class SurfaceOcclusion {
public:
    SurfaceOcclusion(const SurfaceMesh& mesh, Size imageSize)
        : mesh_(mesh), front_(imageSize), back_(imageSize), ids_(2 * static_cast<std::size_t>(mesh.vertexCount())) {}

    /// To be called in painting order.
    void addTriangle(SurfaceCell cell, CellHalf half, bool isBackFacing) {
        const auto [p, q, r] = mesh_.triangleOf(cell, half);
        ids_[indexOf(cell, half)] = ++lastId_;
        (isBackFacing ? back_ : front_).fillTriangleId({mesh_.pixel(p), mesh_.pixel(q), mesh_.pixel(r)}, lastId_);
    }

    /// The visible parts of a line, in pixels, that lies on a triangle. They are valid until the next call.
    const std::vector<IdBuffer::Run>& visibleRuns(SurfaceCell cell, CellHalf half, bool isBackFacing, PointF from,
                                                  PointF to) {
        (isBackFacing ? front_ : back_).findVisibleRuns(from, to, ids_[indexOf(cell, half)], runs_);
        return runs_;
    }

private:
    std::size_t indexOf(SurfaceCell cell, CellHalf half) const {
        return 2 * static_cast<std::size_t>(mesh_.vertexAt(cell.i, cell.j)) + (half == CellHalf::kB);
    }

    const SurfaceMesh& mesh_;
    IdBuffer front_;
    IdBuffer back_;
    std::vector<int> ids_;  ///< Of each triangle.
    int lastId_ = 0;
    std::vector<IdBuffer::Run> runs_;
};

}  // namespace plotwerk

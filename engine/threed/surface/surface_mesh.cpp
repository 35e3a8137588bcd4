#include "threed/surface/surface_mesh.h"

#include "threed/threed_engine.h"

namespace plotwerk {

SurfaceMesh::SurfaceMesh(const SurfaceGrid& grid, const ThreeDEngine& engine)
    : grid_(grid), columns_(grid.columns()), rows_(grid.rows()), points_(grid.values.size()), pixels_(points_.size()) {
    for (int j = 0; j < rows_; ++j) {
        for (int i = 0; i < columns_; ++i) {
            if (!hasVertex(i, j)) continue;
            const int vertex = vertexAt(i, j);
            points_[vertex] = engine.transformPoint({grid.columnCoors[i], grid.heights[vertex], grid.rowCoors[j]});
            pixels_[vertex] = engine.toDisplay(points_[vertex]);
        }
    }
}

/// By Newell's method, since the four corners need not lie in one plane.
Point3D SurfaceMesh::cellNormal(SurfaceCell cell) const {
    const auto [i, j] = cell;
    const int loop[] = {vertexAt(i, j), vertexAt(i + 1, j), vertexAt(i + 1, j + 1), vertexAt(i, j + 1)};
    Point3D sum;
    for (int k = 0; k < 4; ++k) {
        const Point3D& p = point(loop[k]);
        const Point3D& q = point(loop[(k + 1) % 4]);
        sum = sum + Point3D{(p.z + q.z) * (q.y - p.y), (p.x + q.x) * (q.z - p.z), (p.y + q.y) * (q.x - p.x)};
    }
    return normalized(sum);
}

Point3D SurfaceMesh::vertexNormal(int vertex) const {
    const int i = vertex % columns_;
    const int j = vertex / columns_;
    const auto neighbour = [&](int column, int row) {
        return point(hasVertex(column, row) ? vertexAt(column, row) : vertex);
    };
    return normalized(cross(neighbour(i - 1, j) - neighbour(i + 1, j), neighbour(i, j + 1) - neighbour(i, j - 1)));
}

}  // namespace plotwerk

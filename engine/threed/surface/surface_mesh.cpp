/*
 * Carries the grid's vertices through the view transform once, keeping points for normals and
 * facing tests and pixels for drawing.
 */
#include "threed/surface/surface_mesh.h"

#include "threed/threed_engine.h"

namespace plotwerk {

SurfaceMesh::SurfaceMesh(const SurfaceGrid& grid, const ThreeDEngine& engine)
    : grid_(grid), columns_(grid.columns()), rows_(grid.rows()), points_(grid.values.size()), pixels_(points_.size()) {
    for (int j = 0; j < rows_; ++j) {
        for (int i = 0; i < columns_; ++i) {
            // A hole keeps default entries, so check `hasVertex` before using its point or pixel.
            if (!hasVertex(i, j)) continue;
            const int vertex = vertexAt(i, j);
            points_[vertex] = engine.transformPoint({grid.columnCoors[i], grid.heights[vertex], grid.rowCoors[j]});
            pixels_[vertex] = engine.toDisplay(points_[vertex]);
        }
    }
}

Point3D SurfaceMesh::cellNormal(SurfaceCell cell) const {
    const auto [i, j] = cell;
    const int loop[] = {vertexAt(i, j), vertexAt(i + 1, j), vertexAt(i + 1, j + 1), vertexAt(i, j + 1)};
    Point3D sum;
    // Summing over all four sides gives a normal even if the corners are not in one plane.
    for (int k = 0; k < 4; ++k) sum = sum + newellTerm(point(loop[(k + 1) % 4]), point(loop[k]));
    return normalized(sum);
}

Point3D SurfaceMesh::vertexNormal(int vertex) const {
    const int i = vertex % columns_;
    const int j = vertex / columns_;
    const auto neighbour = [&](int column, int row) {
        // A missing neighbour is replaced by the vertex itself, which leaves a one-sided
        // difference at rims and holes.
        return point(hasVertex(column, row) ? vertexAt(column, row) : vertex);
    };
    return normalized(cross(neighbour(i - 1, j) - neighbour(i + 1, j), neighbour(i, j + 1) - neighbour(i, j - 1)));
}

}  // namespace plotwerk

#pragma once

#include <array>
#include <vector>

#include "base/geometry.h"
#include "base/numeric.h"
#include "threed/geometry3d.h"
#include "threed/surface/surface_layout.h"

namespace plotwerk {

class ThreeDEngine;

/// The quadrangle from the vertex of column i and row j to that of column i + 1 and row j + 1.
struct SurfaceCell {
    int i;
    int j;
};

/// The diagonal from vertex (i, j) to vertex (i + 1, j + 1) cuts a cell in two.
enum class CellHalf {
    kA,  ///< With the vertex (i, j + 1).
    kB,  ///< With the vertex (i + 1, j).
};

/// A `SurfaceGrid` as the viewer sees it. Vertices are numbered row after row.
class SurfaceMesh {
public:
    using Triangle = std::array<int, 3>;

    /// The grid must outlive the mesh.
    SurfaceMesh(const SurfaceGrid& grid, const ThreeDEngine& engine);

    const SurfaceGrid& grid() const { return grid_; }
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int vertexCount() const { return countOf(points_); }

    int vertexAt(int i, int j) const { return j * columns_ + i; }
    /// False at a hole and outside the grid.
    bool hasVertex(int i, int j) const {
        return i >= 0 && i < columns_ && j >= 0 && j < rows_ && !isNoValue(value(vertexAt(i, j)));
    }
    bool isComplete(SurfaceCell cell) const {
        const auto [i, j] = cell;
        return hasVertex(i, j) && hasVertex(i, j + 1) && hasVertex(i + 1, j) && hasVertex(i + 1, j + 1);
    }

    /// Anticlockwise as seen from the front, from the cell's first vertex on.
    Triangle triangleOf(SurfaceCell cell, CellHalf half) const {
        const int first = vertexAt(cell.i, cell.j);
        const int opposite = first + columns_ + 1;
        return half == CellHalf::kA ? Triangle{first, opposite - 1, opposite} : Triangle{first, opposite, first + 1};
    }

    double value(int vertex) const { return grid_.values[vertex]; }
    /// After the view transform.
    const Point3D& point(int vertex) const { return points_[vertex]; }
    PointF pixel(int vertex) const { return pixels_[vertex]; }

    bool isBackFacing(const Triangle& triangle) const { return areaVector(triangle).z < 0; }

    // ---- Unit normals, which point to the front ----

    Point3D triangleNormal(const Triangle& triangle) const { return normalized(areaVector(triangle)); }
    Point3D cellNormal(SurfaceCell cell) const;
    Point3D vertexNormal(int vertex) const;

private:
    Point3D areaVector(const Triangle& t) const { return cross(point(t[1]) - point(t[0]), point(t[2]) - point(t[1])); }

    const SurfaceGrid& grid_;
    int columns_;
    int rows_;
    std::vector<Point3D> points_;
    std::vector<PointF> pixels_;
};

}  // namespace plotwerk

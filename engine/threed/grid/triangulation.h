#pragma once

#include <vector>

#include "base/array_view.h"
#include "threed/grid/delaunay_mesh.h"
#include "threed/grid/node_grid.h"

namespace plotwerk {

/// A surface through scattered points, over their convex hull.
class Triangulation {
public:
    struct Sample {
        Point position;  ///< In gridding coordinates.
        double z = 0;
    };

    /// Of several samples at one position, the first counts.
    explicit Triangulation(std::vector<Sample> samples);

    const DelaunayMesh& mesh() const { return mesh_; }

    /// Writes the nodes within the hull: none if all points lie on one line.
    void fillGrid(NodeGrid out, bool smooth) const;

private:
    std::vector<PointF> estimateGradients() const;
    PointF gradientCorrection(int point, const std::vector<PointF>& gradients) const;

    DelaunayMesh mesh_;
    std::vector<double> z_;  ///< At the points of the mesh.
};

}  // namespace plotwerk

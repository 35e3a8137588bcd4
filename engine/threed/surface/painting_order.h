// There is no depth buffer. A surface has one height over each point of the floor, so painting its cells by falling
// distance from the eye, measured along the floor, hides all that has to be hidden.
#pragma once

#include <array>
#include <vector>

#include "threed/plot_box.h"
#include "threed/surface/surface_mesh.h"

namespace plotwerk {

class PaintingOrder {
public:
    PaintingOrder(const SurfaceMesh& mesh, const ThreeDEngine& engine, const PlotBox3D& box);

    /// The complete cells, the farthest first.
    std::vector<SurfaceCell> cells() const;
    /// The farther half first.
    std::array<CellHalf, 2> halvesOf(SurfaceCell cell) const;

private:
    double squaredDistance(PointF from, int i, int j) const;

    const SurfaceMesh& mesh_;
    PointF eye_;         ///< Its model x and z.
    PointF eyeOnFloor_;  ///< The point of the floor that is nearest to the eye.
};

}  // namespace plotwerk

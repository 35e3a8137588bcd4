#pragma once

#include "base/geometry.h"
#include "threed/grid/node_grid.h"

namespace plotwerk {

struct PatchCorner {
    Point position;
    double z = 0;
    PointF gradient;  ///< Only a smooth patch reads it.
};

/// Writes the nodes in and on a triangle whose corners run anticlockwise. A smooth patch is a Clough-Tocher cubic,
/// which joins its neighbours without a crease; any other is flat.
void fillTrianglePatch(const PatchCorner& a, const PatchCorner& b, const PatchCorner& c, const NodeGrid& out,
                       bool smooth);

}  // namespace plotwerk

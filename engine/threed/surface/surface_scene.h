#pragma once

#include "threed/surface/surface_mesh.h"
#include "threed/surface/surface_style.h"

namespace plotwerk {

/// What all the painters of a surface work with.
struct SurfaceScene {
    DrawArea& area;
    ThreeDChart& chart;  ///< For its axes.
    const ThreeDEngine& engine;
    const SurfaceMesh& mesh;
    const SurfaceStyle& style;
};

}  // namespace plotwerk

// The lines that lie on a surface: contours at the ticks and marks of the z axis, and straight cuts at those of the x
// and y axes.
#pragma once

#include "threed/surface/surface_scene.h"

namespace plotwerk {

class SurfaceOcclusion;

bool hasLinesOnSurface(const SurfaceScene& scene);

/// Draws the parts of the lines that the surface, already painted, does not hide.
void paintLinesOnSurface(const SurfaceScene& scene, SurfaceOcclusion& occlusion);

}  // namespace plotwerk

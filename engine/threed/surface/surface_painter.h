#pragma once

#include "threed/surface/surface_scene.h"

namespace plotwerk {

class PaintingOrder;
class SurfaceOcclusion;

/// Fills the cells and draws the data grid between them. `occlusion`, unless it is null, learns of every triangle.
void paintFilledSurface(const SurfaceScene& scene, const PaintingOrder& order, SurfaceOcclusion* occlusion);

/// Draws the edges of the cells, lit as their front. A frame hides nothing.
void paintWireFrame(const SurfaceScene& scene, const PaintingOrder& order);

}  // namespace plotwerk

#pragma once

#include <vector>

#include "charts/pyramid/pyramid_model.h"

namespace plotwerk {

/// Paints the solid from far to near. With `seeThrough` its back is painted first.
void paintPyramid(PyramidModel& model, const PyramidShading& shading, bool seeThrough, DrawArea& area);

/// The polygons, x and y in turn, that cover a slice as it is painted: one, or one for each part.
std::vector<std::vector<int>> pyramidHotSpots(const PyramidModel& model, const PyramidSlice& slice);

}  // namespace plotwerk

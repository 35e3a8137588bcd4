// Laying one picture over another. The target's clip rectangle and blending rule apply.
#pragma once

#include "raster/canvas.h"

namespace plotwerk {

/// Paints `source` at `width` × `height` with its top-left corner at (x, y). A negative size is the source's own.
/// All four bytes of a pixel are averaged alike, under a tent filter.
void scaleInto(const Bitmap& source, Canvas& target, int x, int y, int width, int height);

/// Paints `source` turned anticlockwise by `angle` degrees about its top-left corner, which lands on (x, y).
void rotateInto(const Bitmap& source, Canvas& target, double x, double y, double angle);

}  // namespace plotwerk

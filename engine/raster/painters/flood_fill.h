#pragma once

// Both fills spread from a seed through horizontal and vertical neighbours, inside the clip rectangle.

#include "base/geometry.h"
#include "raster/pixel.h"

namespace plotwerk {

class Canvas;
class Paint;

/// Replaces the pixels that have the seed's colour.
void floodFill(Canvas& canvas, Point seed, const Paint& paint);

/// Lays the paint over the pixels that have neither the colour `border` nor that of the paint.
void fillToBorder(Canvas& canvas, Point seed, const Paint& paint, Pixel border);

}  // namespace plotwerk

#pragma once

#include <array>

#include "draw/backend.h"

namespace plotwerk {

class Canvas;
class Paint;

using ShadedTriangle = std::array<ShadedVertex, 3>;

/// Fills a triangle with a paint whose brightness varies linearly between the corners. Triangles that share an edge
/// neither overlap nor leave a gap. With anti-aliasing, partly covered pixels become super pixels.
void paintTriangle(Canvas& canvas, ShadedTriangle corners, const Paint& paint);

}  // namespace plotwerk

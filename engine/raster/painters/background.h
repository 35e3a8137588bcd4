#pragma once

// Operations on the picture as a whole: its background, its size, its corners and its shadow.

#include "base/geometry.h"
#include "draw/backend.h"
#include "raster/brushes/brush_table.h"

namespace plotwerk {

class Canvas;

/// Overwrites the clip rectangle without blending.
void fillBackground(Canvas& canvas, const Paint& paint);

/// Changes the size, keeping the picture at the top left and giving new pixels the paint.
void cropOrExtend(Canvas& canvas, int width, int height, const Paint& paint);

/// Replaces what lies outside a quarter circle in each corner with the paint. The clip rectangle plays no part.
void roundCorners(Canvas& canvas, const CornerRadii& radii, const Paint& paint);

struct DropShadow {
    Paint color;
    Point offset;
    int blurRadius;
    Paint backdrop;  ///< What the shadow falls on.
};

/// Enlarges the canvas to make room for a shadow of the picture, and puts the shadow behind it. `solidBox` has the
/// corners of a picture that is a solid rectangle, whose shadow is much quicker to make; otherwise it is null.
void addDropShadow(Canvas& canvas, const DropShadow& shadow, const CornerRadii* solidBox);

}  // namespace plotwerk

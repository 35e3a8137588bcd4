#pragma once

#include "base/geometry.h"
#include "draw/backend.h"

namespace plotwerk {

class AAShape;
class Canvas;

/// A rectangle with a border of one pixel, whose corners may be rounded.
struct FramedBox {
    PointF topLeft;
    PointF bottomRight;
    CornerRadii radii;
    SideColors sides;
    int fillColor;
};

/// The fill stays inside the border. A rounded corner fades from the colour of one side to that of the other.
/// `scratch` is a shape of the same canvas, whose edges are replaced.
void paintBox(Canvas& canvas, AAShape& scratch, const FramedBox& box);

/// A negative radius counts as 0.
CornerRadii withoutNegatives(const CornerRadii& radii);

}  // namespace plotwerk

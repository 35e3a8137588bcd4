// The box in which a 3-D chart shows its data, and the look of its walls.
#pragma once

#include "base/geometry.h"
#include "threed/geometry3d.h"

namespace plotwerk {

/// The corners of the box are numbered 0 to 7 by these bits. Flipping one leads along an edge to the next corner.
enum CornerBit : int {
    kCornerHeight = 1,  ///< Model y is `zHeight`, not 0.
    kCornerDepth = 2,   ///< Model z is `yDepth`.
    kCornerWidth = 4,   ///< Model x is `xWidth`.
};

/// Model space is the box from the origin to (xWidth, zHeight, yDepth), in pixels. The z axis runs up along model y,
/// and the y axis against model z, away from the viewer of a chart that is not rotated.
struct PlotBox3D {
    Point center;  ///< In the image.
    int xWidth = 0;
    int yDepth = 0;
    int zHeight = 0;

    constexpr Point3D corner(int number) const {
        const auto extent = [number](CornerBit bit, double length) { return (number & bit) != 0 ? length : 0; };
        return {extent(kCornerWidth, xWidth), extent(kCornerHeight, zHeight), extent(kCornerDepth, yDepth)};
    }
    constexpr Point3D size() const { return corner(kCornerWidth | kCornerHeight | kCornerDepth); }
};

struct WallStyle {
    bool visible = true;
    int thickness = 10;
    int color = 0xEEEEEE;
};

/// The colours of the lines that cross the walls at the ticks of one axis.
struct WallGrid {
    int majorColor = 0xCCCCCC;
    int minorColor = 0xDDDDDD;
};

struct Walls {
    WallStyle xy;  ///< The floor, or the ceiling of a chart that is seen from below.
    WallStyle yz;
    WallStyle zx;
    int borderColor = 0x888888;
    WallGrid xGrid;
    WallGrid yGrid;
    WallGrid zGrid;
};

}  // namespace plotwerk

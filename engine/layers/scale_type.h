#pragma once

namespace plotwerk {

/// The unit of a symbol's size or a vector's length. A value that means nothing where it is given counts as pixels.
enum ScaleType : int {
    kPixelScale = 0,
    kXAxisScale = 1,
    kYAxisScale = 2,
    kEndPoints = 3,  ///< For vectors: their lengths and directions are the x and y values of their tips.

    kAngularAxisScale = kXAxisScale,
    kRadialAxisScale = kYAxisScale,
};

}  // namespace plotwerk

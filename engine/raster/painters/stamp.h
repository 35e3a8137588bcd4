#pragma once

#include <vector>

#include "base/geometry.h"
#include "raster/pixel.h"

namespace plotwerk {

class Canvas;
struct Bitmap;

/// The single-pixel steps that paint a small figure, kept so that the figure can be repeated without its geometry.
/// Unlike a merged image, a stamp gives exactly the pixels that painting the figure would.
class Stamp {
public:
    void clear() { steps_.clear(); }

    /// Adds what one pass of painting left on the transparent `sheet`, and wipes the sheet. The pass must not have
    /// touched any pixel twice.
    void takeFrom(Bitmap& sheet, Point center);

    /// All of the stamp must fall inside the clip rectangle.
    void apply(Canvas& canvas, Point center) const;

private:
    struct Step {
        Point offset;
        Pixel color;
    };

    std::vector<Step> steps_;
};

}  // namespace plotwerk

#pragma once

#include <array>

#include "base/geometry.h"

namespace plotwerk {

class ColorAxis;
class DrawArea;

/// Colours that follow the colour axis from pixel to pixel within a shape. Each holds until the next one is asked for.
class ValueColors {
public:
    struct Vertex {
        PointF pixel;
        double value;
    };

    /// The axis must live as long as the surface is drawn on or put out.
    ValueColors(DrawArea& area, const ColorAxis& axis) : area_(area), axis_(axis) {}

    int alongLine(const Vertex& from, const Vertex& to, double brightness);
    int acrossTriangle(const std::array<Vertex, 3>& corners);

private:
    /// The colour of the value `gradient.x * x + gradient.y * y + offset` at each pixel.
    int overPlane(PointF gradient, double offset, double brightness);

    DrawArea& area_;
    const ColorAxis& axis_;
    int surfaceColor_ = 0;  ///< One dynamic colour serves all shapes; 0 until it is needed.
};

}  // namespace plotwerk

#pragma once

#include <array>
#include <optional>

#include "base/geometry.h"

namespace plotwerk {

class DrawArea;

/// In the order of `BaseBoxLayer::setRoundedCorners`. A negative one follows the size of the box.
using FigureRadii = std::array<int, 4>;

struct FigureStyle {
    int lineWidth = 1;
    int lightingEffect = 0;
    FigureRadii radii{};
};

/// Draws the lines and the box of one item of a box-type layer, in the layer's own orientation, and keeps track of the
/// room that they take.
class FigurePainter {
public:
    FigurePainter(DrawArea& area, bool swapXY, const FigureStyle& style)
        : area_(area), swapXY_(swapXY), style_(style) {}

    void line(Point from, Point to, int color);
    /// A box filled with the main colour. The first two radii round the end at `start`.
    void drawBox(Point start, Point end, int edgeColor);

    /// Around everything drawn so far, in the surface's coordinates.
    const std::optional<Rect>& bounds() const { return bounds_; }

private:
    struct Box;

    Point toSurface(Point point) const { return swapXY_ ? point.transposed() : point; }
    Box placeBox(Point start, Point end) const;
    int barLightingColor(const Box& box) const;
    void include(Point point);

    DrawArea& area_;
    bool swapXY_;
    FigureStyle style_;
    std::optional<Rect> bounds_;
};

}  // namespace plotwerk

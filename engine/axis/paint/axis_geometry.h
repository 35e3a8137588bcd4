#pragma once

#include <cstdint>

#include "base/geometry.h"
#include "base/numeric.h"

namespace plotwerk {

class Axis;
class DrawArea;
class TextBoxImpl2;

/// Wide enough for any sum of the positions, lengths and gaps that callers can set.
using WidePoint = BasicPoint<int64_t>;

constexpr Point narrow(WidePoint point) { return {clampToInt(point.x), clampToInt(point.y)}; }

/// The screen offset of the point at a coordinate of a straight axis, `across` pixels right of or below its line.
constexpr WidePoint axisOffset(bool vertical, int64_t coor, int64_t across) {
    return vertical ? WidePoint{across, -coor} : WidePoint{coor, across};
}

/// The coordinate of a value, or of the nearer end of the axis if the value lies beyond it.
int coorWithinAxis(const Axis& axis, double value);

void drawAxisLine(DrawArea& area, WidePoint from, WidePoint to, int color, int width);

/// Puts the point of a box that `anchor` names at a point of the screen.
void anchorBox(TextBoxImpl2& box, WidePoint point, int anchor);

/// The room that an axis takes, relative to its origin, which it always includes.
class AxisBounds {
public:
    explicit AxisBounds(WidePoint origin) : origin_(origin) {}

    void include(WidePoint offset);
    /// The box stands in screen coordinates.
    void include(const TextBoxImpl2& box);
    const Rect& rect() const { return rect_; }

private:
    WidePoint origin_;
    Rect rect_{0, 0, 0, 0};
};

}  // namespace plotwerk

/*
 * Converts axis values and 64-bit screen positions to the int coordinates that surfaces and boxes
 * take, clamping where a sum has left that range, and collects the rectangle an axis fills.
 */
#include "axis/paint/axis_geometry.h"

#include <algorithm>

#include "axis/axis.h"
#include "draw/draw_area.h"
#include "text/box/text_box_impl2.h"

namespace plotwerk {

int coorWithinAxis(const Axis& axis, double value) {
    // A negative length is allowed for: -200 gives the range from -200 to 0, with the bounds in
    // the order that `std::clamp` requires.
    return std::clamp(axis.getCoor(value), std::min(axis.getLength(), 0), std::max(axis.getLength(), 0));
}

void drawAxisLine(DrawArea& area, WidePoint from, WidePoint to, int color, int width) {
    const Point start = narrow(from);
    const Point end = narrow(to);
    area.line(start.x, start.y, end.x, end.y, color, width);
}

void anchorBox(TextBoxImpl2& box, WidePoint point, int anchor) {
    box.setOrigin(clampToInt(point.x), clampToInt(point.y), anchor);
}

void AxisBounds::include(WidePoint offset) {
    const auto [x, y] = narrow(offset);
    rect_ = {std::min(rect_.left, x), std::min(rect_.top, y), std::max(rect_.right, x), std::max(rect_.bottom, y)};
}

void AxisBounds::include(const TextBoxImpl2& box) {
    const WidePoint topLeft = WidePoint{box.getLeftX(), box.getTopY()} - origin_;
    include(topLeft);
    // The far corner is the last pixel inside the box: 5 pixels from 10 end at 14.
    include(topLeft + WidePoint{box.getWidth(), box.getHeight()} - WidePoint{1, 1});
}

}  // namespace plotwerk

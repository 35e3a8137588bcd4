// What an axis draws across the plot area.
#include "axis/paint/axis_painter.h"
#include "draw/draw_area.h"

namespace plotwerk {
namespace {

/// The point on the edge of the front face along which the axis runs.
WidePoint edgePoint(const AxisPlotFace& face, int coor) {
    return WidePoint{face.corner.x, face.corner.y} + axisOffset(face.verticalAxis, coor, 0);
}

/// From that edge to the opposite one.
WidePoint acrossFace(const AxisPlotFace& face) { return axisOffset(!face.verticalAxis, face.breadth, 0); }

// Depth counts upward while screen y grows downward, hence the sign: a depth of 10 and 6 moves a
// point by 10 and -6.
WidePoint towardBackWall(const AxisPlotFace& face) { return {face.depth.x, -int64_t{face.depth.y}}; }

bool hasDepth(const AxisPlotFace& face) { return face.depth.x > 0 || face.depth.y > 0; }

void paintMarkLine(DrawArea& area, const Mark& mark, const AxisPlotFace& face, WidePoint start, bool frontFace) {
    const auto draw = [&](WidePoint from, WidePoint run) {
        drawAxisLine(area, from, from + run, mark.getLineColor(), mark.getLineWidth());
    };
    const WidePoint across = acrossFace(face);
    const WidePoint depth = towardBackWall(face);

    // A mark that is not on top runs along the back wall and is joined to the axis by a second
    // line through the depth, which leaves from `start`.
    if (!mark.getDrawOnTop()) {
        draw(start + depth, across);
        if (hasDepth(face)) draw(start, depth);
    } else if (frontFace) {
        draw(start, across);
        // On the front face the line through the depth leaves from the far end instead, so that
        // the mark wraps over the edge opposite the axis.
        if (hasDepth(face)) draw(start + across, depth);
    } else {
        draw(start, across + (face.verticalAxis ? WidePoint{depth.x, 0} : WidePoint{0, depth.y}));
    }
}

/// Where a label table leaves no room for the label of a mark, that stands at the near end of the line.
int alignmentBesideTable(const AxisPlotFace& face, int side) {
    if (face.verticalAxis) return side == kRight ? kTopRight : kTopLeft;
    return side == kTop ? kTopLeft : kBottomLeft;
}

/// The alignment names a point of the line, taken as a thin box. The label stands outside it, within its length.
void paintMarkLabel(DrawArea& area, AxisPainter::MarkImpl& mark, const AxisPlotFace& face, WidePoint start,
                    int alignment) {
    const int width = mark.getLineWidth();
    const int length = clampToInt(int64_t{face.breadth} - 1);
    const Size line = face.verticalAxis ? Size{length, width} : Size{width, length};
    // The box of the line begins half a line width before the mark, so width 3 starts one pixel
    // earlier. On a vertical axis it also leaves out the pixel on the axis edge; on a horizontal
    // one it begins at the top, since the line runs upward from `start`.
    const WidePoint topLeft =
        start + (face.verticalAxis ? WidePoint{1, -(width / 2)} : WidePoint{-(width / 2), -int64_t{length}});
    const WidePoint point =
        topLeft + WidePoint{DrawArea::alignX(line.width, alignment), DrawArea::alignY(line.height, alignment)};

    // Reflecting across the line puts the label outside it: `kTopLeft` on a vertical axis anchors
    // the label by its bottom left corner, so it stands above the line at the left end.
    const int anchor = face.verticalAxis ? vReflectAlignment(alignment) : hReflectAlignment(alignment);
    // Follows the line, which `paintMarkLine` moves to the back wall under the same condition.
    anchorBox(mark, mark.getDrawOnTop() ? point : point + towardBackWall(face), anchor);
    mark.paint(&area, anchor);
}

}  // namespace

AxisPainter::MarkImpl::MarkImpl(const Axis& axis, DrawArea* surface, double value)
    : TextBoxImpl2(surface), axis_(axis), value_(value) {
    setAlignment(kAxisAutoAlignment);
}

// The fallback to the line colour is settled in this call; `kAutoColor` itself is not stored for
// the text or the tick.
void AxisPainter::MarkImpl::setMarkColor(int lineColor, int textColor, int tickColor) {
    lineColor_ = lineColor;
    setFontColor(textColor == kAutoColor ? lineColor : textColor);
    tickColor_ = tickColor == kAutoColor ? lineColor : tickColor;
}

double AxisPainter::MarkImpl::getY(double) {
    const double coor = axis_.getCoor(value_);
    // Coordinates count from the bottom of a vertical axis but y counts from the top: with length
    // 300, coordinate 100 gives 200.
    return axis_.isVertical() ? axis_.getLength() - coor : coor;
}

const char* AxisPainter::MarkImpl::getImageCoor(int offsetX, int offsetY) {
    return isInRange() ? TextBoxImpl2::getImageCoor(offsetX, offsetY) : "";
}

void AxisPainter::paintMarkLines(const Axis& axis, DrawArea& area, const AxisPlotFace& face, bool onTop,
                                 bool frontFace) {
    for (const auto& mark : marks) {
        if (mark->getDrawOnTop() != onTop || !mark->isInRange()) continue;
        const WidePoint start = edgePoint(face, axis.getCoor(mark->getValue()));
        if (mark->isLineVisible()) paintMarkLine(area, *mark, face, start, frontFace);
        // An automatic label normally stands beside the axis, painted by
        // `StraightAxis::paintMarks`. A label table takes that room, so the label then moves onto
        // the line.
        if (!mark->hasAutoLabel()) {
            paintMarkLabel(area, *mark, face, start, mark->getAlignment());
        } else if (axis.getLabelTable()) {
            paintMarkLabel(area, *mark, face, start, alignmentBesideTable(face, alignment));
        }
    }
}

void AxisPainter::paintZones(const Axis& axis, DrawArea& area, const AxisPlotFace& face) const {
    for (const AxisZone& zone : zones) {
        if (!zone.hasPlace()) continue;
        const WidePoint start = edgePoint(face, coorWithinAxis(axis, zone.start));
        const WidePoint end = edgePoint(face, coorWithinAxis(axis, zone.end));
        const Point corner = narrow(start + towardBackWall(face));
        const Point opposite = narrow(end + towardBackWall(face) + acrossFace(face));
        area.rect(corner.x, corner.y, opposite.x, opposite.y, zone.color, zone.color);
        // Without depth the back wall coincides with the front face, and the strip between them
        // has no area.
        if (!hasDepth(face)) continue;
        const Point from = narrow(start);
        const Point to = narrow(end);
        area.surface(from.x, from.y, to.x, to.y, face.depth.x, face.depth.y, zone.color, zone.color);
    }
}

}  // namespace plotwerk

/*
 * Draws lines, polygons, rectangles and 3-D faces given in a layer's own orientation, where x runs
 * along the x axis, on a surface whose axes may be swapped. Points mostly pass through `toSurface`
 * before the matching call on `area_`; `polygon` exchanges its arrays instead, and `vFill` hands
 * the swap on. The faces with depth add `depth_` in surface directions. Clipping is state of the
 * surface, so each `pushClipRect` needs a `popClipRect` with the rectangle it returned, in reverse
 * order when nested.
 */
#include "layers/layer_painter.h"

#include <algorithm>

#include "base/numeric.h"
#include "draw/draw_area.h"

namespace plotwerk {

// An eighth of the width, rounded to the nearest, but at least 2 from width 7 and 3 from width 15.
// Width 15 would give 2 and is raised to 3; from 28 on, which gives 4, the eighth alone decides.
int automaticCornerRadius(int64_t width) {
    const int least = width >= 15 ? 3 : width >= 7 ? 2 : 0;
    return std::max(least, clampToInt((width + 4) / 8));
}

// Different numbers may stand for the same colour, so unequal ones are compared again by their
// ARGB values.
bool LayerPainter::isDifferentColor(int a, int b) const {
    return a != b && area_->getARGBColor(a) != area_->getARGBColor(b);
}

ColumnRange LayerPainter::visibleColumns(int x, int width, int64_t margin) const {
    // In a swapped chart the layer's x runs down the surface, so its height is the bound. The
    // qualified name calls the free function, not this method again.
    return plotwerk::visibleColumns(x, width, swapXY_ ? area_->getHeight() : area_->getWidth(), margin);
}

Rect LayerPainter::pushClipRect(int x, int y, int width, int height) const {
    int edges[4];
    area_->getClipRect(edges);
    const Rect previous{edges[0], edges[1], edges[2], edges[3]};

    const Point first = toSurface(Point{x, y});
    // The last pixel is inclusive: x 10 with width 5 ends at 14.
    const Point last = toSurface(Point{clampToInt(int64_t{x} + width - 1), clampToInt(int64_t{y} + height - 1)});
    // Intersecting with the previous clip means that a nested one can only narrow the area.
    const Rect clip = previous.intersected({first.x, first.y, last.x, last.y});
    area_->setClipRect(clip.left, clip.top, clip.right, clip.bottom);
    return previous;
}

void LayerPainter::popClipRect(const Rect& previous) const {
    area_->setClipRect(previous.left, previous.top, previous.right, previous.bottom);
}

void LayerPainter::line(double x1, double y1, double x2, double y2, int color, int width) const {
    const PointF from = toSurface(PointF{x1, y1});
    const PointF to = toSurface(PointF{x2, y2});
    area_->line(from.x, from.y, to.x, to.y, color, width);
}

// Belongs before a new run of `lineTo`, as it flushes the lines the surface still holds.
void LayerPainter::initLineTo() const { area_->flushLines(); }

void LayerPainter::lineTo(double x1, double y1, double x2, double y2, int color, int width) const {
    const PointF from = toSurface(PointF{x1, y1});
    const PointF to = toSurface(PointF{x2, y2});
    area_->polyLine(from.x, from.y, to.x, to.y, color, width);
}

void LayerPainter::polygon(DoubleArray x, DoubleArray y, int edgeColor, int fillColor) const {
    area_->polygon(swapXY_ ? y : x, swapXY_ ? x : y, edgeColor, fillColor);
}

void LayerPainter::rect(int x1, int y1, int x2, int y2, int edgeColor, int fillColor, int lightingEffect) const {
    const Point first = toSurface(Point{x1, y1});
    const Point last = toSurface(Point{x2, y2});
    area_->rect(first.x, first.y, last.x, last.y, edgeColor, fillColor, lightingEffect);
}

void LayerPainter::vFill(LineObj* line1, LineObj* line2, int color12, int color21, int gapColor12, int gapColor21,
                         int x, int y, int width, int height) const {
    area_->shape(swapXY_, line1, line2, color12, color21, gapColor12, gapColor21, x, y, width, height);
}

void LayerPainter::surface(int x1, int y1, int x2, int y2, int edgeColor, int fillColor) const {
    const Point from = toSurface(Point{x1, y1});
    const Point to = toSurface(Point{x2, y2});
    area_->surface(from.x, from.y, to.x, to.y, depth_.x, depth_.y, edgeColor, fillColor);
}

void LayerPainter::exactStrip(double x1, double y1, double brightness1, double x2, double y2, double brightness2,
                              int color) const {
    // Added after the conversion to the surface, so the back edge lies to the right and up in
    // swapped charts as well.
    const PointF toBack{static_cast<double>(depth_.x), -static_cast<double>(depth_.y)};
    const PointF from = toSurface(PointF{x1, y1});
    const PointF to = toSurface(PointF{x2, y2});
    const PointF backFrom = from + toBack;
    const PointF backTo = to + toBack;

    if (brightness1 == brightness2) {
        const double x[] = {from.x, backFrom.x, backTo.x, to.x};
        const double y[] = {from.y, backFrom.y, backTo.y, to.y};
        // A shade of a gradient takes an id, which the surface remembers and hands out again: it must not be released.
        area_->exactPolygon(x, y, area_->adjustBrightness(area_->getARGBColor(color), brightness1));
        return;
    }
    // The brightness changes along the strip but not into its depth. Both triangles have the same
    // brightness at the two ends of their shared diagonal, so the shading runs on across it.
    area_->gouraudShadedTriangle(from.x, from.y, brightness1, backFrom.x, backFrom.y, brightness1, backTo.x, backTo.y,
                                 brightness2, color);
    area_->gouraudShadedTriangle(from.x, from.y, brightness1, backTo.x, backTo.y, brightness2, to.x, to.y, brightness2,
                                 color);
}

}  // namespace plotwerk

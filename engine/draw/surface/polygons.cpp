// Polygons, shaded triangles, extruded faces and curves.
#include <algorithm>
#include <cmath>

#include "draw/line_obj.h"
#include "draw/surface/curve.h"
#include "draw/surface/draw_area_impl.h"
#include "draw/surface/edge_shape.h"

namespace plotwerk {
namespace {

/// Records the closed polygon of the points `cornerAt(0)` to `cornerAt(count - 1)`.
template <class CornerAt>
void paintPolygon(DrawAreaImpl& area, int count, CornerAt cornerAt, int edgeColor, int fillColor) {
    const int edge = area.getARGBColor(edgeColor);
    const int fill = area.getARGBColor(fillColor);
    // Fewer than three points enclose no area, so nothing is recorded for them, nor for a polygon
    // whose edge and fill are both transparent.
    if (count < 3 || (isTransparent(edge) && isTransparent(fill))) return;
    EdgeShape shape(area.recorder());
    // Starting from the last corner makes the first side the closing one. For four points the
    // sides run 3-0, 0-1, 1-2 and 2-3, so callers need not repeat the first point.
    PointF previous = cornerAt(count - 1);
    for (int i = 0; i < count; ++i) {
        const PointF point = cornerAt(i);
        shape.addSnappingLine(previous, point, edge);
        previous = point;
    }
    shape.paint(fill);
}

/// Moves a coordinate within a tenth of a pixel centre onto it, which keeps the edges of small symbols crisp.
double snapToPixel(double coordinate) {
    // With this reach 12.07 becomes 12 and 12.93 becomes 13, while 12.5 stays where it is.
    constexpr double kReach = 0.1;
    if (coordinate - std::floor(coordinate) < kReach) return std::floor(coordinate);
    if (std::ceil(coordinate) - coordinate < kReach) return std::ceil(coordinate);
    return coordinate;
}

/// The shear, in 1/4096, that carries a paint along a face's depth and leaves it in place on the front edge.
AffineMap faceShear(PointF from, PointF to, int depthX, int depthY, bool shearByDepth) {
    constexpr int64_t kOne = 4096;
    // `kOne` is 64 bits wide, so the product cannot overflow an int, and the division drops the
    // fraction. A depth of 10 by 5 gives 10 * 4096 / 5 = 8192, a shift of two pixels for each row.
    // Without `shearByDepth`, or with a run of zero, the shift is one pixel per row or column.
    const auto slope = [shearByDepth](int rise, int run) {
        return static_cast<double>(shearByDepth && run != 0 ? rise * kOne / run : kOne);
    };
    const auto offset = [](double shift) { return static_cast<double>(truncToInt64(-shift)); };
    // An edge at least as wide as it is high is sheared sideways, row by row; a steeper one is
    // sheared vertically, column by column. The offset cancels the shift on the row or column of
    // `from`.
    if (std::fabs(from.y - to.y) <= std::fabs(from.x - to.x)) {
        const double k = slope(depthX, depthY);
        return {kOne, k, offset(from.y * k), 0, kOne, 0};
    }
    const double k = slope(depthY, depthX);
    return {kOne, 0, 0, k, kOne, offset(from.x * k)};
}

}  // namespace

void DrawAreaImpl::polygon(DoubleArray x, DoubleArray y, int edgeColor, int fillColor) {
    const auto cornerAt = [&](int i) { return PointF{x[i], y[i]}; };
    // The shorter array sets the number of corners, so surplus values in the longer one are
    // ignored.
    paintPolygon(*this, std::min(x.size(), y.size()), cornerAt, edgeColor, fillColor);
}

void DrawAreaImpl::polygon2(IntArray x, IntArray y, int edgeColor, int fillColor) {
    const auto cornerAt = [&](int i) { return pointAt(x[i], y[i]); };
    paintPolygon(*this, std::min(x.size(), y.size()), cornerAt, edgeColor, fillColor);
}

void DrawAreaImpl::polygon(const int* x, const int* y, int pointCount, int edgeColor, int fillColor) {
    polygon2(IntArray(x, pointCount), IntArray(y, pointCount), edgeColor, fillColor);
}

void DrawAreaImpl::polygon(int valueCount, const double* xy, int edgeColor, int fillColor) {
    const DoubleArray values(xy, valueCount);
    // `valueCount` counts numbers, not points: x and y alternate, and an odd last value is
    // dropped, so 7 values give 3 corners.
    const auto cornerAt = [&](int i) { return PointF{values[2 * i], values[2 * i + 1]}; };
    paintPolygon(*this, values.size() / 2, cornerAt, edgeColor, fillColor);
}

void DrawAreaImpl::transformedPolygon(int valueCount, const int* xy, double x0, double y0, double angle, double scaleX,
                                      double scaleY, int edgeColor, int fillColor) {
    const IntArray values(xy, valueCount);
    const double c = std::cos(toRadians(angle));
    const double s = std::sin(toRadians(angle));
    // Scales each point, turns it clockwise and puts it at (x0, y0), with y pointing up in the
    // input. At 90 degrees and scale 1 the point (0, 10) lands on (x0 + 10, y0). The cosine of 90
    // degrees is not quite zero in floating point, and the snapping also removes such remainders.
    const auto cornerAt = [&](int i) {
        const double x = values[2 * i] * scaleX;
        const double y = values[2 * i + 1] * scaleY;
        return PointF{snapToPixel(x0 + x * c + y * s), snapToPixel(y0 + x * s - y * c)};
    };
    paintPolygon(*this, values.size() / 2, cornerAt, edgeColor, fillColor);
}

void DrawAreaImpl::exactPolygon(DoubleArray x, DoubleArray y, int color) {
    const int paint = getARGBColor(color);
    // Goes straight to the recorder, so neither the three-point minimum of `paintPolygon` nor its
    // separate edge colour applies here.
    if (!isTransparent(paint)) recorder_->exactPolygon(x, y, paint);
}

void DrawAreaImpl::gouraudShadedTriangle(double x1, double y1, double brightness1, double x2, double y2,
                                         double brightness2, double x3, double y3, double brightness3, int color) {
    const int paint = getARGBColor(color);
    if (isTransparent(paint)) return;
    recorder_->gouraudShadedTriangle({x1, y1, brightness1}, {x2, y2, brightness2}, {x3, y3, brightness3}, paint);
}

void DrawAreaImpl::commitSuperPixels() { recorder_->commitSuperPixels(); }

void DrawAreaImpl::beginGroup(int transparency) { recorder_->beginGroup(transparency); }

void DrawAreaImpl::endGroup() { recorder_->endGroup(); }

void DrawAreaImpl::surface(double x1, double y1, double x2, double y2, int depthX, int depthY, int edgeColor,
                           int fillColor) {
    paintSurface(x1, y1, x2, y2, depthX, depthY, edgeColor, fillColor, false);
}

void DrawAreaImpl::paintSurface(double x1, double y1, double x2, double y2, int depthX, int depthY, int edgeColor,
                                int fillColor, bool shearByDepth) {
    // Gives a live dynamic colour a sheared copy under a new id, and returns any other colour
    // unchanged. A result that differs from its input is therefore a temporary id that this method
    // must release.
    const auto sheared = [&](int color) {
        if (!isLiveDynamicColor(color)) return color;
        const int id = newDynamicColor();
        recorder_->transformedColor(id, color, faceShear({x1, y1}, {x2, y2}, depthX, depthY, shearByDepth));
        return id;
    };
    const int frontEdge = getARGBColor(edgeColor);
    const int frontFill = getARGBColor(fillColor);
    // A fill that is dynamic but no longer live is left out, and just the edge is drawn.
    const bool isFillUnknown = isDynamicColor(frontFill) && !isLiveDynamicColor(frontFill);
    const int edge = sheared(frontEdge);
    // Equal colours share one copy, so the shear is recorded once and `fill == edge` still holds
    // for the release below.
    const int fill = frontFill == frontEdge ? edge : isFillUnknown ? kTransparent : sheared(frontFill);

    // The front edge is followed by its copy moved by the depth; a positive `depthY` goes up. From
    // (10, 50) to (60, 50) with depth 8 by 5 the corners are (10, 50), (18, 45), (68, 45) and (60,
    // 50).
    const double x[] = {x1, x1 + depthX, x2 + depthX, x2};
    const double y[] = {y1, y1 - depthY, y2 - depthY, y2};
    polygon(x, y, edge, fill);

    // The copies may go only after `polygon` has used their ids. A shared copy is skipped here and
    // released once, by the next line.
    if (fill != edge) releaseDynamicColor(fill);
    if (edge != frontEdge) releaseDynamicColor(edge);
}

void DrawAreaImpl::shape(bool swapXY, LineObj* line1, LineObj* line2, int color12, int color21, int gapColor12,
                         int gapColor21, int x, int y, int width, int height) {
    if (width < 1) return;
    const BandColors colors{color12, color21, gapColor12, gapColor21};
    if (!line1 || !line2) return recorder_->shape(swapXY, line1, line2, colors, x, y, width, height);
    // The columns run down the surface when x and y are swapped, so its height is the limit then.
    // Both lines and `x` are moved by the same `shown.first`, which keeps each remaining column at
    // its place.
    const ColumnRange shown = visibleColumns(x, width, swapXY ? getHeight() : getWidth(), kOffSurfaceReach);
    ShiftedLine first(*line1, shown.first);
    ShiftedLine second(*line2, shown.first);
    recorder_->shape(swapXY, &first, &second, colors, x + shown.first, y, shown.count(), height);
}

DoubleArray DrawAreaImpl::bezierToPolygon(int valueCount, const double* xy, bool reset) {
    // Without a reset the new points follow those of earlier calls, so one outline can be built
    // from several curves. The result covers all points gathered so far, not just the new ones.
    if (reset) curvePoints_.clear();
    appendSmoothCurve(curvePoints_, DoubleArray(xy, valueCount));
    return curvePoints_.empty() ? DoubleArray() : DoubleArray(curvePoints_);
}

}  // namespace plotwerk

#pragma once

#include <cstdint>

#include "base/array_view.h"
#include "base/geometry.h"
#include "draw/line_obj.h"

namespace plotwerk {

class DrawArea;

/// The radius that a rounded corner given as negative takes on a bar or box `width` pixels across: about an eighth of
/// the width, and a little more for narrow ones.
int automaticCornerRadius(int64_t width);

/// Draws on a surface in a layer's own orientation: in a swapped chart it exchanges the coordinates of every point,
/// so that layers can always draw as if the x axis were horizontal.
class LayerPainter {
public:
    /// The depths are those of the 3-D faces that the painter draws.
    LayerPainter(DrawArea* area, bool swapXY, int depthX = 0, int depthY = 0)
        : area_(area), swapXY_(swapXY), depth_(toSurface(Point{depthX, depthY})) {}

    DrawArea* area() const { return area_; }
    /// Whether the two colours stand for different ones.
    bool isDifferentColor(int a, int b) const;

    /// The columns of a box `width` wide from `x` that come within `margin` pixels of the surface.
    ColumnRange visibleColumns(int x, int width, int64_t margin) const;
    /// Narrows the clip to a box and returns the previous clip, for `popClipRect`.
    [[nodiscard]] Rect pushClipRect(int x, int y, int width, int height) const;
    void popClipRect(const Rect& previous) const;

    void line(double x1, double y1, double x2, double y2, int color, int width) const;
    /// Ends the pending run of joined segments.
    void initLineTo() const;
    /// Adds a segment to the pending run.
    void lineTo(double x1, double y1, double x2, double y2, int color, int width) const;

    void polygon(DoubleArray x, DoubleArray y, int edgeColor, int fillColor) const;
    void rect(int x1, int y1, int x2, int y2, int edgeColor, int fillColor, int lightingEffect) const;
    /// Fills between two lines; see `DrawArea::shape`.
    void vFill(LineObj* line1, LineObj* line2, int color12, int color21, int gapColor12, int gapColor21, int x, int y,
               int width, int height) const;

    /// The 3-D face behind a segment.
    void surface(int x1, int y1, int x2, int y2, int edgeColor, int fillColor) const;
    /// The same without an edge or a seam, and with a brightness factor at each end. It needs
    /// `DrawArea::commitSuperPixels` afterwards.
    void exactStrip(double x1, double y1, double brightness1, double x2, double y2, double brightness2,
                    int color) const;

private:
    template <class T>
    BasicPoint<T> toSurface(BasicPoint<T> point) const {
        return swapXY_ ? point.transposed() : point;
    }

    DrawArea* area_;
    bool swapXY_;
    Point depth_;  ///< On the surface.
};

}  // namespace plotwerk

/*
 * Turns the lines and the box of one figure from the layer's orientation into surface coordinates,
 * draws them and widens the bounds to take them in. A box is first placed and its radii put in the
 * surface's order; then the lighting decides its fill, effect and edge before it is painted.
 */
#include "layers/box/figure_painter.h"

#include <algorithm>

#include "base/color.h"
#include "draw/draw_area.h"
#include "draw/shading_effect.h"
#include "layers/layer_painter.h"
#include "layers/temporary_colors.h"

namespace plotwerk {

/// A box as the surface takes it.
struct FigurePainter::Box {
    Rect rect;
    FigureRadii radii;

    // Both edges belong to the rectangle, so equal ones still mean a line one pixel thick.
    bool hasArea() const { return rect.left != rect.right && rect.top != rect.bottom; }

    void growByOnePixel() {
        rect = {rect.left - 1, rect.top - 1, rect.right + 1, rect.bottom + 1};
        // Square corners stay square.
        for (int& radius : radii) radius = radius > 0 ? clampToInt(int64_t{radius} + 1) : radius;
    }
};

void FigurePainter::line(Point from, Point to, int color) {
    from = toSurface(from);
    to = toSurface(to);
    area_.line(from.x, from.y, to.x, to.y, color, style_.lineWidth);
    include(from);
    include(to);
}

FigurePainter::Box FigurePainter::placeBox(Point start, Point end) const {
    const Point a = toSurface(start);
    const Point b = toSurface(end);
    Box box{{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}, style_.radii};

    const int automatic = automaticCornerRadius(int64_t{box.rect.right} - box.rect.left + 1);
    for (int& radius : box.radii) radius = radius < 0 ? automatic : radius;
    // Radii 1, 2, 3, 4 stay as they are with the start on top and become 4, 3, 2, 1 with it at the
    // bottom. With swapped axes, a start on the left gives 2, 3, 4, 1 and one on the right 3, 2,
    // 1, 4.
    if (swapXY_ != (start.y > end.y)) std::reverse(box.radii.begin(), box.radii.end());
    if (swapXY_) std::swap(box.radii[0], box.radii[2]);
    return box;
}

/// The main colour, lit along the y axis.
int FigurePainter::barLightingColor(const Box& box) const {
    int table[kBarLightingTableSize];
    const IntArray lighting = getBarLighting(table, style_.lightingEffect, 1.0);
    const Rect& rect = box.rect;
    return swapXY_ ? area_.adjustedLinearGradientColor(lighting, kSameAsMainColor, rect.left, 0, rect.right, 0)
                   : area_.adjustedLinearGradientColor(lighting, kSameAsMainColor, 0, rect.top, 0, rect.bottom);
}

void FigurePainter::drawBox(Point start, Point end, int edgeColor) {
    // Declared first and so destroyed last, after the box has been painted with the gradient
    // colour.
    const TemporaryColors shades(area_);
    Box box = placeBox(start, end);
    const bool isBarLit = isBarLighting(style_.lightingEffect);
    const int fillColor = isBarLit ? barLightingColor(box) : kSameAsMainColor;
    const int effect =
        isBarLit ? 0
                 : setDefaultCylinderOrientation(style_.lightingEffect, swapXY_ ? kLyingCylinder : kUprightCylinder);

    // A flat edge that is not meant to be seen would stand out from a shaded fill, so the fill takes its place.
    const bool isShaded = isBarLit || isGlassOrCylinderEffect(effect);
    if (isShaded && (isTransparent(edgeColor) || edgeColor == kSameAsMainColor)) {
        // A box from 10 to 14 grows to 9 to 15, so its transparent outline lies outside the old
        // box. A box without area has no inside and would vanish, so its edge takes the fill
        // colour instead.
        edgeColor = box.hasArea() ? kTransparent : fillColor;
        if (box.hasArea()) box.growByOnePixel();
    }

    const auto& [rect, radii] = box;
    area_.box(rect.left, rect.top, rect.right, rect.bottom, radii[0], radii[1], radii[2], radii[3], edgeColor,
              fillColor, effect);
    include({rect.left, rect.top});
    include({rect.right, rect.bottom});
}

void FigurePainter::include(Point point) {
    const Rect old = bounds_.value_or(Rect{point.x, point.y, point.x, point.y});
    bounds_ = {std::min(old.left, point.x), std::min(old.top, point.y), std::max(old.right, point.x),
               std::max(old.bottom, point.y)};
}

}  // namespace plotwerk

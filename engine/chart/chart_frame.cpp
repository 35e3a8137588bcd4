#include "chart/chart_frame.h"

#include "draw/draw_area.h"

namespace plotwerk {
namespace {

/// A corner may take a whole side, or half of it if the corner at its other end is round too. Each corner sees those
/// before it already limited.
BoxCornerRadii limitRadii(BoxCornerRadii radii, Size size) {
    const auto limit = [size](int& radius, int horizontalNeighbor, int verticalNeighbor) {
        const int across = horizontalNeighbor > 0 ? size.width / 2 : size.width;
        const int down = verticalNeighbor > 0 ? size.height / 2 : size.height;
        radius = std::max(std::min({radius, across, down}), 0);
    };
    limit(radii.topLeft, radii.topRight, radii.bottomLeft);
    limit(radii.topRight, radii.topLeft, radii.bottomRight);
    limit(radii.bottomRight, radii.bottomLeft, radii.topRight);
    limit(radii.bottomLeft, radii.bottomRight, radii.topLeft);
    return radii;
}

}  // namespace

Owned<DrawArea> BackgroundImage::load(DrawArea& surface) const {
    return Owned<DrawArea>(fileName.empty() ? nullptr : surface.loadDrawArea(fileName.c_str()));
}

void BackgroundImage::paint(DrawArea& surface, Size chartSize) const {
    const Owned<DrawArea> image = load(surface);
    if (!image) return;
    if (isTiled()) return surface.tile(image.get(), 0);
    surface.merge(image.get(), DrawArea::alignX(chartSize.width, alignment),
                  DrawArea::alignY(chartSize.height, alignment), alignment, 0);
}

Point DropShadow::chartOffset() const {
    if (!isVisible()) return {};
    const auto margin = [this](int offset) { return std::max(clampToInt(int64_t{blurRadius} - offset), 0); };
    return {margin(offsetX), margin(offsetY)};
}

void ChartFrame::paint(DrawArea& surface) const {
    const Size size{surface.getWidth(), surface.getHeight()};
    const auto [r1, r2, r3, r4] = limitRadii(radii, size);

    // A flat thick frame draws the border as its outer edge; a raised border has to go on top of it.
    const bool isThick = thickness > 0;
    const bool isRaised = raisedEffect != 0;
    if (isThick) {
        surface.roundedRect(0, 0, size.width - 1, size.height - 1, r1, r2, r3, r4, thickness, color,
                            isRaised ? kTransparent : edgeColor, innerEdgeColor);
    }
    if (!isThick || isRaised) {
        surface.box(0, 0, size.width - 1, size.height - 1, r1, r2, r3, r4,
                    edgeColor == kAutoColor ? kTransparent : edgeColor, kTransparent, raisedEffect);
    }

    // The shadow has to show through the cut corners.
    surface.setBgRoundedClip(r1, r2, r3, r4, shadow.isVisible() ? kTransparent : extColor);
    if (shadow.isVisible()) {
        surface.setBgDropShadow(shadow.color, shadow.offsetX, shadow.offsetY, shadow.blurRadius, extColor);
    }
}

}  // namespace plotwerk

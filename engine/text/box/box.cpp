/*
 * Keeps a box's corner radii and paints its background. Radii stay negative in the box while they
 * are not given; only at painting are they replaced, in a copy, by the frame's radii or by 0. A
 * box can therefore be painted at other bounds later and still follow the frame there.
 */
#include "text/box/box.h"

#include "base/alignment.h"
#include "base/numeric.h"
#include "draw/draw_area.h"
#include "text/box/box_container.h"

namespace plotwerk {
namespace {

/// A box that spans a whole side of the chart rounds its two outer corners like the frame.
void followFrame(BoxCornerRadii& radii, const Rect& bounds, const DrawArea& area, const BoxContainer& container) {
    // Bounds include their last pixel, so a chart 400 wide ends at 399.
    const bool atLeft = bounds.left == 0;
    const bool atTop = bounds.top == 0;
    const bool atRight = bounds.right == area.getWidth() - 1;
    const bool atBottom = bounds.bottom == area.getHeight() - 1;
    // A box across the full width at the top gets the frame's two upper corners; its lower ones
    // remain not given and come out square.
    if (!(atLeft && atRight) && !(atTop && atBottom)) return;

    const auto follow = [&](int& radius, bool inCorner, int corner) {
        if (inCorner && radius < 0) radius = truncToInt(container.getProperty(kFrameRadiusProperty + corner));
    };
    follow(radii.topLeft, atTop && atLeft, kTopLeft);
    follow(radii.topRight, atTop && atRight, kTopRight);
    follow(radii.bottomRight, atBottom && atRight, kBottomRight);
    follow(radii.bottomLeft, atBottom && atLeft, kBottomLeft);
}

}  // namespace

void Box::setRoundedCorners(int r1, int r2, int r3, int r4) {
    // If `r1` is -1 as well, all four corners count as not given.
    const auto orFirst = [r1](int radius) { return radius == -1 ? r1 : radius; };
    radii_ = {r1, orFirst(r2), orFirst(r3), orFirst(r4)};
}

void Box::copy(const Box& other) {
    container_ = other.container_;
    radii_ = other.radii_;
}

void Box::paintBackground(DrawArea* area, const Rect& bounds, int edgeColor, int fillColor, int raisedEffect) const {
    paintBackground(area, container_, bounds, radii_, edgeColor, fillColor, raisedEffect);
}

void Box::paintBackground(DrawArea* area, const BoxContainer* container, const Rect& bounds, BoxCornerRadii radii,
                          int edgeColor, int fillColor, int raisedEffect) {
    // Must come before the radii are raised to 0, which would hide that they were not given.
    if (container) followFrame(radii, bounds, *area, *container);
    area->box(bounds.left, bounds.top, bounds.right, bounds.bottom, std::max(radii.topLeft, 0),
              std::max(radii.topRight, 0), std::max(radii.bottomRight, 0), std::max(radii.bottomLeft, 0), edgeColor,
              fillColor, raisedEffect);
}

Rect Box::boundsOf(int64_t left, int64_t top, int width, int height) {
    // The sums are made in 64 bits and only then limited. The last pixel is included: left 10 and
    // width 5 give right 14.
    return {clampToInt(left), clampToInt(top), clampToInt(left + width - 1), clampToInt(top + height - 1)};
}

}  // namespace plotwerk

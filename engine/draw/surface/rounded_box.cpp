/*
 * Computes with boxes of whole pixels whose corners may be rounded, and hands them on either to
 * the recorder as one rounded rectangle or to an `EdgeShape` as separate lines and arcs. Insetting
 * and fitting return a new box and leave the original as it was. Neither output cuts radii that
 * are too large for the box; both merely turn negative ones into square corners. A caller that
 * needs fitted radii therefore has to fit them first.
 */
#include "draw/surface/rounded_box.h"

#include <algorithm>

#include "base/numeric.h"
#include "draw/surface/edge_shape.h"

namespace plotwerk {
namespace {

template <class Change>
CornerRadii mapRadii(const CornerRadii& radii, Change change) {
    return {change(radii.topLeft), change(radii.topRight), change(radii.bottomRight), change(radii.bottomLeft)};
}

CornerRadii notNegative(const CornerRadii& radii) {
    return mapRadii(radii, [](int radius) { return std::max(radius, 0); });
}

}  // namespace

RoundedBox RoundedBox::inset(int64_t distance) const {
    // A radius of 3 inset by 5 becomes -2, which later counts as square. A square corner stays
    // square even when the box grows.
    const auto shrink = [distance](int radius) { return radius > 0 ? clampToInt(radius - distance) : 0; };
    return {left + distance, top + distance, right - distance, bottom - distance, mapRadii(radii, shrink)};
}

RoundedBox RoundedBox::withFittedRadii() const {
    const auto fit = [this](int& radius, int horizontalNeighbour, int verticalNeighbour) {
        // A side is halved only if the corner at its other end is round too. In a box of 20 by 40
        // a top left radius of 30 is cut to 10 beside a round top right corner, but to 20 if both
        // neighbours are square. Corners are fitted in turn, so later ones see the radii already
        // cut.
        const int64_t room =
            std::min(horizontalNeighbour > 0 ? width() / 2 : width(), verticalNeighbour > 0 ? height() / 2 : height());
        radius = std::max(std::min(radius, clampToInt(room)), 0);
    };
    RoundedBox box = *this;
    CornerRadii& r = box.radii;
    fit(r.topLeft, r.topRight, r.bottomLeft);
    fit(r.topRight, r.topLeft, r.bottomRight);
    fit(r.bottomRight, r.bottomLeft, r.topRight);
    fit(r.bottomLeft, r.bottomRight, r.topLeft);
    return box;
}

void RoundedBox::record(MetaDraw& recorder, const SideColors& edges, int fillColor) const {
    const PointF from = pointAt(left, top);
    const PointF to = pointAt(right, bottom);
    recorder.roundedRect(from.x, from.y, to.x, to.y, notNegative(radii), edges, fillColor);
}

void RoundedBox::addEdges(EdgeShape& shape, int color) const {
    const auto [r1, r2, r3, r4] = notNegative(radii);
    const auto addCorner = [&](int64_t cx, int64_t cy, int r, PointF from, PointF to) {
        // The offsets from the centre have y pointing up, unlike the box. A square corner needs no
        // arc, since the two sides already meet there.
        if (r > 0) shape.addOneSidedArc({pointAt(cx, cy), r, r}, from * r, to * r, color);
    };
    constexpr PointF kWest{-1, 0}, kNorth{0, 1}, kEast{1, 0}, kSouth{0, -1};
    shape.addLine(pointAt(left, bottom - r4), pointAt(left, top + r1), color);
    addCorner(left + r1, top + r1, r1, kWest, kNorth);
    shape.addLine(pointAt(left + r1, top), pointAt(right - r2, top), color);
    addCorner(right - r2, top + r2, r2, kNorth, kEast);
    shape.addLine(pointAt(right, top + r2), pointAt(right, bottom - r3), color);
    addCorner(right - r3, bottom - r3, r3, kEast, kSouth);
    shape.addLine(pointAt(right - r3, bottom), pointAt(left + r4, bottom), color);
    addCorner(left + r4, bottom - r4, r4, kSouth, kWest);
}

}  // namespace plotwerk

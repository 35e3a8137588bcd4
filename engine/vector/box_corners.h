// The corners of a box with rounded corners, which the outlines that both document formats write are built from.
#pragma once

#include <array>

#include "base/geometry.h"
#include "draw/backend.h"
#include "vector/path.h"

namespace plotwerk {

/// Where a corner sits on a box and how it turns.
struct CornerPlace {
    int CornerRadii::*radius;
    /// Which way the corner's centre lies from the corner of the box, a radius along each axis: 1 to the right or
    /// down, -1 to the left or up.
    double inwardX, inwardY;
    /// The bearing the corner starts at, in degrees clockwise from 12 o'clock; it turns a quarter clockwise from there.
    double startBearing;
};

/// The corners clockwise from the top left, as the outline of a box meets them after the side that leads to each.
inline constexpr std::array<CornerPlace, 4> kBoxCornerPlaces{{
    {&CornerRadii::topLeft, 1, 1, 270},
    {&CornerRadii::topRight, -1, 1, 0},
    {&CornerRadii::bottomRight, -1, -1, 90},
    {&CornerRadii::bottomLeft, 1, -1, 180},
}};

/// A corner of one box: a quarter circle from where the side before it ends to where the side after it starts.
struct BoxCorner {
    int radius;  ///< Zero or less for a square corner, where `from`, `to` and `centre` are the corner of the box.
    PointF centre;
    PointF from;
    PointF to;
    double startBearing;

    /// The corner's curve, clockwise through a quarter.
    PathArc arc() const {
        const double r = radius;
        return {.centre = centre,
                .rx = r,
                .ry = r,
                .startAngle = startBearing,
                .endAngle = startBearing + 90,
                .isLarge = false,
                .isReversed = false};
    }
};

/// The corner at `place` of the box from `topLeft` to `bottomRight`. Where the circle touches a side, one coordinate
/// is the side's and the other the centre's: taking each as it is keeps the sides exactly where the box has them.
constexpr BoxCorner cornerAt(const CornerPlace& place, PointF topLeft, PointF bottomRight, const CornerRadii& radii) {
    const int radius = radii.*place.radius;
    const double r = radius;
    const PointF corner{place.inwardX > 0 ? topLeft.x : bottomRight.x, place.inwardY > 0 ? topLeft.y : bottomRight.y};
    const PointF centre{corner.x + place.inwardX * r, corner.y + place.inwardY * r};
    // A bearing of 90 or 270 points along the x axis, to where the circle touches an upright side.
    const auto touchAt = [&](double bearing) {
        return bearing == 90 || bearing == 270 ? PointF{corner.x, centre.y} : PointF{centre.x, corner.y};
    };
    return {radius, centre, touchAt(place.startBearing), touchAt(place.startBearing + 90), place.startBearing};
}

/// The corners of the box from `topLeft` to `bottomRight`, in the order of `kBoxCornerPlaces`.
constexpr std::array<BoxCorner, 4> boxCornersOf(PointF topLeft, PointF bottomRight, const CornerRadii& radii) {
    const auto at = [&](int i) { return cornerAt(kBoxCornerPlaces[i], topLeft, bottomRight, radii); };
    return {at(0), at(1), at(2), at(3)};
}

}  // namespace plotwerk

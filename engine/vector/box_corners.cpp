#include "vector/box_corners.h"

#include <algorithm>
#include <cmath>

namespace plotwerk {
namespace {

/// Whether a quarter bearing points along the x axis, so that the circle touches an upright side there.
bool isAcross(double bearing) { return std::fmod(bearing, 180) != 0; }

BoxCorner cornerAt(const CornerPlace& place, PointF topLeft, PointF bottomRight, const CornerRadii& radii) {
    const int radius = radii.*place.radius;
    const double r = radius;
    const PointF corner{place.inwardX > 0 ? topLeft.x : bottomRight.x, place.inwardY > 0 ? topLeft.y : bottomRight.y};
    const PointF centre{corner.x + place.inwardX * r, corner.y + place.inwardY * r};
    // Where the circle touches a side, one coordinate is the side's and the other the centre's; taking each as it is
    // keeps the sides exactly where the box has them.
    const auto touchAt = [&](double bearing) {
        return isAcross(bearing) ? PointF{corner.x, centre.y} : PointF{centre.x, corner.y};
    };
    return {radius, centre, touchAt(place.startBearing), touchAt(place.startBearing + 90), place.startBearing};
}

}  // namespace

std::array<BoxCorner, 4> boxCornersOf(PointF topLeft, PointF bottomRight, const CornerRadii& radii) {
    std::array<BoxCorner, 4> corners;
    std::ranges::transform(kBoxCornerPlaces, corners.begin(),
                           [&](const CornerPlace& place) { return cornerAt(place, topLeft, bottomRight, radii); });
    return corners;
}

}  // namespace plotwerk

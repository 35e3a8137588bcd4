// Points as vectors in the plane of the screen.
#pragma once

#include <cmath>

#include "base/geometry.h"

namespace plotwerk::plane {

constexpr double dot(PointF a, PointF b) { return a.x * b.x + a.y * b.y; }
/// Positive when `b` turns clockwise from `a` on the screen.
constexpr double cross(PointF a, PointF b) { return a.x * b.y - a.y * b.x; }
/// Turned by a right angle, anticlockwise on the screen.
constexpr PointF leftOf(PointF v) { return {v.y, -v.x}; }
inline double length(PointF v) { return std::sqrt(dot(v, v)); }

/// The vector of length 1 in that direction; 0 has no direction and stays 0.
inline PointF unit(PointF v) {
    const double size = length(v);
    return size > 0 ? PointF{v.x / size, v.y / size} : PointF{};
}

}  // namespace plotwerk::plane

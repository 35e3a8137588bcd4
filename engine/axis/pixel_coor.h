#pragma once

#include <algorithm>

#include "base/numeric.h"

namespace plotwerk {

/// The sum of two coordinates within this limit still fits an int.
inline constexpr int kMaxPixelCoor = 1073741823;

/// The pixel of an exact coordinate.
constexpr int clampRound(double coor) { return roundToInt(std::clamp<double>(coor, -kMaxPixelCoor, kMaxPixelCoor)); }

}  // namespace plotwerk

#pragma once

#include <cmath>

#include "base/numeric.h"

namespace plotwerk {

struct Rotation {
    double cosine;
    double sine;

    /// Exact at multiples of 90 degrees, so that quarter turns move whole pixels.
    static Rotation byDegrees(double angle) {
        if (std::fmod(angle, 90) != 0) return {std::cos(toRadians(angle)), std::sin(toRadians(angle))};
        constexpr Rotation kQuarterTurns[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        return kQuarterTurns[floorMod(roundToInt(std::fmod(angle, 360) / 90), 4)];
    }
};

}  // namespace plotwerk

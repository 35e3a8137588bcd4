#pragma once

#include <cstdint>

#include "base/color.h"

namespace plotwerk {

/// The brightness factor that leaves a colour as it is.
inline constexpr int kUnitBrightness = 1024;

/// Darkens a plain colour towards black or lightens it towards white. The transparency is kept.
constexpr uint32_t scaleBrightness(uint32_t color, int factor) {
    const auto transparency = static_cast<uint32_t>(transparencyOf(color));
    if (transparency == kInvisible) return colorBits(kTransparent);
    if (factor < 0) return packColor(transparency, 0, 0, 0);
    if (factor <= kUnitBrightness) {
        const auto darken = [factor](int channel) { return static_cast<uint32_t>(channel * factor) >> 10; };
        return packColor(transparency, darken(redOf(color)), darken(greenOf(color)), darken(blueOf(color)));
    }
    // What is left of the distance to white, out of 256. Green alone rounds that distance up.
    const int rest = (factor / 2 + 256 * kUnitBrightness) / factor;
    const auto lighten = [rest](int channel, int bias) {
        return static_cast<uint32_t>(255 - (((255 - channel) * rest + bias) >> 8));
    };
    return packColor(transparency, lighten(redOf(color), 0), lighten(greenOf(color), 255), lighten(blueOf(color), 0));
}

}  // namespace plotwerk

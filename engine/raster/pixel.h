#pragma once

// Arithmetic on single pixels. base/color.h takes them apart and puts them together.

#include <cstdint>

#include "base/color.h"

namespace plotwerk {

/// 0xTTRRGGBB. TT is the transparency, the inverse of alpha: 0 is opaque and 255 invisible.
using Pixel = uint32_t;

inline constexpr Pixel kTransparentPixel = 0xFF000000;
inline constexpr Pixel kRgbMask = 0x00FFFFFF;
/// From here up a value is not a colour: as an argument it is a special colour, in a raster a super-pixel marker.
inline constexpr Pixel kFirstSpecialPixel = 0xFF800000;

constexpr Pixel withTransparency(Pixel p, int transparency) { return colorBits(transparency) << 24 | (p & kRgbMask); }

constexpr bool isPlainPixel(Pixel p) { return p < kFirstSpecialPixel; }
constexpr bool isOpaquePixel(Pixel p) { return p <= kRgbMask; }
constexpr bool isInvisiblePixel(Pixel p) { return p >= kTransparentPixel; }
/// Strips the colour off an invisible pixel, so that it cannot pass for a marker.
constexpr Pixel normalizePixel(Pixel p) { return isInvisiblePixel(p) ? kTransparentPixel : p; }

/// All four bytes of `a` and `b` mixed and rounded, `b` having `weight` out of 256.
constexpr Pixel mixPixels(Pixel a, Pixel b, uint32_t weight) {
    // Two bytes share each multiplication, with a spare byte above either.
    constexpr uint32_t kLanes = 0x00FF00FF;
    constexpr uint32_t kHalves = 0x00800080;
    const uint32_t rest = 256 - weight;
    const uint32_t redBlue = (a & kLanes) * rest + (b & kLanes) * weight + kHalves;
    const uint32_t others = (a >> 8 & kLanes) * rest + (b >> 8 & kLanes) * weight + kHalves;
    return (redBlue >> 8 & kLanes) | (others & ~kLanes);
}

/// The plain colour `over` laid on `under`.
constexpr Pixel blendColors(Pixel over, Pixel under) {
    const uint32_t overClear = over >> 24;
    const uint32_t underClear = under >> 24;
    if (overClear == 0 || underClear == 255) return over;
    if (overClear == 255) return under;
    if (underClear == 0) return mixPixels(over, under, overClear + (overClear >> 7)) & kRgbMask;

    const uint32_t overWeight = (255 - overClear) * 255;
    const uint32_t underWeight = (255 - underClear) * overClear;
    const auto channel = [&](int shift) {
        const uint32_t sum = (over >> shift & 0xFF) * overWeight + (under >> shift & 0xFF) * underWeight;
        return sum / (overWeight + underWeight) << shift;
    };
    return overClear * underClear / 255 << 24 | channel(16) | channel(8) | channel(0);
}

}  // namespace plotwerk

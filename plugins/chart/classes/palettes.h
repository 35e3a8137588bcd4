// The ready-made palettes and gradients of KVBaseChartTQZ.
#pragma once

#include <algorithm>
#include <array>

#include "base/color.h"
#include "base/palettes.h"

namespace plotwerk::plugin {

/// A palette as host programs see it: its colours and an end mark.
using Palette = std::array<int, std::tuple_size_v<PaletteColors> + 1>;
inline constexpr int kPaletteEnd = -1;

constexpr Palette withEndMark(const PaletteColors& colors) {
    Palette palette{};
    std::copy(colors.begin(), colors.end(), palette.begin());
    palette.back() = kPaletteEnd;
    return palette;
}

inline constexpr Palette kDefaultColors = withEndMark(kDefaultPalette);
inline constexpr Palette kWhiteOnBlackColors = withEndMark(kWhiteOnBlackPalette);

/// The strong data colours of the dark palette, half transparent on white.
inline constexpr Palette kTransparentColors = [] {
    constexpr int kHalfTransparent = toColor(0x80000000);
    Palette palette = kDefaultColors;
    for (int i = kDataColor - kPalette; palette[i] != kPaletteEnd; ++i) {
        palette[i] = kWhiteOnBlackPalette[i] | kHalfTransparent;
    }
    return palette;
}();

/// Pairs of a position, from 0 to 256, and a colour.
using Gradient = std::array<int, 8>;

constexpr Gradient metalGradient(int edge, int highlight, int body) {
    return {0, edge, 96, highlight, 176, body, 256, edge};
}

inline constexpr Gradient kGoldGradient = metalGradient(0xFFE743, 0xFFFFE0, 0xFFF0B0);
inline constexpr Gradient kSilverGradient = metalGradient(0xC8C8C8, 0xF8F8F8, 0xE0E0E0);
inline constexpr Gradient kRedMetalGradient = metalGradient(0xE09898, 0xFFF0F0, 0xF0D8D8);
inline constexpr Gradient kBlueMetalGradient = metalGradient(0x9898E0, 0xF0F0FF, 0xD8D8F0);
inline constexpr Gradient kGreenMetalGradient = metalGradient(0x98E098, 0xF0FFF0, 0xD8F0D8);

}  // namespace plotwerk::plugin

// The ready-made palettes and gradients of KVBaseChartTQZ.
#pragma once

#include <array>

#include "base/color.h"

namespace plotwerk::plugin {

/// Background, line and text colour, five more fixed colours, 32 data colours and the end mark.
using Palette = std::array<int, 41>;
inline constexpr int kPaletteEnd = -1;

// clang-format off
inline constexpr Palette kDefaultPalette = {
    0xFFFFFF, 0x000000, 0x000000, 0x808080, 0x808080, 0x808080, 0x808080, 0x808080,
    0xFF3333, 0x33FF33, 0x6666FF, 0xFFFF00, 0xFF66FF, 0x99FFFF, 0xFFCC33, 0xCCCCCC,
    0xCC9999, 0x339966, 0x999900, 0xCC3300, 0x669999, 0x993333, 0x006600, 0x990099,
    0xFF9966, 0x99FF99, 0x9999FF, 0xCC6600, 0x33CC33, 0xCC99FF, 0xFF6666, 0x99CC66,
    0x009999, 0xCC3333, 0x9933FF, 0xFF0000, 0x0000FF, 0x00FF00, 0xFFCC99, 0x999999,
    kPaletteEnd,
};

inline constexpr Palette kWhiteOnBlackPalette = {
    0x000000, 0xFFFFFF, 0xFFFFFF, 0x808080, 0x808080, 0x808080, 0x808080, 0x808080,
    0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x66FFFF, 0xFFCC33, 0xCCCCCC,
    0x9966FF, 0x339966, 0x999900, 0xCC3300, 0x99CCCC, 0x006600, 0x660066, 0xCC9999,
    0xFF9966, 0x99FF99, 0x9999FF, 0xCC6600, 0x33CC33, 0xCC99FF, 0xFF6666, 0x99CC66,
    0x009999, 0xCC3333, 0x9933FF, 0xFF0000, 0x0000FF, 0x00FF00, 0xFFCC99, 0x999999,
    kPaletteEnd,
};
// clang-format on

/// The strong data colours of the dark palette, half transparent on white.
inline constexpr Palette kTransparentPalette = [] {
    constexpr int kHalfTransparent = toColor(0x80000000);
    Palette palette = kDefaultPalette;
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

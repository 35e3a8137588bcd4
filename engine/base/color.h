// A colour is 0xTTRRGGBB, where the transparency TT runs from 0 (opaque) to 0xFF (invisible). Since an invisible
// colour needs no channels, the values above 0xFF000000 are free to mean something else: palette references, the
// dynamic colours of a surface (gradients, patterns, dashes) and metal codes.
#pragma once

#include <cstdint>

#include "base/numeric.h"

namespace plotwerk {

/// A colour as interfaces pass it, from its bits.
constexpr int toColor(uint32_t bits) { return static_cast<int>(bits); }
/// The bits of a colour, for masking and for ordered comparisons.
constexpr uint32_t colorBits(int color) { return static_cast<uint32_t>(color); }

inline constexpr int kTransparent = toColor(0xFF000000);
inline constexpr int kInvisible = 0xFF;  ///< The transparency of a colour that shows nothing.
inline constexpr int kBlack = 0x000000;
inline constexpr int kWhite = 0xFFFFFF;
inline constexpr int kAutoColor = -1;  ///< Leaves the choice to the object that is given the colour.

inline constexpr int kDynamicColorBase = toColor(0xFFFE0000);  ///< Plus n: dynamic colour n of a surface.
inline constexpr int kPalette = toColor(0xFFFF0000);           ///< Plus n: entry n of the palette.
inline constexpr int kColorIndexMask = 0xFFFF;                 ///< The n of a dynamic colour or palette entry.
inline constexpr int kBackgroundColor = kPalette;
inline constexpr int kLineColor = kPalette + 1;
inline constexpr int kTextColor = kPalette + 2;
inline constexpr int kSameAsMainColor = kPalette + 7;  ///< The colour of the thing being painted.
inline constexpr int kDataColor = kPalette + 8;        ///< The first of the automatic data colours.

constexpr bool isTransparent(int color) { return color == kTransparent; }
/// Whether the colour stands for itself and needs no look-up.
constexpr bool isPlainColor(int color) { return colorBits(color) <= colorBits(kTransparent); }
constexpr bool isPaletteColor(int color) { return colorBits(color) >= colorBits(kPalette); }
constexpr bool isDynamicColor(int color) { return colorBits(color) >> 16 == colorBits(kDynamicColorBase) >> 16; }

constexpr int transparencyOf(uint32_t color) { return static_cast<int>(color >> 24); }
constexpr int redOf(uint32_t color) { return static_cast<int>(color >> 16 & 0xFF); }
constexpr int greenOf(uint32_t color) { return static_cast<int>(color >> 8 & 0xFF); }
constexpr int blueOf(uint32_t color) { return static_cast<int>(color & 0xFF); }
constexpr uint32_t rgbOf(uint32_t color) { return color & 0xFFFFFF; }

/// Packs four channels, each 0 to 255.
constexpr uint32_t packColor(uint32_t transparency, uint32_t red, uint32_t green, uint32_t blue) {
    return transparency << 24 | red << 16 | green << 8 | blue;
}

/// A colour that travelled in an array of doubles, where it may have been written signed or unsigned.
constexpr int colorFromDouble(double value) { return toColor(static_cast<uint32_t>(truncToInt64(value))); }

}  // namespace plotwerk

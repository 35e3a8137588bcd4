#pragma once

#include <cstdint>

#include "base/color.h"

namespace plotwerk {

/// A colour code for a metallic sheen: 0xFF8 above two bits of texture, two of direction and sixteen of base colour.
/// The base colour has four bits for each channel; but full transparency marks a palette reference or a dynamic id in
/// the other twelve.
struct MetalCode {
    static constexpr uint32_t kTag = 0xFF800000;
    static constexpr int kTagShift = 20;
    static constexpr int kTextureShift = 18;
    static constexpr int kDirectionShift = 16;
    static constexpr uint32_t kFieldMask = 3;  ///< Of the texture and the direction, once shifted down.
    static constexpr double kDegreesPerDirection = 45;

    /// The base colours that stand for a dynamic id and for a palette entry, with the id or entry in `kIndexMask`.
    static constexpr uint32_t kOfDynamicColor = 0xF000;
    static constexpr uint32_t kPaletteBit = 0x800;
    static constexpr uint32_t kOfPaletteColor = kOfDynamicColor | kPaletteBit;
    static constexpr uint32_t kIndexMask = kPaletteBit - 1;

    static constexpr bool matches(int color) { return colorBits(color) >> kTagShift == kTag >> kTagShift; }
    /// Polished; `direction` counts steps of `kDegreesPerDirection`, from 0 to 3.
    static constexpr int pack(uint32_t baseColor, uint32_t direction) {
        return toColor(kTag | direction << kDirectionShift | baseColor);
    }
    /// Brushes a polished code; `texture` runs from 0 to 3.
    static constexpr int withTexture(int code, int texture) {
        return toColor(colorBits(code) | (static_cast<uint32_t>(texture) & kFieldMask) << kTextureShift);
    }

    /// How strongly the metal is brushed; 0 for polished.
    constexpr int textureStrength() const {
        constexpr int kStrengths[] = {0, 24, 36, 48};
        return kStrengths[bits >> kTextureShift & kFieldMask];
    }

    constexpr double angle() const { return kDegreesPerDirection * (bits >> kDirectionShift & kFieldMask); }

    constexpr int baseColor() const {
        const auto channel = [this](int shift) { return (bits >> shift & 0xF) * 0x11; };
        if (channel(12) != 0xFF) return toColor(packColor(channel(12), channel(8), channel(4), channel(0)));
        return (bits & kPaletteBit ? kPalette : kDynamicColorBase) + static_cast<int>(bits & kIndexMask);
    }

    uint32_t bits;
};

}  // namespace plotwerk

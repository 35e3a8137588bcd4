#pragma once

namespace plotwerk {

/// How a row of a host picture stores its pixels. The editor itself gives only the formats named here.
enum PixelFormat : int {
    kNoPixelFormat = 0,
    kRowTableBGRX = 8,  ///< Native words 0x00RRGGBB.
    kPackedRGB = 11,    ///< Three bytes: red, green, blue.
    kCairoARGB = 14,    ///< Native words 0xAARRGGBB, where 0xFF is opaque.
    kCairoXRGB = 15,    ///< The same, of a picture without an alpha channel.
};

/// Sizes and offsets are in bytes.
struct PixelLayout {
    int size = 0;
    int red = 0;
    int green = 0;
    int blue = 0;
};

/// All zero for an unknown format.
constexpr PixelLayout layoutOf(int format) {
    constexpr PixelLayout kNone, kRGBX{4, 0, 1, 2}, kXRGB{4, 1, 2, 3}, kBGRX{4, 2, 1, 0};
    constexpr PixelLayout kRGB{3, 0, 1, 2}, kBGR{3, 2, 1, 0};
    constexpr PixelLayout kLayouts[] = {kNone, kRGBX, kXRGB, kRGBX, kXRGB, kRGBX, kXRGB, kNone, kBGRX,
                                        kBGRX, kBGR,  kRGB,  kRGB,  kXRGB, kBGRX, kBGRX, kBGRX};
    return format >= 0 && format < static_cast<int>(sizeof kLayouts / sizeof *kLayouts) ? kLayouts[format] : kNone;
}

constexpr int GetBytesPerPixel(int format) { return layoutOf(format).size; }
constexpr int GetRedOffset(int format) { return layoutOf(format).red; }
constexpr int GetGreenOffset(int format) { return layoutOf(format).green; }
constexpr int GetBlueOffset(int format) { return layoutOf(format).blue; }

}  // namespace plotwerk

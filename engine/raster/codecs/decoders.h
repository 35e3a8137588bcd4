#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "raster/bitmap.h"

namespace plotwerk {

/// Whether an image of this size may be loaded. Sizes come from file headers: test them before allocating.
constexpr bool isLoadableSize(uint32_t width, uint32_t height) {
    constexpr uint64_t kMaxPixels = 125'000'000;
    return width >= 1 && height >= 1 && uint64_t(width) * height <= kMaxPixels;
}

// Each decoder gives nothing, and prints nothing, for damaged, unsupported or oversized data. Fully transparent pixels
// come out as exactly 0xFF000000.

std::optional<Bitmap> readPng(std::span<const uint8_t> file);

std::optional<Bitmap> readJpeg(std::span<const uint8_t> file);

/// The first image of the file. Damage inside its pixel data is tolerated: what is not reached stays transparent.
std::optional<Bitmap> readGif(std::span<const uint8_t> file);

}  // namespace plotwerk

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "raster/bitmap.h"
#include "raster/codecs/dither.h"
#include "raster/codecs/octree.h"

namespace plotwerk {

/// One byte per pixel, row by row from the top, into a table of colours.
struct IndexedImage {
    int width = 0;
    int height = 0;
    ColorTable table;
    bool hasTransparentEntry = false;  ///< Entry 0 stands for "transparent".
    std::vector<uint8_t> indices;

    const uint8_t* row(int y) const { return indices.data() + size_t(y) * size_t(width); }
};

struct PaletteOptions {
    std::optional<uint32_t> colorKey;  ///< Pixels of this red, green and blue get entry 0, the transparent one.
    Dither dither = Dither::Quantize;
    bool force = false;  ///< Approximate an image of more than 256 colours. A colour key implies it.
};

/// Converts to indexed colour, ignoring the pixels' transparency bytes. Up to 256 colours are kept exactly, in order
/// of appearance; with more there is no result unless the options ask for an approximation.
std::optional<IndexedImage> makePalette(const Bitmap& image, const PaletteOptions& options);

/// Replaces every pixel by one of at most `maxColors` (2 to 256) opaque colours and returns how many there are.
int reduceImageColors(Bitmap& image, int maxColors, bool greyscale, Dither dither);

}  // namespace plotwerk

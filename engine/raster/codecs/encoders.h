#pragma once

#include <cstdint>
#include <optional>

#include "raster/bitmap.h"
#include "raster/codecs/palette.h"

namespace plotwerk {
namespace nqv {
class ostream;
}

/// Values of `EncoderSettings::paletteMode`. Any other value means `kTry`.
namespace palette_mode {
constexpr int kTry = 0;           ///< A palette when the image has at most 256 colours.
constexpr int kForce = 1;         ///< Always a palette.
constexpr int kNever = 2;         ///< Always true colour.
constexpr int kZlibLevel0 = 128;  ///< True-colour PNG at zlib level `paletteMode - kZlibLevel0`.
constexpr int kZlibLevel1 = 129;
constexpr int kZlibLevel9 = 137;
}  // namespace palette_mode

/// The surface's output settings, from which each encoder picks the form of its file.
struct EncoderSettings {
    // Values of `transparentColor` that are not colours, besides `kTransparent` for none.
    static constexpr int kAlwaysAlpha = -1;
    static constexpr int kAlphaIfBackgroundHasIt = -2;
    static constexpr int kLowestCode = -10;

    int paletteMode = palette_mode::kTry;
    Dither dither = Dither::Quantize;
    int transparentColor = kTransparent;
    bool interlace = false;
    bool bgHasTransparency = false;

    /// The colour that the file marks as transparent, if any.
    std::optional<uint32_t> colorKey() const {
        const bool isCode = transparentColor >= kLowestCode && transparentColor < 0;
        if (isCode || transparentColor == kTransparent) return std::nullopt;
        return uint32_t(transparentColor);
    }

    /// Whether a format that can have an alpha channel should.
    bool wantsAlpha() const { return transparentColor == kAlwaysAlpha || bgHasTransparency; }

    PaletteOptions paletteOptions(bool force) const { return {colorKey(), dither, force}; }
};

constexpr int kDefaultZlibLevel = -1;

// Each encoder returns false when its library fails or the format cannot hold an image of that size. Failed writes are
// remembered by the stream.

/// 8 bits with a palette, 24 bits, or 32 bits with premultiplied alpha.
bool writeBmp(nqv::ostream& out, const Bitmap& image, const EncoderSettings& settings);

/// Palette, RGB or RGBA, with unfiltered rows: they suit the flat areas of charts and are the quickest to write.
bool writePng(nqv::ostream& out, const Bitmap& image, const EncoderSettings& settings,
              int zlibLevel = kDefaultZlibLevel);

/// RGBA with libpng's own choice of row filters, for pictures embedded in other documents.
bool writeRgbaPng(nqv::ostream& out, const Bitmap& image);

/// Transparency is ignored. A `quality` below 0 leaves libjpeg's default.
bool writeJpeg(nqv::ostream& out, const Bitmap& image, int quality, bool progressive);

bool writeGif(nqv::ostream& out, const Bitmap& image, const EncoderSettings& settings);

/// Black and white, by brightness.
bool writeWbmp(nqv::ostream& out, const Bitmap& image, Dither dither);

}  // namespace plotwerk

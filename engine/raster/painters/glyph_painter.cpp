/*
 * Paints a range of glyph images onto a canvas. `paintGlyphs` settles the gamma curve once, then
 * the paint and top left corner of each glyph; `paintGlyph` cuts the image to the clip rectangle
 * and passes its coverage bytes to the `GlyphPen` method for its mode. Gray coverage becomes
 * transparency for an ordinary canvas blend, while partly covered ClearType pixels are mixed
 * channel by channel through the gamma tables.
 */
#include "raster/painters/glyph_painter.h"

#include <array>
#include <cmath>

#include "draw/glyph.h"
#include "raster/canvas.h"

namespace plotwerk {
namespace {

constexpr int kDefaultGamma = 140;

/// Mixes channel values as amounts of light, so that thin strokes keep their weight.
class GammaCurve {
public:
    /// The curve is built once per thread, and again only when the gamma changes.
    static const GammaCurve& of(int hundredths) {
        // All callers on a thread share this one curve, so a reference obtained earlier changes
        // when another gamma is requested. `hundredths` must not be 0: that matches the unbuilt
        // state, whose tables hold only zeros.
        thread_local GammaCurve curve;
        if (curve.hundredths_ != hundredths) curve.build(hundredths);
        return curve;
    }

    uint32_t gammaBlend(int a, int b, int weightA, int weightB) const {
        // The weights must not both be 0. The average of two table values stays within 0 to 255
        // and so is a valid index.
        return fromLight_[(toLight_[a] * weightA + toLight_[b] * weightB) / (weightA + weightB)];
    }

private:
    void build(int hundredths) {
        hundredths_ = hundredths;
        for (int i = 0; i < 256; ++i) {
            // With a gamma of 140, channel value 128 becomes 97 here, and the inverse table takes
            // 97 back to 128.
            toLight_[i] = static_cast<uint8_t>(roundToInt(std::pow(i / 255.0, hundredths / 100.0) * 255));
            fromLight_[i] = static_cast<uint8_t>(roundToInt(std::pow(i / 255.0, 100.0 / hundredths) * 255));
        }
    }

    int hundredths_ = 0;
    std::array<uint8_t, 256> toLight_{};
    std::array<uint8_t, 256> fromLight_{};
};

/// How much of each channel of a pixel a glyph covers, 0 to 255.
struct Coverage {
    int red, green, blue;

    bool isAll(int value) const { return red == value && green == value && blue == value; }
    int mean() const { return (red + 2 * green + blue + 2) / 4; }
    Coverage scaled(int opacity) const { return {red * opacity / 255, green * opacity / 255, blue * opacity / 255}; }
};

Pixel blendWithGamma(Pixel color, Pixel under, Coverage coverage, const GammaCurve& gamma) {
    // The colour's own opacity is folded into the coverage, so the mixing below can treat the
    // colour as opaque.
    if (!isOpaquePixel(color)) coverage = coverage.scaled(255 - transparencyOf(color));
    const int mean = coverage.mean();
    // Nothing needs mixing here. An `under` of opacity 0 would also give `gammaBlend` two zero
    // weights in a channel without coverage.
    if (mean == 255 || isInvisiblePixel(under)) return normalizePixel(withTransparency(color, 255 - mean));

    const int underOpacity = 255 - transparencyOf(under);
    const auto channel = [&](int below, int above, int covered) {
        // The factor 255 puts both weights on one scale: over an opaque pixel, a coverage of 51
        // mixes old and new 4 to 1.
        return gamma.gammaBlend(below, above, (255 - covered) * underOpacity, covered * 255);
    };
    return packColor(transparencyOf(under) * (255 - mean) / 255, channel(redOf(under), redOf(color), coverage.red),
                     channel(greenOf(under), greenOf(color), coverage.green),
                     channel(blueOf(under), blueOf(color), coverage.blue));
}

/// Paints the pixels of one glyph, which must lie inside the clip rectangle.
struct GlyphPen {
    Canvas& canvas;
    Paint paint;
    const GammaCurve& gamma;

    /// Coverage counts in eight steps here.
    void paintGray(int x, int y, int coverage) const {
        if (coverage == 0) return;
        // Coverage 100 gives level 95, and 255 stays 255. Below 31 the level is -1, which yields a
        // transparency of at least 255, so the test below drops the pixel.
        const int level = ((coverage + 1) & ~31) - 1;
        const Pixel color = paint.at(x, y);
        const int transparency = ((transparencyOf(color) - 255) * level + 255 * 255) / 255;
        if (transparency < 255) canvas.blend(canvas.row(y)[x], withTransparency(color, transparency));
    }

    void paintMono(int x, int y, int coverage) const {
        if (coverage == 255) return canvas.blend(canvas.row(y)[x], paint.at(x, y));
        paintChannels(x, y, {coverage, coverage, coverage});
    }

    void paintChannels(int x, int y, Coverage coverage) const {
        if (coverage.isAll(0)) return;
        const Pixel color = paint.at(x, y);
        if (color == kTransparentPixel) return;
        Pixel& pixel = canvas.row(y)[x];
        // The channels are about to be read, so a marker must first give way to the pixel it
        // resolves to.
        if (SuperPixels::isMarker(pixel)) pixel = canvas.superPixels().resolve(pixel);
        pixel = blendWithGamma(color, pixel, coverage, gamma);
    }
};

void paintGlyph(const GlyphPen& pen, const FontGlyph& image, int64_t left, int64_t top) {
    const Rect area = cutRect(pen.canvas.clip(), left, top, left + image.pixelWidth() - 1, top + image.rows - 1);
    const int stride = image.bytesPerPixel();
    for (int y = area.top; y <= area.bottom; ++y) {
        // Skips the rows and columns that were cut off: with a stride of 3, a glyph at 10 cut at
        // 13 starts 9 bytes into its row.
        const uint8_t* bytes = image.bitmap.data() + (y - top) * image.rowBytes + (area.left - left) * stride;
        for (int x = area.left; x <= area.right; ++x, bytes += stride) {
            switch (image.mode) {
                case GlyphMode::ClearTypeColor: pen.paintChannels(x, y, {bytes[0], bytes[1], bytes[2]}); break;
                case GlyphMode::ClearTypeMono: pen.paintMono(x, y, *bytes); break;
                default: pen.paintGray(x, y, *bytes); break;
            }
        }
    }
}

}  // namespace

void paintGlyphs(Canvas& canvas, const GlyphContainer& glyphs, int first, int end, Point origin, int color, int gamma) {
    const GammaCurve& curve = GammaCurve::of(gamma != 0 ? gamma : kDefaultGamma);
    for (int i = std::max(first, 0); i < std::min(end, glyphs.getCount()); ++i) {
        const Glyph& glyph = *glyphs.getGlyph(i);
        const Paint paint = canvas.paint(glyph.color == Glyph::kTextColor ? color : glyph.color);
        if (!glyph.image || paint.isNone()) continue;
        // The sums are made in 64 bits, so an extreme origin cannot overflow before the glyph is
        // cut to the clip rectangle. Glyph heights count upwards and canvas rows downwards, hence
        // the subtractions for `top`.
        const int64_t left = int64_t{origin.x} + roundToInt(glyph.x0 + glyph.xOffset) + glyph.image->left;
        const int64_t top = int64_t{origin.y} - roundToInt(glyph.y0 + glyph.yOffset) - glyph.image->top;
        paintGlyph({canvas, paint, curve}, *glyph.image, left, top);
    }
}

}  // namespace plotwerk

/*
 * Reduces a bitmap to black and white and writes it as WBMP through libgd. `writeWbmp` asks a
 * `Halftoner` about each pixel, collects the answers in a gd palette image, and has gd send the
 * result byte by byte through a `StreamContext` to the output stream.
 */
#include <gd.h>

#include <memory>

#include "base/color.h"
#include "base/stream.h"
#include "raster/codecs/encoders.h"

namespace plotwerk {
namespace {

constexpr int kFullBrightness = 3 * 255;
// The sum 765 / 2 rounds down to 382, so grey 127 (sum 381) is black and grey 128 (sum 384) is
// white.
constexpr int kBrightestBlack = kFullBrightness / 2;

/// Decides, pixel by pixel in row order, between black and white.
class Halftoner {
public:
    Halftoner(int width, Dither dither) : dither_(dither), errors_(width) {}

    bool isWhite(int x, int y, uint32_t pixel) {
        const int brightness = redOf(pixel) + greenOf(pixel) + blueOf(pixel);
        switch (dither_) {
            case Dither::Ordered: return brightness + orderedDitherOffset(x, y, kBrightestBlack) > kBrightestBlack;
            case Dither::ErrorDiffusion: return diffuse(x, brightness);
            default: return brightness > kBrightestBlack;
        }
    }

    void nextRow() { errors_.nextRow(); }

private:
    bool diffuse(int x, int brightness) {
        const int wanted = std::clamp(brightness + errors_.carried(x), 0, kFullBrightness);
        const bool white = wanted > kBrightestBlack;
        // The error is the brightness the choice left over: 400 turns white and passes on 400 -
        // 765 = -365. Clamping `wanted` first keeps the error between -382 and 382.
        errors_.spread(x, white ? wanted - kFullBrightness : wanted);
        return white;
    }

    Dither dither_;
    ErrorDiffuser errors_;
};

/// The part of libgd's stream interface that its WBMP writer uses.
struct StreamContext : gdIOCtx {
    // Leaves the other callbacks null and sets just `putC`. The lambda captures nothing, because
    // gd takes a plain function pointer, and finds its object by casting the context back.
    explicit StreamContext(nqv::ostream& stream) : gdIOCtx{}, out(stream) {
        putC = [](gdIOCtx* context, int byte) {
            auto& self = *static_cast<StreamContext*>(context);
            self.out << char(byte);
            self.hasWritten = true;
        };
    }

    nqv::ostream& out;
    bool hasWritten = false;  // The writer has no result; when it fails it writes nothing.
};

}  // namespace

bool writeWbmp(nqv::ostream& out, const Bitmap& image, Dither dither) {
    const std::unique_ptr<gdImage, decltype(&gdImageDestroy)> bitmap(gdImageCreate(image.width, image.height),
                                                                     gdImageDestroy);
    if (!bitmap) return false;
    const int white = gdImageColorAllocate(bitmap.get(), 255, 255, 255);
    const int black = gdImageColorAllocate(bitmap.get(), 0, 0, 0);

    Halftoner halftoner(image.width, dither);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            gdImageSetPixel(bitmap.get(), x, y, halftoner.isWhite(x, y, image.at(x, y)) ? white : black);
        }
        halftoner.nextRow();
    }

    StreamContext context(out);
    // Pixels with the index `black` come out black, those with another index white.
    gdImageWBMPCtx(bitmap.get(), black, &context);
    return context.hasWritten;
}

}  // namespace plotwerk

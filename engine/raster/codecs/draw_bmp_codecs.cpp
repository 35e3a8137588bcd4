// The raster back-end's image input and output.

#include <algorithm>

#include "base/stream.h"
#include "draw/draw_area.h"
#include "raster/codecs/decoders.h"
#include "raster/codecs/encoders.h"
#include "raster/draw_bmp_impl.h"

namespace plotwerk {
namespace {

// Views the bytes as unsigned without copying them. An unknown type gives nothing, just as
// undecodable data does.
std::optional<Bitmap> decode(std::span<const char> bytes, int imageType) {
    const std::span file(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    switch (imageType) {
        case kPngImage: return readPng(file);
        case kGifImage: return readGif(file);
        case kJpegImage: return readJpeg(file);
        default: return std::nullopt;
    }
}

}  // namespace

// Decodes the whole picture, not just its header, so data with damage that the decoder rejects
// gives no size.
std::optional<Size> DrawBMP::decodedSize(std::span<const char> bytes, int imageType) {
    const auto image = decode(bytes, imageType);
    return image ? std::optional(Size{image->width, image->height}) : std::nullopt;
}

// Keeps the decoded picture together with a copy of its bytes, by which `loadStream` recognises it
// and avoids decoding twice. On failure, an earlier prepared picture stays in place.
std::optional<Size> DrawBMPImpl::prepareImage(std::span<const char> bytes, int imageType) {
    auto image = decode(bytes, imageType);
    if (!image) return std::nullopt;
    prepared_ = PreparedImage{{bytes.begin(), bytes.end()}, std::move(*image)};
    return Size{prepared_->picture.width, prepared_->picture.height};
}

void DrawBMPImpl::loadStream(std::span<const char> bytes, int imageType, int /*width*/, int /*height*/) {
    // Compares contents, not addresses, so the caller may pass another copy of the same data. If
    // decoding fails in the other branch, the canvas keeps its picture.
    if (prepared_ && std::ranges::equal(prepared_->bytes, bytes)) {
        canvas_.replaceBitmap(std::move(prepared_->picture));
        // The picture has been moved out, so the entry must go; loading the same bytes again
        // decodes them afresh.
        prepared_.reset();
    } else if (auto image = decode(bytes, imageType)) {
        canvas_.replaceBitmap(std::move(*image));
    }
}

EncoderSettings DrawBMPImpl::encoderSettings() const {
    return {.paletteMode = encoding_.paletteMode,
            .dither = Dither{encoding_.ditherMethod},
            .transparentColor = encoding_.transparentColor,
            .interlace = encoding_.interlace,
            .bgHasTransparency = background_.hasTransparency};
}

// `bitmap()` commits the super pixels first, so no marker is taken for a colour.
int DrawBMPImpl::reduceColors(int maxColors, bool greyscale) {
    return reduceImageColors(canvas_.bitmap(), maxColors, greyscale, encoderSettings().dither);
}

// Success needs both: the encoder's own result and a stream that remembers no failed write.
bool DrawBMPImpl::outGIF(nqv::ostream& stream) {
    return writeGif(stream, canvas_.bitmap(), encoderSettings()) && !stream.failed();
}

bool DrawBMPImpl::outPNG(nqv::ostream& stream) {
    return writePng(stream, canvas_.bitmap(), encoderSettings()) && !stream.failed();
}

bool DrawBMPImpl::outJPG(nqv::ostream& stream, int quality) {
    return writeJpeg(stream, canvas_.bitmap(), quality, encoding_.interlace) && !stream.failed();
}

bool DrawBMPImpl::outBMP(nqv::ostream& stream) {
    return writeBmp(stream, canvas_.bitmap(), encoderSettings()) && !stream.failed();
}

bool DrawBMPImpl::outWMP(nqv::ostream& stream) {
    return writeWbmp(stream, canvas_.bitmap(), encoderSettings().dither) && !stream.failed();
}

bool DrawBMPImpl::outQTIMG(nqv::ostream& stream) {
    // Must precede `encoderSettings()`, which copies the mode. The change stays in `encoding_`,
    // from which `outBMP` builds its own settings.
    if (encoding_.paletteMode != palette_mode::kForce) encoding_.paletteMode = palette_mode::kNever;
    const EncoderSettings settings = encoderSettings();
    if (!settings.wantsAlpha()) return outBMP(stream);
    // Level 0 stores the data without compression.
    return writePng(stream, canvas_.bitmap(), settings, /*zlibLevel=*/0) && !stream.failed();
}

// `pixels` must hold width * height values; `colorBits` converts each of them on the way into the
// bitmap.
bool DrawBMP::encodePNG(nqv::ostream& stream, const int* pixels, int width, int height) {
    if (!pixels || width < 1 || height < 1) return false;
    Bitmap image(width, height);
    std::transform(pixels, pixels + image.pixels.size(), image.pixels.begin(), colorBits);
    return writeRgbaPng(stream, image) && !stream.failed();
}

}  // namespace plotwerk

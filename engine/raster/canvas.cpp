/*
 * Lays paints and blocks of pixels over the canvas's picture. `fillRect` and `merge` first cut
 * their area to the clip rectangle, while `fillSpan` indexes the row unchecked and relies on its
 * caller for that. A stored value may be a super-pixel marker instead of a colour: opaque paint
 * simply overwrites it, and translucent paint is passed on to `superPixels_`.
 */
#include "raster/canvas.h"

#include <array>
#include <utility>

namespace plotwerk {
namespace {

/// Brushes fill long spans in pieces of this many pixels, on the stack.
constexpr int kSpanPiece = 256;

// Multiplies the two opacities: a pixel of transparency 128 faded by 128 keeps 127 * 127 / 255 =
// 63 of opacity, so its transparency becomes 192.
Pixel fade(Pixel pixel, int transparency) {
    return withTransparency(pixel, 255 - (255 - transparency) * (255 - transparencyOf(pixel)) / 255);
}

}  // namespace

Bitmap Canvas::replaceBitmap(Bitmap bitmap) {
    // Markers refer to records in `superPixels_`, so they must become colours before the old
    // picture leaves the canvas.
    commitSuperPixels();
    std::swap(bitmap_, bitmap);
    resetClip();
    return bitmap;
}

void Canvas::fillSpan(int left, int right, int y, const Paint& paint) {
    if (left > right) return;
    Pixel* const pixels = row(y);
    if (!paint.isPlain()) {
        std::array<Pixel, kSpanPiece> colors;
        for (int x = left; x <= right; x += kSpanPiece) {
            const int count = std::min(kSpanPiece, right + 1 - x);
            paint.fillSpan(x, y, std::span(colors).first(count));
            for (int i = 0; i < count; ++i) blend(pixels[x + i], colors[i]);
        }
    } else if (const Pixel color = paint.color(); isOpaquePixel(color)) {
        // The records of overwritten markers are freed by the next commit.
        std::fill(pixels + left, pixels + right + 1, color);
    } else {
        // Areas mostly lie on flat backgrounds, so the last result usually serves again.
        Pixel under = kTransparentPixel;
        // Starting pair for the reuse below: over a transparent pixel the result is the colour
        // itself.
        Pixel blended = color;
        for (Pixel* pixel = pixels + left; pixel <= pixels + right; ++pixel) {
            // `under` never holds a marker, so a marker always fails this comparison and reaches
            // the test inside.
            if (*pixel != under) {
                if (SuperPixels::isMarker(*pixel)) {
                    superPixels_.coverAll(*pixel, color);
                    continue;
                }
                under = *pixel;
                blended = blendColors(color, under);
            }
            *pixel = blended;
        }
    }
}

void Canvas::fillRect(int64_t left, int64_t top, int64_t right, int64_t bottom, const Paint& paint) {
    if (paint.isNone()) return;
    const Rect area = cutRect(clip_, left, top, right, bottom);
    if (area.width() == 1 && paint.isPlain() && isOpaquePixel(paint.color())) {
        // Dense bars and candlesticks are little else than such columns.
        const Pixel color = paint.color();
        for (int y = area.top; y <= area.bottom; ++y) bitmap_.at(area.left, y) = color;
    } else {
        for (int y = area.top; y <= area.bottom; ++y) fillSpan(area.left, area.right, y, paint);
    }
}

void Canvas::merge(std::span<const Pixel> pixels, int width, int x, int y, int transparency) {
    if (width <= 0 || transparency >= kInvisible) return;
    const auto rows = static_cast<int64_t>(pixels.size()) / width;
    const Rect area = cutRect(clip_, x, y, int64_t{x} + width - 1, y + rows - 1);
    if (area.isEmpty()) return;

    // When the source is the canvas itself, writing would change pixels that are still to be read.
    std::vector<Pixel> ownCopy;
    if (pixels.data() == bitmap_.pixels.data()) {
        ownCopy.assign(pixels.begin(), pixels.end());
        pixels = ownCopy;
    }
    const int columns = area.width();
    for (int targetY = area.top; targetY <= area.bottom; ++targetY) {
        // Skips what the clip cut off: with y = -10 and a clip top of 0, reading starts at source
        // row 10.
        const Pixel* const source = pixels.data() + static_cast<ptrdiff_t>(targetY - y) * width + (area.left - x);
        Pixel* const target = row(targetY) + area.left;
        for (int i = 0; i < columns; ++i) {
            const Pixel color = transparency > 0 ? fade(source[i], transparency) : source[i];
            if (isOpaquePixel(color)) {
                target[i] = color;
            } else if (!isInvisiblePixel(color)) {
                blend(target[i], color);
            }
        }
    }
}

}  // namespace plotwerk

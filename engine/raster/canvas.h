#pragma once

#include <span>
#include <utility>

#include "raster/bitmap.h"
#include "raster/brushes/brush_table.h"
#include "raster/super_pixels.h"

namespace plotwerk {

/// What all painters work on: the pixels, the clip rectangle, the dynamic colours and the rule for laying one colour
/// over another.
class Canvas {
public:
    explicit Canvas(Bitmap bitmap = Bitmap(1, 1)) : bitmap_(std::move(bitmap)), clip_(bitmap_.bounds()) {}

    int width() const { return bitmap_.width; }
    int height() const { return bitmap_.height; }
    /// A single pixel is the state after creation, and no picture to keep when the size changes.
    bool isUnsized() const { return width() == 1 && height() == 1; }

    /// The picture, with its super pixels committed so that every value is a colour. It may be changed, as long as
    /// its pixels stay plain and the clip rectangle is reset after a change of size.
    Bitmap& bitmap() {
        commitSuperPixels();
        return bitmap_;
    }
    bool owns(const Bitmap& bitmap) const { return &bitmap == &bitmap_; }
    /// Takes over a picture of at least 1 × 1, resets the clip rectangle and returns the old picture.
    Bitmap replaceBitmap(Bitmap bitmap);

    /// Always inside the picture.
    const Rect& clip() const { return clip_; }
    void setClip(int left, int top, int right, int bottom) {
        clip_ = cutRect(bitmap_.bounds(), left, top, right, bottom);
    }
    void resetClip() { clip_ = bitmap_.bounds(); }

    /// Whether shapes and lines are anti-aliased.
    bool antiAlias() const { return antiAlias_; }
    void setAntiAlias(bool antiAlias) { antiAlias_ = antiAlias; }

    BrushTable& brushes() { return brushes_; }
    Paint paint(int color) const { return brushes_.paint(colorBits(color)); }

    // Painting that clips itself

    /// Lays a paint over one pixel.
    void pixel(int x, int y, const Paint& paint) {
        if (clip_.contains(x, y)) blend(bitmap_.at(x, y), paint.at(x, y));
    }
    /// Lays a plain colour over one pixel.
    void plainPixel(int x, int y, Pixel color) {
        if (clip_.contains(x, y)) blend(bitmap_.at(x, y), color);
    }
    /// Paints a pixel that is covered in part (0 to 1): in sixteenths, or without anti-aliasing wholly or not at all.
    void partialPixel(int x, int y, const Paint& paint, double coverage);
    /// Lays a paint over a rectangle, row by row.
    void fillRect(int64_t left, int64_t top, int64_t right, int64_t bottom, const Paint& paint);
    /// Lays rows of `width` pixels over the canvas, with their top-left corner at (x, y). Invisible pixels are skipped.
    /// A `transparency` above 0 (up to 255) makes all of them more transparent. `pixels` may be the canvas's own.
    void merge(std::span<const Pixel> pixels, int width, int x, int y, int transparency = 0);

    // For painters that have done their own clipping

    /// A row that may hold super-pixel markers.
    Pixel* row(int y) { return bitmap_.row(y); }
    /// Lays a plain colour over a pixel of this canvas.
    void blend(Pixel& pixel, Pixel color) {
        if (SuperPixels::isMarker(pixel)) [[unlikely]] {
            superPixels_.coverAll(pixel, color);
        } else if (color != kTransparentPixel) {
            pixel = blendColors(color, pixel);
        }
    }
    /// Lays a paint over the columns `left` to `right` of a row.
    void fillSpan(int left, int right, int y, const Paint& paint);

    SuperPixels& superPixels() { return superPixels_; }
    void commitSuperPixels() { superPixels_.commit(bitmap_); }

private:
    Bitmap bitmap_;
    Rect clip_;
    bool antiAlias_ = true;
    BrushTable brushes_;
    SuperPixels superPixels_;
};

inline void Canvas::partialPixel(int x, int y, const Paint& paint, double coverage) {
    if (!clip_.contains(x, y)) return;
    if (!antiAlias_) {
        if (coverage >= 0.5) blend(bitmap_.at(x, y), paint.at(x, y));
        return;
    }
    const Pixel color = paint.at(x, y);
    const int sixteenths = std::clamp(truncToInt(coverage * 16 + 0.5), 0, 16);
    const int opacity = (255 - transparencyOf(color)) * sixteenths / 16;
    if (opacity > 0) blend(bitmap_.at(x, y), withTransparency(color, 255 - opacity));
}

}  // namespace plotwerk

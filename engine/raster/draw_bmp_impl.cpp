/*
 * Sets up the raster and its background, saves and restores it around dynamic layers, and handles
 * single pixels. The background methods also keep `background_` in step with the pixels: its
 * colour and corners decide how a later drop shadow is made, and `hasTransparency` matters on
 * output. `setSize` comes first, because it makes the bitmap that the others work on.
 */
#include "raster/draw_bmp_impl.h"

#include "raster/painters/background.h"

namespace plotwerk {
namespace {

/// Whether a colour is known to let something through. A dynamic colour is taken to be opaque.
bool isSeeThrough(Pixel color) {
    return color == kTransparentPixel || (!isOpaquePixel(color) && !isInvisiblePixel(color));
}

}  // namespace

DrawBMP* DrawBMP::create(MetaDraw* recorder, DrawBMP* parent) {
    // The caller owns the result. The cast is unchecked, so `parent` must be null or a
    // `DrawBMPImpl`.
    return new DrawBMPImpl(recorder, static_cast<DrawBMPImpl*>(parent));
}

bool DrawBMP::canHaveSize(int width, int height) { return Bitmap::fits(std::max(width, 1), std::max(height, 1)); }

void DrawBMPImpl::setSize(int width, int height, int bgColor) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    const Paint paint = canvas_.paint(bgColor);
    if (canvas_.isUnsized()) {
        // A plain colour can fill the new bitmap at once. A dynamic one differs from pixel to
        // pixel, so it is painted over transparent pixels afterwards and counts as opaque.
        const Pixel plain = paint.isPlain() ? normalizePixel(paint.color()) : kTransparentPixel;
        canvas_.replaceBitmap(Bitmap(width, height, plain));
        if (!paint.isPlain()) fillBackground(canvas_, paint);
        background_.hasTransparency = paint.isPlain() && !isOpaquePixel(plain);
    } else {
        // Later calls work on the existing picture and leave `hasTransparency` and the corners as
        // they were.
        cropOrExtend(canvas_, width, height, paint);
    }
    background_.color = colorBits(bgColor);
}

void DrawBMPImpl::setClipRect(int left, int top, int right, int bottom) { canvas_.setClip(left, top, right, bottom); }

void DrawBMPImpl::setBgColor(int color) {
    const Paint paint = canvas_.paint(color);
    background_.color = colorBits(color);
    background_.hasTransparency = paint.isPlain() && !isOpaquePixel(paint.color());
    fillBackground(canvas_, paint);
}

void DrawBMPImpl::setBgRoundedClip(const CornerRadii& radii, int color) {
    // The flag is only raised here: an opaque corner colour does not undo transparency elsewhere
    // in the background.
    if (isSeeThrough(colorBits(color))) background_.hasTransparency = true;
    background_.corners = radii;
    roundCorners(canvas_, radii, canvas_.paint(color));
}

void DrawBMPImpl::setBgDropShadow(int shadowColor, int offsetX, int offsetY, int blurRadius, int bgColor) {
    const DropShadow shadow{canvas_.paint(shadowColor), {offsetX, offsetY}, blurRadius, canvas_.paint(bgColor)};
    const bool isSolidBox = background_.color != kTransparentPixel;
    // The shadow gets the corners only if the background colour is not transparent. They are those
    // of the last `setBgRoundedClip`, which therefore has to come before this call.
    addDropShadow(canvas_, shadow, isSolidBox ? &background_.corners : nullptr);
    background_.hasTransparency = isSeeThrough(colorBits(bgColor));
}

void DrawBMPImpl::initDynamicLayer() {
    savedLayer_ = canvas_.bitmap();
    canvas_.resetClip();
}

void DrawBMPImpl::removeDynamicLayer(bool keepSaved) {
    if (!savedLayer_.pixels.empty()) {
        // Assigning reuses the layer's buffer: this runs at every move of a track cursor.
        if (keepSaved) {
            canvas_.bitmap() = savedLayer_;
        } else {
            // The swap copies no pixels but leaves the discarded layer in `savedLayer_`, so
            // `initDynamicLayer` must run before the next removal.
            std::swap(canvas_.bitmap(), savedLayer_);
        }
    }
    canvas_.resetClip();
}

void DrawBMPImpl::setAntiAlias(bool shapes, int textMode) {
    canvas_.setAntiAlias(shapes);
    textAntiAlias_ = textMode;
}

IntArray DrawBMPImpl::getPixels() {
    const std::vector<Pixel>& pixels = canvas_.bitmap().pixels;
    return {reinterpret_cast<const int*>(pixels.data()), countOf(pixels)};
}

int DrawBMPImpl::getPixel(int x, int y) {
    const Bitmap& bitmap = canvas_.bitmap();
    // A point outside the raster gives -1 instead of a colour.
    return bitmap.bounds().contains(x, y) ? toColor(bitmap.at(x, y)) : -1;
}

void DrawBMPImpl::pixel(int x, int y, int color) { canvas_.pixel(x, y, canvas_.paint(color)); }

int DrawBMPImpl::getARGBColor(int color, int x, int y) { return toColor(canvas_.paint(color).at(x, y)); }

}  // namespace plotwerk

/*
 * Builds the brushes behind dynamic colours; no pixel is painted here. Apart from
 * `setSubDrawMode`, which connects the brush table to a parent's, the methods turn their arguments
 * into a brush and put it under `id` in the canvas's table. Brushes that vary an existing colour
 * get it as a `BaseColor`. Several gradient and lighting brushes are also given the raster's size.
 */
#include "base/ownership.h"
#include "draw/brightness.h"
#include "draw/draw_area.h"
#include "draw/meta_draw.h"
#include "raster/brushes/brushes.h"
#include "raster/draw_bmp_impl.h"

namespace plotwerk {
namespace {

// Sends the brush table along with the colour, because the colour may itself be dynamic and its
// bits alone would not say what to paint.
BaseColor baseColor(Canvas& canvas, int color) { return {&canvas.brushes(), colorBits(color)}; }

}  // namespace

void DrawBMPImpl::setSubDrawMode() {
    if (parent_) canvas_.brushes().inheritFrom(&parent_->canvas_.brushes());
}

void DrawBMPImpl::adjustBrightness(int id, int color, double factor) {
    // The factor becomes a whole number in which `kUnitBrightness` stands for 1, so a factor of
    // 0.5 gives half of it, rounded.
    setBrush(id, makeBrightnessBrush(baseColor(canvas_, color), roundToInt(factor * kUnitBrightness)));
}

void DrawBMPImpl::dashLineColor(int id, int color, int dashPattern) {
    // A pattern with its top bit set arrives as a negative number; the cast keeps its bits.
    setBrush(id, makeDashBrush(colorBits(color), static_cast<uint32_t>(dashPattern)));
}

void DrawBMPImpl::brushedTextureColor(int id, int color, int strength) {
    setBrush(id, makeTextureBrush(baseColor(canvas_, color), strength));
}

void DrawBMPImpl::transformedColor(int id, int color, const AffineMap& map) {
    setBrush(id, makeTransformedBrush(baseColor(canvas_, color), map));
}

void DrawBMPImpl::zoneColor(int id, bool byY, int coordinate, int colorBeyond, int colorUpTo) {
    setBrush(id, makeZoneBrush(byY, coordinate, colorBits(colorBeyond), colorBits(colorUpTo)));
}

void DrawBMPImpl::linearGradientColor(int id, double x1, double y1, double x2, double y2, std::span<const int> table,
                                      bool periodic) {
    // The size is read during this call, so the raster should have its final size by now; a later
    // `setSize` does not change the value passed.
    setBrush(id, makeLinearGradient({x1, y1}, {x2, y2}, table, periodic, Size{getWidth(), getHeight()}));
}

void DrawBMPImpl::radialGradientColor(int id, int cx, int cy, int rx, int ry, std::span<const int> table,
                                      bool periodic) {
    setBrush(id, makeRadialGradient({cx, cy}, rx, ry, table, periodic, Size{getWidth(), getHeight()}));
}

void DrawBMPImpl::angleGradientColor(int id, double cx, double cy, double startAngle, double endAngle, double /*r1*/,
                                     double /*r2*/, std::span<const int> table) {
    setBrush(id, makeAngleGradient({cx, cy}, startAngle, endAngle, table));
}

void DrawBMPImpl::lightingColor(int id, std::span<const int> table, int color, double angle, double scale, double x0,
                                double y0, bool /*periodic*/) {
    setBrush(id, makeAngledLighting(baseColor(canvas_, color), table, {x0, y0}, angle, scale,
                                    Size{getWidth(), getHeight()}));
}

void DrawBMPImpl::linearLightingColor(int id, std::span<const int> table, int color, double x1, double y1, double x2,
                                      double y2, bool /*periodic*/) {
    setBrush(id,
             makeLinearLighting(baseColor(canvas_, color), table, {x1, y1}, {x2, y2}, Size{getWidth(), getHeight()}));
}

void DrawBMPImpl::radialLightingColor(int id, std::span<const int> table, int color, int cx, int cy, int rx, int ry) {
    setBrush(id, makeRadialLighting(baseColor(canvas_, color), table, {cx, cy}, rx, ry, Size{getWidth(), getHeight()}));
}

void DrawBMPImpl::patternColor(int id, std::span<const int> pixels, int width, int height, int originX, int originY) {
    setBrush(id, makePatternBrush(pixels, width, height, {originX, originY}));
}

void DrawBMPImpl::patternColor2(int id, const char* fileName, int originX, int originY) {
    const Owned<DrawArea> image(recorder_ ? recorder_->loadDrawArea(fileName) : nullptr);
    // Without a recorder or a loaded image the id still gets a brush, made from an empty 0 by 0
    // pattern.
    if (!image) return patternColor(id, {}, 0, 0, originX, originY);
    // Only the raster knows what was really decoded.
    DrawBMP& raster = *image->getBMP();
    const IntArray pixels = raster.getPixels();
    // `image` must stay alive up to here, since `pixels` comes from its raster and is passed on as
    // a mere view.
    patternColor(id, {pixels.begin(), pixels.end()}, raster.getWidth(), raster.getHeight(), originX, originY);
}

}  // namespace plotwerk

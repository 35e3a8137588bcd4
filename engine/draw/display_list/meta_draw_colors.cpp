// The recorder's colour operations.
#include <array>

#include "base/rotation.h"
#include "base/strings.h"
#include "draw/display_list/lazy_brushes.h"
#include "draw/display_list/meta_draw_impl.h"
#include "draw/draw_area.h"

namespace plotwerk {
namespace {

// Pairs of position and colour, as in the other gradient tables, with 0 and 256 as the ends.
std::array<int, 4> twoStops(int color1, int color2) { return {0, color1, 256, color2}; }

// At 0 degrees the axis runs along the height, at 90 along the width. The offset shifts it in
// multiples of its own length: 90 degrees, scale 0.5 and offset 1 give an axis from (0.5, 0) to
// (1, 0).
RelativeAxis relativeAxis(double degrees, double scale, double offset) {
    const PointF step = PointF{std::sin(toRadians(degrees)), std::cos(toRadians(degrees))} * scale;
    return {step * offset, step * (offset + 1)};
}

}  // namespace

void MetaDrawImpl::gradientColor2(int id, std::span<const int> table, double angle, double scale, double startX,
                                  double startY, bool periodic) {
    const auto [cosine, sine] = Rotation::byDegrees(-angle);
    // From (10, 20) with scale 1, angle 0 ends at (10, 275) and angle 90, because of the negation,
    // at (-245, 20).
    const PointF end = PointF{startX, startY} + PointF{sine, cosine} * (255 * scale);
    linearGradientColor2(id, startX, startY, end.x, end.y, table, periodic);
}

void MetaDrawImpl::linearGradientColor(int id, double x1, double y1, double x2, double y2, int color1, int color2,
                                       bool periodic) {
    linearGradientColor2(id, x1, y1, x2, y2, twoStops(color1, color2), periodic);
}

void MetaDrawImpl::linearGradientColor2(int id, double x1, double y1, double x2, double y2, std::span<const int> table,
                                        bool periodic) {
    // The colours of the table are resolved at this call, not when the gradient is first used.
    colors_.define(OpCode::LinearGradientColor, id, x1, y1, x2, y2, periodic, colors_.resolveGradient(table));
}

void MetaDrawImpl::radialGradientColor(int id, int cx, int cy, int rx, int ry, int color1, int color2, bool periodic) {
    radialGradientColor2(id, cx, cy, rx, ry, twoStops(color1, color2), periodic);
}

void MetaDrawImpl::radialGradientColor2(int id, int cx, int cy, int rx, int ry, std::span<const int> table,
                                        bool periodic) {
    colors_.define(OpCode::RadialGradientColor, id, cx, cy, rx, ry, periodic, colors_.resolveGradient(table));
}

void MetaDrawImpl::angleGradientColor(int id, double cx, double cy, double startAngle, double endAngle, double r1,
                                      double r2, std::span<const int> table) {
    colors_.define(OpCode::AngleGradientColor, id, cx, cy, startAngle, endAngle, r1, r2,
                   colors_.resolveGradient(table));
}

void MetaDrawImpl::patternColor(int id, std::span<const int> pixels, int width, int height, int originX, int originY) {
    // The owner converts the pixels now, so the record holds the converted values and not the
    // colours as passed in.
    const std::span<const int> resolved = owner_.getARGBColors(countOf(pixels), pixels.data());
    colors_.define(OpCode::PatternColor, id, originX, originY, width, height, resolved);
}

void MetaDrawImpl::patternColor2(int id, const char* fileName, int originX, int originY) {
    // Only the name goes into the record, not the pixels of the picture.
    colors_.define(OpCode::PatternColor2, id, originX, originY, std::string_view(orEmpty(fileName)));
}

void MetaDrawImpl::transformedColor(int id, int color, const AffineMap& map) {
    colors_.defineOn(OpCode::TransformedColor, id, color, map);
}

void MetaDrawImpl::brushedTextureColor(int id, int color, int strength) {
    // The base is converted through the owner before it is recorded, whereas transformedColor()
    // passes its base on as given.
    colors_.defineOn(OpCode::BrushedTextureColor, id, owner_.getARGBColor(color), strength);
}

void MetaDrawImpl::lightingColor(int id, std::span<const int> table, int color, double angle, double scale, double x0,
                                 double y0, bool periodic) {
    // The table is handed on as given, without the resolving that gradient tables get.
    colors_.defineOn(OpCode::LightingColor, id, color, angle, scale, x0, y0, periodic, table);
}

void MetaDrawImpl::linearLightingColor(int id, std::span<const int> table, int color, double x1, double y1, double x2,
                                       double y2, bool periodic) {
    colors_.defineOn(OpCode::LinearLightingColor, id, color, x1, y1, x2, y2, periodic, table);
}

void MetaDrawImpl::radialLightingColor(int id, std::span<const int> table, int color, int cx, int cy, int rx, int ry) {
    colors_.defineOn(OpCode::RadialLightingColor, id, color, cx, cy, rx, ry, table);
}

// Nothing is recorded yet: the base is resolved when the brush is emitted, so what it stands for
// may still change until then.
void MetaDrawImpl::adjustBrightness(int id, int color, double factor) {
    colors_.setBrush(id, makeBrightnessBrush(color, factor));
}

void MetaDrawImpl::dashLineColor(int id, int color, int dashPattern) {
    colors_.setBrush(id, makeDashBrush(color, dashPattern));
}

void MetaDrawImpl::relativeLinearGradientColor(int id, std::span<const int> table, double angle, double scale,
                                               double offset) {
    // The colours are settled now, but the axis waits for the drawing's size at emission. The
    // negated angle agrees with gradientColor2().
    colors_.setBrush(id,
                     makeRelativeGradientBrush(colors_.resolveGradient(table), relativeAxis(-angle, scale, offset)));
}

void MetaDrawImpl::relativeLinearLightingColor(int id, std::span<const int> table, int color, double angle,
                                               double scale, double offset) {
    // The base colour and the size are both left for emission; the table is copied into the brush.
    colors_.setBrush(id, makeRelativeLightingBrush(table, color, relativeAxis(angle, scale, offset)));
}

void MetaDrawImpl::zoneColor(int id, SplitLine* splitLine, int colorA, int colorB) {
    // The brush takes ownership of the split line. Null leaves the id as it was.
    if (splitLine) colors_.setBrush(id, makeZoneBrush(Owned<SplitLine>(splitLine), colorA, colorB));
}

void MetaDrawImpl::transformableZColor(int id, TransformableGradient* source) {
    // The brush owns the source as well. Its emit() lays out only the gradient, so the id gets its
    // definition through rescaleColor().
    if (source) colors_.setBrush(id, makeValueScaleBrush(Owned<TransformableGradient>(source)));
}

void MetaDrawImpl::rescaleColor(int id, double dzdx, double dzdy, double z0, double brightness) {
    // The plane gives the value at a point as dzdx * x + dzdy * y + z0, which the brush turns into
    // a place on its gradient.
    colors_.rescale(id, {dzdx, dzdy, z0}, brightness);
}

}  // namespace plotwerk

/*
 * Passes drawing calls on to the painters. Lines, triangles and flood fills get their colour
 * resolved to a `Paint` here, while polylines, polygons, boxes and glyphs take the colour number
 * itself. Polygons and boxes share `scratchShape_`, and a polyline keeps its state in `polyLine_`
 * from one call to the next.
 */
#include "draw/draw_area.h"
#include "raster/draw_bmp_impl.h"
#include "raster/painters/box_painter.h"
#include "raster/painters/flood_fill.h"
#include "raster/painters/glyph_painter.h"
#include "raster/painters/triangle_painter.h"

namespace plotwerk {

void DrawBMPImpl::line(double x1, double y1, double x2, double y2, int color, int width) {
    paintLine(canvas_, {x1, y1, x2, y2}, canvas_.paint(color), width);
}

void DrawBMPImpl::beginPolyLine() { polyLine_.begin(); }

void DrawBMPImpl::startPolyLine(double x0, double y0, double x1, double y1, int width) {
    polyLine_.start({x0, y0, x1, y1}, width);
}

void DrawBMPImpl::continuePolyLine(double x0, double y0, double x1, double y1, int color, int width) {
    polyLine_.add({x0, y0, x1, y1}, color, width);
}

void DrawBMPImpl::polygon(std::span<const double> x, std::span<const double> y, int edgeColor, int fillColor) {
    // Fewer than three points enclose no area, and with edge and fill both transparent nothing
    // would show.
    if (std::min(x.size(), y.size()) < 3 || (isTransparent(edgeColor) && isTransparent(fillColor))) return;
    // The shape is reused, so without this the outlines of earlier calls would still be in it.
    scratchShape_.clear();
    scratchShape_.addPolygon(x, y, edgeColor);
    scratchShape_.paint(fillColor, false, isTransparent(edgeColor));
}

void DrawBMPImpl::exactPolygon(std::span<const double> x, std::span<const double> y, int color) {
    const Paint paint = canvas_.paint(color);
    // Cuts the polygon into a fan around point 0: five points give (0,1,2), (0,2,3) and (0,3,4),
    // and fewer than three give nothing. The fan covers a convex polygon exactly; with others,
    // triangles can reach outside. The shorter coordinate list sets the number of points.
    for (size_t i = 2; i < std::min(x.size(), y.size()); ++i) {
        paintTriangle(canvas_, {{{x[0], y[0], 1}, {x[i - 1], y[i - 1], 1}, {x[i], y[i], 1}}}, paint);
    }
}

void DrawBMPImpl::roundedRect(double x1, double y1, double x2, double y2, const CornerRadii& radii,
                              const SideColors& edges, int fillColor) {
    paintBox(canvas_, scratchShape_, {{x1, y1}, {x2, y2}, radii, edges, fillColor});
}

void DrawBMPImpl::gouraudShadedTriangle(const ShadedVertex& p0, const ShadedVertex& p1, const ShadedVertex& p2,
                                        int color) {
    paintTriangle(canvas_, {p0, p1, p2}, canvas_.paint(color));
}

void DrawBMPImpl::commitSuperPixels() { canvas_.commitSuperPixels(); }

void DrawBMPImpl::text(GlyphContainer& glyphs, int first, int end, int x, int y, int color) {
    // The default is looked up at each call, so a change to it also reaches rasters that already
    // exist.
    const int mode = textAntiAlias_ == kAutoAntiAlias ? DrawArea::getDefaultTextAA() : textAntiAlias_;
    paintGlyphs(canvas_, glyphs, first, end, {x, y}, color, textAntiAliasGamma(mode));
}

void DrawBMPImpl::mergeBitMap(std::span<const int> pixels, int width, int x, int y) {
    // The integers are read in place as pixels, without a copy or a conversion.
    canvas_.merge({reinterpret_cast<const Pixel*>(pixels.data()), pixels.size()}, width, x, y);
}

void DrawBMPImpl::fill(int x, int y, int color) { floodFill(canvas_, {x, y}, canvas_.paint(color)); }

void DrawBMPImpl::fill2(int x, int y, int color, int border) {
    // The border goes as plain colour bits, not as a paint, so a dynamic colour is not resolved
    // here.
    fillToBorder(canvas_, {x, y}, canvas_.paint(color), colorBits(border));
}

}  // namespace plotwerk

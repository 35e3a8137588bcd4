// Dynamic colours. A PDF shading cannot repeat, so a periodic one keeps its end colours like any other.
#include <algorithm>
#include <cmath>

#include "draw/meta_draw.h"
#include "vector/held_paint.h"
#include "vector/page_reach.h"
#include "vector/pdf/draw_pdf_impl.h"
#include "vector/pdf/pdf_brushes.h"
#include "vector/shading.h"

namespace plotwerk {

// The factor turns into an overlay colour once, here. If that overlay is transparent, the brush
// paints the plain colour and can still count as solid.
void DrawPDFImpl::adjustBrightness(int id, int color, double factor) {
    registerBrush(id, std::make_unique<PDFOverlayBrush>(color, brightnessOverlay(factor)));
}

void DrawPDFImpl::overlaidColor(int id, int color, int overlay) {
    registerBrush(id, std::make_unique<PDFOverlayBrush>(color, overlay));
}

void DrawPDFImpl::dashLineColor(int id, int color, int dashPattern) {
    noteDashCode(id, dashPattern);
    // The brush sets its dash only while the painter has none, so a dash set by an enclosing
    // colour wins over this one.
    registerBrush(id, std::make_unique<PDFDashLineBrush>(color, dashPattern));
}

void DrawPDFImpl::brushedTextureColor(int id, int color, int /*strength*/) {
    // The strength has no effect: with a transparent overlay the brush paints just the colour
    // beneath.
    registerBrush(id, std::make_unique<PDFOverlayBrush>(color, kTransparent));
}

void DrawPDFImpl::transformedColor(int id, int color, const AffineMap& map) {
    // A map for which paintToDrawing gives nothing leaves the brush with the identity, so the
    // colour is painted unmoved.
    registerBrush(id, std::make_unique<PDFTransformedBrush>(color, map));
}

void DrawPDFImpl::zoneColor(int id, bool byY, int coordinate, int colorBeyond, int colorUpTo) {
    // On a drawing 100 wide, a split by x at 30 paints colorUpTo from 0 to 30 and colorBeyond from
    // 30 to 100. At 130 the zone beyond has width 0.
    registerBrush(id, std::make_unique<PDFXYZoneBrush>(byY, coordinate, colorBeyond, colorUpTo));
}

void DrawPDFImpl::linearGradientColor(int id, double x1, double y1, double x2, double y2, std::span<const int> table,
                                      bool /*periodic*/) {
    // The stops are copied because the brush outlives the span: it cuts the part that a page shows
    // from them at paint time.
    GradientTable stops{{table.begin(), table.end()}, TableHolds::Colors};
    registerBrush(id, std::make_unique<PDFGradientBrush>(ShadingGeometry::linear(toPage(x1, y1), toPage(x2, y2)),
                                                         makeGradientFunctions(document(), table), std::move(stops)));
}

void DrawPDFImpl::linearLightingColor(int id, std::span<const int> table, int color, double x1, double y1, double x2,
                                      double y2, bool /*periodic*/) {
    // The kind of table decides how a part is cut later: brightnesses go through
    // makeLightingFunctions again, not makeGradientFunctions.
    GradientTable brightnesses{{table.begin(), table.end()}, TableHolds::Brightnesses};
    registerBrush(id, std::make_unique<PDFGradientBrush>(ShadingGeometry::linear({x1, y1}, {x2, y2}),
                                                         makeLightingFunctions(document(), table),
                                                         std::move(brightnesses), color));
}

void DrawPDFImpl::radialGradientColor(int id, int cx, int cy, int rx, int ry, std::span<const int> table,
                                      bool /*periodic*/) {
    GradientTable stops{{table.begin(), table.end()}, TableHolds::Colors};
    // The numbers are settled for the page only at the first paint. An ellipse becomes a stretched
    // circle: rx 50 and ry 25 give radius 50 and a y scale of 0.5. With ry 0 the scale is 0 and
    // nothing is painted.
    registerBrush(id, std::make_unique<PDFGradientBrush>(ShadingGeometry::radial(cx, cy, rx, ry),
                                                         makeGradientFunctions(document(), table), std::move(stops)));
}

void DrawPDFImpl::radialLightingColor(int id, std::span<const int> table, int color, int cx, int cy, int rx, int ry) {
    GradientTable brightnesses{{table.begin(), table.end()}, TableHolds::Brightnesses};
    // With ry 0 the shading drops out and the base colour is painted alone.
    registerBrush(id, std::make_unique<PDFGradientBrush>(ShadingGeometry::radial(cx, cy, rx, ry),
                                                         makeLightingFunctions(document(), table),
                                                         std::move(brightnesses), color));
}

void DrawPDFImpl::angleGradientColor(int id, double cx, double cy, double startAngle, double endAngle, double r1,
                                     double r2, std::span<const int> table) {
    const AngleGradientImage image = renderAngleGradient(cx, cy, startAngle, endAngle, r1, r2, table);
    // The surface belongs to the image, which must live until this call returns.
    patternFromSurface(id, image.surface.get(), image.topLeft);
}

void DrawPDFImpl::patternColor(int id, std::span<const int> pixels, int width, int height, int originX, int originY) {
    // Without an image the id still gets a brush, which paints nothing.
    const std::optional<int> image = height > 0 ? document().addImage(pixels, width) : std::nullopt;
    const Size tile{width, height};
    registerBrush(id, std::make_unique<PDFPatternBrush>(image, pixels, tile,
                                                        heldPatternOrigin({originX, originY}, tile, size())));
}

void DrawPDFImpl::patternColor2(int id, const char* fileName, int originX, int originY) {
    // The temporary owner lasts to the end of the statement, so the surface stays valid throughout
    // the call.
    patternFromSurface(id, Owned<DrawArea>(source_.loadDrawArea(fileName)).get(), {originX, originY});
}

void DrawPDFImpl::patternFromSurface(int id, DrawArea* surface, Point origin) {
    // A height of 0 keeps patternColor from adding an image.
    if (!surface) return patternColor(id, {}, 0, 0, origin.x, origin.y);
    const IntArray pixels = surface->getPixels();
    patternColor(id, pixels, surface->getWidth(), surface->getHeight(), origin.x, origin.y);
}

}  // namespace plotwerk

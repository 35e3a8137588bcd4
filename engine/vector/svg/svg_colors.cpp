// Dynamic colours. One whose gradient or pattern cannot be written still gets its brush, which then paints nothing.
#include <algorithm>
#include <memory>

#include "base/file.h"
#include "base/stream.h"
#include "draw/draw_area.h"
#include "draw/draw_bmp.h"
#include "draw/meta_draw.h"
#include "vector/held_paint.h"
#include "vector/shading.h"
#include "vector/svg/draw_svg_impl.h"
#include "vector/svg/svg_elements.h"
#include "vector/svg/svg_gradients.h"

namespace plotwerk {
namespace {

// 2^16 pixels, far more than a page shows of one tile: a wider or taller tile is taken for a mistake and gives no
// pattern, rather than a picture encoded at that size.
constexpr int kMaxPatternSide = 65536;

using StopMaker = std::vector<SVGStop> (*)(std::span<const int>);

/// Writes a gradient that takes everything but its stops from `server`, and the stops recoloured by `recolor`.
template <class Recolor>
std::function<void(std::string& defs, SVGId id)> restopped(const PaintServer& server, std::span<const SVGStop> stops,
                                                           Recolor recolor) {
    // The stops are copied and recoloured at once, and the closure takes them along with the id
    // and the element name by value. It may therefore run long after `server` has been moved into
    // its brush and the caller's stops are gone.
    std::vector<SVGStop> twinStops(stops.begin(), stops.end());
    for (SVGStop& stop : twinStops) recolor(stop);
    return [original = server.id, element = server.elementName(), twinStops = std::move(twinStops)](
               std::string& defs, SVGId id) { writeRestoppedGradient(defs, element, id, original, twinStops); };
}

/// Of a gradient that was written with these stops.
void noteTransparency(PaintServer& server, std::span<const int> table, StopMaker toStops,
                      std::span<const SVGStop> stops) {
    if (toStops != gradientStops) return;
    server.isOpaque = isOpaqueGradient(table);
    server.transparency = sharedTransparency(table);
    server.variesInTransparency = hasVaryingTransparency(table);
    if (!server.isOpaque) server.writeWhite = restopped(server, stops, [](SVGStop& stop) { stop.rgb = kWhite; });
    if (server.transparency.value_or(0) == 0 && !server.variesInTransparency) return;
    server.writeOpaque = restopped(server, stops, [](SVGStop& stop) { stop.opacity = 1; });
}

/// How a gradient that the drawing calls periodic spreads beyond its ends.
Spread spreadOf(bool periodic) { return periodic ? Spread::Repeat : Spread::Pad; }

// The element is written into `defs` straight away, and the returned server is what the brush
// keeps of it. An empty table writes nothing: the server then has an id but no stops, and is not
// marked opaque.
PaintServer defineLinear(std::string& defs, PointF start, PointF end, std::span<const int> table, StopMaker toStops,
                         Spread spread) {
    PaintServer server{.kind = PaintServer::Kind::LinearGradient,
                       .moves = PaintMoves::gradient(start, end, spread),
                       .variesOnlyInX = start.y == end.y};
    if (!table.empty()) {
        const std::vector<SVGStop> stops = toStops(table);
        writeLinearGradient(defs, server.id, start, end, stops, spread);
        noteTransparency(server, table, toStops, stops);
        server.stops = stops;
    }
    return server;
}

// Unlike a linear gradient, an unwritten radial one also has no `moves`, as these are worked out
// from the ellipse only once it is known to be usable.
PaintServer defineRadial(std::string& defs, const GradientEllipse& ellipse, std::span<const int> table,
                         StopMaker toStops, Spread spread) {
    PaintServer server{PaintServer::Kind::RadialGradient};
    // Radii below 1 are refused together with an empty table. This also keeps the division by `rx`
    // below from meeting zero.
    if (ellipse.rx >= 1 && ellipse.ry >= 1 && !table.empty()) {
        const std::vector<SVGStop> stops = toStops(table);
        writeRadialGradient(defs, server.id, ellipse, stops, spread);
        server.ownTransform = ellipse.scaling();
        // The gradient is a circle of radius `rx` that its own transform squeezes into the
        // ellipse. With rx 100, ry 50 and cy 40, yScale is 0.5 and the map halves y.
        const double yScale = static_cast<double>(ellipse.ry) / ellipse.rx;
        if (!server.ownTransform.empty()) server.ownMap = {1, 0, 0, 0, yScale, 0};
        // The ring is described before that transform, so its centre is divided by the scale: a cy
        // of 40 at scale 0.5 becomes 80, which the transform brings back to 40.
        server.moves = PaintMoves::ring({double(ellipse.cx), ellipse.cy / yScale}, ellipse.rx, spread);
        noteTransparency(server, table, toStops, stops);
        server.stops = stops;
    }
    return server;
}

/// The cell of a pattern and how its image fills it. An empty page leaves the cell the image's size.
struct CellFilling {
    Size page;
    CellFill fill;

    Size cellOf(Size image) const { return patternCellOf(image, page); }
};

/// Whether every pixel of a tile is known to be opaque.
enum class TilePixels { MayShowThrough, AllOpaque };

// Only a look at the pixels themselves yields `AllOpaque`. Callers that have just an encoded file
// leave the cautious default of `definePattern`.
TilePixels tilePixelsOf(std::span<const int> pixels) {
    return areOpaque(pixels) ? TilePixels::AllOpaque : TilePixels::MayShowThrough;
}

/// The tile has the size and type that the header of the image `file` states, and its pixels are as `pixels` tells.
PaintServer definePattern(std::string& defs, Point origin, MemBlock file,
                          TilePixels pixels = TilePixels::MayShowThrough, CellFilling filling = {}) {
    PaintServer server{PaintServer::Kind::Pattern};
    // An image without a readable size, such as the empty block that callers pass on failure,
    // leaves the server unwritten, with no moves and not opaque.
    const auto [width, height] = DrawArea::getImageSize(file);
    if (width != 0 && height != 0) {
        const char* mediaType = DrawArea::getMediaType(DrawArea::getImageType(file));
        const Size cell = filling.cellOf({width, height});
        writePattern(defs, server.id, origin, {{width, height}, mediaType, {file.begin(), file.end()}}, cell,
                     filling.fill);
        server.moves = PaintMoves::cells({double(origin.x), double(origin.y)}, cell);
        // Set inside the branch, so that a pattern that was not written never counts as opaque,
        // whatever the caller says of its pixels.
        server.isOpaque = pixels == TilePixels::AllOpaque;
    }
    return server;
}

/// Writes a pattern of the tile's pixels recoloured by `recolor`.
std::function<void(std::string& defs, SVGId id)> retiled(std::shared_ptr<const std::vector<int>> tile, Size size,
                                                         Point origin, CellFilling filling,
                                                         std::vector<int> (*recolor)(std::span<const int>)) {
    return [tile = std::move(tile), size, origin, filling, recolor](std::string& defs, SVGId id) {
        const std::vector<int> pixels = recolor(*tile);
        nqv::ostrstream png;
        if (!DrawArea::encodePNG(png, pixels.data(), size.width, size.height)) return;
        const MemBlock bytes = png.block();
        writePattern(defs, id, origin, {size, "image/png", {bytes.begin(), bytes.end()}}, filling.cellOf(size),
                     filling.fill);
    };
}

/// Of a pattern that was written with this tile.
void noteTransparency(PaintServer& server, std::span<const int> tile, Size size, Point origin,
                      CellFilling filling = {}) {
    // All the pixels are at hand, so having no shared transparency can only mean that it varies,
    // whereas for a gradient the two are asked separately.
    server.transparency = sharedPixelTransparency(tile);
    server.variesInTransparency = !server.transparency;
    if (server.transparency == 0) return;
    const auto pixels = std::make_shared<const std::vector<int>>(tile.begin(), tile.end());
    server.writeOpaque = retiled(pixels, size, origin, filling, withoutTransparency);
    server.writeWhite = retiled(pixels, size, origin, filling, inWhite);
}

/// A pattern of a tile of pixels, none for an empty tile.
PaintServer definePixelPattern(std::string& defs, Point origin, std::span<const int> tile, Size size, Size page) {
    if (tile.empty()) return definePattern(defs, origin, MemBlock());
    // The fill is taken from the tile as given, before `patternPixels` turns it into the image
    // that is written, whose size may differ.
    const CellFilling filling{page, cellFillOf(tile)};
    const auto [pixels, image] = patternPixels(tile, size, page);
    nqv::ostrstream png;
    if (!DrawArea::encodePNG(png, pixels.data(), image.width, image.height)) png.clear();
    // Opacity is judged on the pixels that the image really holds, not on those of the original
    // tile.
    PaintServer server = definePattern(defs, origin, png.block(), tilePixelsOf(pixels), filling);
    if (!png.block().empty()) noteTransparency(server, pixels, image, origin, filling);
    return server;
}

// Reads in chunks of 8192 bytes until nothing more comes, at the end of the file or on a read
// error, and returns what it has by then. A null file, or a stream that fails while taking a
// chunk, gives an empty result instead of a partial one.
nqv::ostrstream readWhole(const File& file) {
    nqv::ostrstream bytes;
    char chunk[8192];
    while (file && !bytes.failed()) {
        const size_t length = std::fread(chunk, 1, sizeof chunk, file.get());
        if (length == 0) return bytes;
        bytes.write(chunk, length);
    }
    return {};
}

}  // namespace

// The flag makes `outSVG` write a "defs" element even when no definition has been written yet,
// which zone colours need, as their clip paths are first written there.
void DrawSVGImpl::addBrush(int id, std::unique_ptr<SVGBrush> brush) {
    defs_.hasBrushes = true;
    registerBrush(id, std::move(brush));
}

// The factor is turned into a colour laid over `color`, so a dynamic base needs no recolouring of
// its own.
void DrawSVGImpl::adjustBrightness(int id, int color, double factor) {
    addBrush(id, makeSVGOverlayBrush(color, brightnessOverlay(factor)));
}

void DrawSVGImpl::overlaidColor(int id, int color, int overlay) { addBrush(id, makeSVGOverlayBrush(color, overlay)); }

void DrawSVGImpl::dashLineColor(int id, int color, int dashPattern) {
    noteDashCode(id, dashPattern);
    addBrush(id, makeSVGDashBrush(color, dashPattern));
}

// The strength is ignored and no texture is drawn: a transparent overlay leaves `color` as it is.
void DrawSVGImpl::brushedTextureColor(int id, int color, int /*strength*/) {
    addBrush(id, makeSVGOverlayBrush(color, kTransparent));
}

void DrawSVGImpl::transformedColor(int id, int color, const AffineMap& map) {
    addBrush(id, makeSVGTransformedBrush(color, map));
}

void DrawSVGImpl::zoneColor(int id, bool byY, int coordinate, int colorBeyond, int colorUpTo) {
    // The split is stored first and the brush is made from the stored one, because a `ZoneSplit`
    // draws its id when it is constructed. A second split of the same values would have another
    // id, and the brush would refer to clip paths that `outSVG` never writes.
    defs_.zones.push_back({byY, coordinate});
    addBrush(id, makeSVGZoneBrush(defs_.zones.back(), colorBeyond, colorUpTo));
}

void DrawSVGImpl::linearGradientColor(int id, double x1, double y1, double x2, double y2, std::span<const int> table,
                                      bool periodic) {
    addBrush(id, makeSVGServerBrush(defineLinear(defs_.elements, toPage(x1, y1), toPage(x2, y2), table, gradientStops,
                                                 spreadOf(periodic))));
}

// `color` becomes the base under the gradient, whose stops come from `lightingStops`.
void DrawSVGImpl::linearLightingColor(int id, std::span<const int> table, int color, double x1, double y1, double x2,
                                      double y2, bool periodic) {
    addBrush(id,
             makeSVGServerBrush(
                 defineLinear(defs_.elements, {x1, y1}, {x2, y2}, table, lightingStops, spreadOf(periodic)), color));
}

void DrawSVGImpl::radialGradientColor(int id, int cx, int cy, int rx, int ry, std::span<const int> table,
                                      bool periodic) {
    addBrush(id, makeSVGServerBrush(
                     defineRadial(defs_.elements, {cx, cy, rx, ry}, table, gradientStops, spreadOf(periodic))));
}

// Lighting takes no periodic flag here: beyond its ends, the gradient goes on with the last stop's
// colour.
void DrawSVGImpl::radialLightingColor(int id, std::span<const int> table, int color, int cx, int cy, int rx, int ry) {
    addBrush(id, makeSVGServerBrush(defineRadial(defs_.elements, {cx, cy, rx, ry}, table, lightingStops, Spread::Pad),
                                    color));
}

// SVG's gradients are linear or radial, so this one is rendered to pixels and written as a pattern
// image anchored at the top left corner of the rendered area.
void DrawSVGImpl::angleGradientColor(int id, double cx, double cy, double startAngle, double endAngle, double r1,
                                     double r2, std::span<const int> table) {
    const auto [surface, topLeft] = renderAngleGradient(cx, cy, startAngle, endAngle, r1, r2, table);
    // Without a surface the colour is still registered, with an unwritten pattern, so that its id
    // has a brush.
    if (!surface) return addBrush(id, makeSVGServerBrush(definePattern(defs_.elements, topLeft, MemBlock())));
    const IntArray pixels = surface->getPixels();
    const MemBlock png = surface->outPNG();
    PaintServer server = definePattern(defs_.elements, topLeft, png, tilePixelsOf(pixels));
    if (!png.empty()) noteTransparency(server, pixels, {surface->getWidth(), surface->getHeight()}, topLeft);
    addBrush(id, makeSVGServerBrush(std::move(server)));
}

Size DrawSVGImpl::patternPage() const {
    // A chart defines its pattern colours before it gives its page its size.
    return largerOf(size(), source_.ownerSize());
}

void DrawSVGImpl::patternColor(int id, std::span<const int> pixels, int width, int height, int originX, int originY) {
    // The product is taken in 64 bits, since the largest sides allowed, 65536 by 65536, give 2^32,
    // which does not fit in an int. Fewer pixels than the size asks for make the tile unusable.
    const bool isUsable = width > 0 && width <= kMaxPatternSide && height > 0 && height <= kMaxPatternSide &&
                          int64_t{width} * height <= countOf(pixels);
    // An unusable tile becomes an empty one, which paints nothing. Of a usable one, pixels beyond
    // width times height are ignored.
    const std::span<const int> tile = pixels.first(isUsable ? size_t(width) * height : 0);
    const Point origin = heldPatternOrigin({originX, originY}, {width, height}, patternPage());
    addBrush(id, makeSVGServerBrush(definePixelPattern(defs_.elements, origin, tile, {width, height}, patternPage())));
}

// A file whose image fills its cell exactly is embedded in its own format. One that has to be
// repeated goes through `patternColor` as decoded pixels, which registers the brush itself.
void DrawSVGImpl::patternColor2(int id, const char* fileName, int originX, int originY) {
    const nqv::ostrstream image = readWhole(File(source_.openFile(fileName, "rb")));
    // A file that cannot be read has no size, so it skips the decoding and ends as an unwritten
    // pattern below.
    const auto [width, height] = DrawArea::getImageSize(image.block());
    if (width > 0 && height > 0 &&
        patternCellOf(patternImageOf({width, height}), patternPage()) != Size{width, height}) {
        // A tile that its cell repeats is repeated as the pixels that the raster decodes of it.
        if (const Owned<DrawArea> decoded(source_.loadDrawArea(fileName)); decoded) {
            DrawBMP& raster = *decoded->getBMP();
            const IntArray pixels = raster.getPixels();
            return patternColor(id, {pixels.begin(), pixels.end()}, raster.getWidth(), raster.getHeight(), originX,
                                originY);
        }
    }
    const Point origin = heldPatternOrigin({originX, originY}, {width, height}, patternPage());
    addBrush(id, makeSVGServerBrush(definePattern(defs_.elements, origin, image.block(), TilePixels::MayShowThrough,
                                                  {.page = patternPage()})));
}

}  // namespace plotwerk

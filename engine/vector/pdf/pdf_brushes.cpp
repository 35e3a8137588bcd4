#include "vector/pdf/pdf_brushes.h"

#include <array>
#include <variant>

#include "vector/held_paint.h"
#include "vector/page_reach.h"
#include "vector/paint_geometry.h"
#include "vector/pdf/pdf_paths.h"
#include "vector/shading.h"

namespace plotwerk {
namespace {

/// `m`, followed by `transform` if there is one.
AffineMap followedBy(const AffineMap& m, const std::optional<AffineMap>& transform) {
    return transform ? composed(*transform, m) : m;
}

/// The entry "/Matrix[a b c d e f]", without a blank inside the brackets.
PDFText& writeMatrix(PDFText& dictionary, const AffineMap& m) {
    PDFText entries;
    entries.numbers({m.a, m.d, m.b, m.e, m.c, m.f});
    const std::string_view numbers = entries;
    return dictionary.raw("/Matrix[").raw(numbers.substr(0, numbers.size() - 1)).token("]");
}

/// The entries of a tiling pattern of cells of `size` that `matrix` places, apart from the kind of tiling. Each cell
/// reaches `overlap` into the next.
PDFText& writeCell(PDFText& dictionary, Size size, const AffineMap& matrix, double overlap = 0) {
    const auto [width, height] = size;
    dictionary.token("/BBox[0 0");
    if (overlap == 0) {
        dictionary.integer(width).integer(height);
    } else {
        dictionary.number(width + overlap).number(height + overlap);
    }
    dictionary.token("]").token("/XStep").integer(width).token("/YStep").integer(height);
    return writeMatrix(dictionary, matrix);
}

/// The corners of a page of `size`, whose y axis points up from its bottom edge.
struct PageBox {
    PointF low, high;
};

PageBox pageBoxOf(Size size) { return {{0, -static_cast<double>(size.height)}, {static_cast<double>(size.width), 0}}; }

/// The numbers of a radial shading round `centre` in its own space, whose circles `yScale` stretches into ellipses, for
/// the page of `page` where that is known.
WrittenNumbers radialNumbers(PointF centre, int radius, double yScale, std::optional<Size> page) {
    if (!page) return sharedRingNumbers(ringNumbersReach(centre, radius), kPDFHeldCoordinates);
    const auto [low, high] = pageBoxOf(*page);
    const double toRingY = yScale == 0 ? 1 : 1 / yScale;
    const RingOverPage ring{centre, double(radius), {low.x, low.y * toRingY}, {high.x, high.y * toRingY}};
    return ringNumbersOverPage(ring, kPDFHeldCoordinates);
}

/// A point with its y axis turned the other way.
PointF turnedDown(PointF point) { return {point.x, -point.y}; }

/// `transform`, with a tile moved within what readers hold on a page of `page`. A tile is written once for every
/// placement, so only its map moves.
std::optional<AffineMap> heldTransform(const std::optional<AffineMap>& transform,
                                       const std::optional<PaintMoves>& moves, Size page) {
    if (!transform) return transform;
    const auto [low, high] = pageBoxOf(page);
    const std::array maps = {*transform};
    const auto toPage = [&transform] { return PaintToPage{*transform, *transform}; };
    const PlacedPaint paint{.moves = moves, .maps = maps, .toPage = toPage};
    // A tile has no stops, and no part of it stands for it.
    return std::visit(PlanVisitor{[&](const PaintAsItIs& /*plan*/) { return transform; },
                                  [](const MovedPaint& plan) { return std::optional(plan.map); },
                                  [&](const GradientOnPage& /*plan*/) { return transform; }},
                      planSharedPaint(paint, low, high, kPDFHeldCoordinates));
}

/// The resource that `add` makes: a new one for a transformed shape, else the one kept in `shared`.
template <class Add>
int patternFor(const std::optional<AffineMap>& transform, std::optional<int>& shared, const Add& add) {
    if (transform) return add();
    if (!shared) shared = add();
    return *shared;
}

}  // namespace

// Colours that build on others

void PDFDashLineBrush::apply(PDFPainter& painter, const PDFShape& shape) {
    if (painter.dash() == 0) painter.setDash(dashCode_);
    painter.paintWithColor(shape, color_);
}

void PDFOverlayBrush::apply(PDFPainter& painter, const PDFShape& shape) {
    if (isTransparent(overlay_)) return painter.paintWithColor(shape, color_);
    painter.paintLit(shape, color_, [&](PDFPainter& layer) { layer.paintWithColor(shape, overlay_); });
}

bool PDFOverlayBrush::isSolid(const VectorWriter& writer) const {
    return isTransparent(overlay_) && writer.isSolid(color_);
}

std::optional<ColorOverlay> PDFOverlayBrush::overlay() const {
    if (isTransparent(overlay_) || !isPlainColor(overlay_)) return std::nullopt;
    return ColorOverlay{color_, overlay_};
}

PDFTransformedBrush::PDFTransformedBrush(int color, const AffineMap& colorMap) : color_(color) {
    // The signs turn the y axis upwards on both sides of the map.
    if (const auto m = paintToDrawing(colorMap)) matrix_ = {m->a, -m->b, m->c, -m->d, m->e, -m->f};
}

void PDFTransformedBrush::apply(PDFPainter& painter, const PDFShape& shape) {
    PDFShape mapped = shape;
    mapped.transform = followedBy(matrix_, shape.transform);
    painter.paintWithColor(mapped, color_);
}

namespace {

/// A zone of a split colour, in the page's coordinates of PDF, whose y runs up.
struct Zone {
    PointF bottomLeft;
    double width, height;
};

/// The zone, cut to the reach of a page of `size` where it runs past what readers hold.
Zone zoneToReach(Zone zone, Size size) {
    PointF topLeft = {zone.bottomLeft.x, zone.bottomLeft.y - zone.height};
    PointF bottomRight = {zone.bottomLeft.x + zone.width, zone.bottomLeft.y};
    if (!cutBoxToReach(PageReach(size, kPDFHeldCoordinates), topLeft, bottomRight)) return zone;
    return {{topLeft.x, bottomRight.y}, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

/// Paints `shape` in `color` within the zone, with the dashes the painter had before either zone.
void paintInZone(PDFPainter& painter, const PDFShape& shape, int outerDash, int color, Zone zone) {
    // A split far past the page gives a zone that runs as far, of which only the reach of the page can show.
    zone = zoneToReach(zone, painter.drawingSize());
    PDFText clipped;
    writeClipRect(clipped, zone.bottomLeft, zone.width, zone.height);
    painter.setDash(outerDash);  // One zone's dashes are not the other's.
    PDFShape zoned = shape;
    zoned.path = clipped.raw(shape.path);
    painter.paintWithColor(zoned, color);
}

}  // namespace

void PDFXYZoneBrush::apply(PDFPainter& painter, const PDFShape& shape) {
    const int outerDash = painter.dash();
    const double width = painter.drawingSize().width;
    const double height = painter.drawingSize().height;
    const double at = position_;
    if (byY_) {
        paintInZone(painter, shape, outerDash, colorBeyond_, {{0, height}, width, std::max(height - at, 0.0)});
        paintInZone(painter, shape, outerDash, colorUpTo_, {{0, at}, width, at});
    } else {
        paintInZone(painter, shape, outerDash, colorBeyond_, {{at, height}, std::max(width - at, 0.0), height});
        paintInZone(painter, shape, outerDash, colorUpTo_, {{0, height}, at, height});
    }
}

// Gradients

ShadingGeometry ShadingGeometry::linear(PointF start, PointF end) {
    // A PDF shading keeps its end colours, repeating or not.
    const double reach = endsReach(start, end);
    return {PDFText("/ShadingType 2 /Coords[").point(start).point(end).token("]"),
            std::nullopt,
            PaintMoves::gradient({start.x, -start.y}, {end.x, -end.y}, Spread::Pad),
            {reach}};
}

ShadingGeometry ShadingGeometry::radial(int cx, int cy, int rx, int ry) {
    return radialOver({cx, cy, rx, ry}, std::nullopt);
}

ShadingGeometry ShadingGeometry::radialOver(const Ellipse& ellipse, std::optional<Size> page) {
    const auto [cx, cy, rx, ry] = ellipse;
    constexpr double kMinRadius = 0.0001;  // Below any whole radius: only keeps a ring of no width from dividing by 0.
    const double yScale = ry / std::max<double>(rx, kMinRadius);
    const double unscaledY = yScale == 0 ? 0 : -(cy / yScale);
    const int radius = std::max(rx, 0);
    PDFText entries("/ShadingType 3 /Coords[");
    const WrittenNumbers numbers = radialNumbers({double(cx), unscaledY}, radius, yScale, page);
    const double scale = numbers.scale;
    const PointF centre = (PointF{double(cx), unscaledY} - numbers.origin) * (1 / scale);
    if (scale == 1 && numbers.origin == PointF{0, 0}) {
        entries.integer(cx).number(unscaledY).integer(0).integer(cx).number(unscaledY).integer(radius);
    } else {
        entries.number(centre.x).number(centre.y).integer(0).number(centre.x).number(centre.y).number(radius / scale);
    }
    entries.token("]");
    // A PDF shading keeps its last colour beyond the rim, repeating or not.
    return {entries, yScale, PaintMoves::ring(centre, radius / scale, Spread::Pad), numbers, ellipse};
}

void PDFGradientBrush::apply(PDFPainter& painter, const PDFShape& shape) {
    if (!baseColor_) return paintShading(painter, shape);
    if (!paintsShading()) return painter.paintWithColor(shape, *baseColor_);
    painter.paintLit(shape, *baseColor_, [&](PDFPainter& layer) { paintShading(layer, shape); });
}

std::optional<int> PDFGradientBrush::constantTransparency(const VectorWriter& writer) const {
    if (baseColor_) return writer.constantTransparency(*baseColor_);
    if (!paintsShading() || functions_.opacity) return std::nullopt;
    return functions_.transparency;
}

bool PDFGradientBrush::variesInTransparency(const VectorWriter& writer) const {
    if (baseColor_) return writer.variesInTransparency(*baseColor_);
    return paintsShading() && functions_.opacity.has_value();
}

void PDFGradientBrush::paintShading(PDFPainter& painter, const PDFShape& shape) {
    if (!paintsShading()) return;
    // A ring's numbers are decided for the page at its first paint, which writes its shadings.
    if (geometry_.ellipse && !colors_)
        geometry_ = ShadingGeometry::radialOver(*geometry_.ellipse, painter.drawingSize());
    const std::optional<AffineMap> matrix = shadingMatrix(shape.transform);
    const SharedPaintPlan plan = planFor(shape, matrix, painter.drawingSize());
    // The shadings of rings are written at their first paint, whatever shows on the page in their place.
    if (geometry_.yScale && !colors_) addShadings(painter.document());
    std::visit(PlanVisitor{[&](const PaintAsItIs& /*plan*/) { writeShading(painter, shape, matrix); },
                           [&](const MovedPaint& moved) { writeShading(painter, shape, moved.map); },
                           [&](const GradientOnPage& part) { writePart(painter, shape, part); }},
               plan);
}

SharedPaintPlan PDFGradientBrush::planFor(const PDFShape& shape, const std::optional<AffineMap>& matrix,
                                          Size page) const {
    const AffineMap whole = matrix.value_or(AffineMap{1, 0, 0, 0, 1, 0});
    // Only a transform places the shading; a ring's own map is the same for every shape.
    const std::span<const AffineMap> maps =
        shape.transform ? std::span<const AffineMap>(&whole, 1) : std::span<const AffineMap>();
    const auto toPage = [&whole] { return PaintToPage{whole, whole}; };
    const PlacedPaint paint{.moves = geometry_.moves,
                            .maps = maps,
                            .toPage = toPage,
                            .hasStops = table_ && hasPartsToCut(table_->stops),
                            .numbers = geometry_.numbers};
    const auto [pageLow, pageHigh] = pageBoxOf(page);
    return planSharedPaint(paint, pageLow, pageHigh, kPDFHeldCoordinates);
}

std::optional<AffineMap> PDFGradientBrush::shadingMatrix(const std::optional<AffineMap>& transform) const {
    if (!geometry_.yScale) return transform;
    const double scale = geometry_.numbers.scale;
    const double yScale = *geometry_.yScale;
    const PointF origin = geometry_.numbers.origin;
    return followedBy({scale, 0, origin.x, 0, scale * yScale, origin.y * yScale}, transform);
}

void PDFGradientBrush::writeShading(PDFPainter& painter, const PDFShape& shape,
                                    const std::optional<AffineMap>& matrix) {
    PDFDocument& document = painter.document();
    if (!colors_) addShadings(document);
    const bool showsTransparency = !painter.paintsOpaquely();  // Else the group of a lit colour carries it.
    std::optional<int> state;
    if (mask_ && showsTransparency) {
        const int opacity = patternOf(*mask_, document, shape.transform, matrix);
        state = document.makeSoftMask(painter.drawingSize(), shape.path, shape.isText, opacity);
    } else if (functions_.transparency != 0 && showsTransparency) {
        state = document.alphaState(functions_.transparency, {.fill = true, .stroke = true});
    }
    painter.paintWithPattern(shape, patternOf(*colors_, document, shape.transform, matrix), state);
}

void PDFGradientBrush::writePart(PDFPainter& painter, const PDFShape& shape, const GradientOnPage& plan) {
    if (!plan.map) {
        if (!partOnPage_) partOnPage_ = partBrush(painter.document(), plan.part);
        return partOnPage_->paintShading(painter, shape);
    }
    // The part is a gradient of its own, which its map places on the page as any other.
    PDFShape moved = shape;
    moved.transform = plan.map;
    partBrush(painter.document(), plan.part)->paintShading(painter, moved);
}

std::unique_ptr<PDFGradientBrush> PDFGradientBrush::partBrush(PDFDocument& document, const GradientPart& part) const {
    const std::vector<int>& stops = table_->stops;
    // A lighting part takes the overlay of the whole table there; a part of colours has a table of its own.
    ShadingFunctions functions = table_->holds == TableHolds::Brightnesses
                                     ? makeLightingFunctions(document, stops, part.from, part.to)
                                     : makeGradientFunctions(document, stops, part.from, part.to);
    return std::make_unique<PDFGradientBrush>(ShadingGeometry::linear(turnedDown(part.start), turnedDown(part.end)),
                                              std::move(functions), std::nullopt);
}

void PDFGradientBrush::addShadings(PDFDocument& document) {
    const auto addShading = [&](std::span<const int> channels) {
        PDFText dictionary = geometry_.entries;
        dictionary.token("/Extend[true true]");
        if (channels.size() == 1) {
            dictionary.token("/ColorSpace/DeviceGray /Function").reference(channels.front());
        } else {
            dictionary.token("/ColorSpace/DeviceRGB /Function[");
            for (const int function : channels) dictionary.reference(function);
            dictionary.token("]");
        }
        return Shading{document.addObject(dictionary)};
    };
    colors_ = addShading(functions_.channels);
    if (functions_.opacity) mask_ = addShading({&*functions_.opacity, 1});
}

int PDFGradientBrush::patternOf(Shading& shading, PDFDocument& document, const std::optional<AffineMap>& transform,
                                const std::optional<AffineMap>& matrix) const {
    return patternFor(transform, shading.pattern, [&] {
        PDFText dictionary("/PatternType 2 /Shading");
        dictionary.reference(shading.object);
        if (matrix) writeMatrix(dictionary, *matrix);
        return document.addPattern(dictionary);
    });
}

// Tiles

PDFPatternBrush::PDFPatternBrush(std::optional<int> image, std::span<const int> pixels, Size tile, Point origin)
    : size_(tile), origin_(origin) {
    if (!image) return;
    tile_ = Tile{*image};
    transparency_ = sharedPixelTransparency(pixels);
    if (transparency_ == 0) return;
    opaquePixels_ = withoutTransparency(pixels);
}

void PDFPatternBrush::apply(PDFPainter& painter, const PDFShape& shape) {
    if (!tile_) return;
    PDFDocument& document = painter.document();
    const bool isOpaque = painter.paintsOpaquely() && !opaquePixels_.empty();
    if (isOpaque && !opaqueTile_) opaqueTile_ = Tile{*document.addImage(opaquePixels_, size_.width)};
    Tile& tile = isOpaque ? *opaqueTile_ : *tile_;

    const AffineMap toOrigin{1, 0, static_cast<double>(origin_.x), 0, 1, -static_cast<double>(origin_.y)};
    const auto add = [&] {
        const AffineMap matrix = followedBy(toOrigin, shape.transform);
        const std::optional<PaintMoves> cells = PaintMoves::cells({0, 0}, size_);
        return addPattern(document, tile.image, *heldTransform(matrix, cells, painter.drawingSize()));
    };
    painter.paintWithPattern(shape, patternFor(shape.transform, tile.pattern, add));
}

int PDFPatternBrush::addPattern(PDFDocument& document, int image, const AffineMap& matrix) const {
    const auto [width, height] = size_;
    PDFText dictionary("/PatternType 1 /PaintType 1 /TilingType 2");
    dictionary.token("/Resources <</ProcSet[/PDF /Text /ImageB /ImageC]/XObject<</X0").reference(image).token(">>>>");
    return document.addPattern(writeCell(dictionary, size_, matrix),
                               PDFText("q").integer(width).token("0 0").integer(height).token("0 0 cm /X0 Do Q"));
}

int addFormPattern(PDFDocument& document, const PatternForm& form, Size tile, Point origin) {
    const auto [width, height] = tile;
    // The cell's y axis points down, as the pixels' do, and the form, which lies below its origin, is turned over into
    // it. With a cell whose y axis points up, some viewers show every tile a device pixel too low.
    PDFText cell("q");
    // Viewers differ on whether a cell takes the opacity of the shape that the pattern fills, so the cell has its own.
    if (form.transparency > 0) {
        cell.resource("/G", document.alphaState(form.transparency, {.fill = true, .stroke = true})).token("gs");
    }
    cell.numbers(
        {static_cast<double>(width) / form.size.width, 0, 0, -static_cast<double>(height) / form.size.height, 0, 0});
    cell.token("cm").resource("/X", form.xobject).token("Do Q");
    // Constant spacing keeps the cells from gaps and overlaps on the device's pixels. Viewers still smooth the edges of
    // a cell that ends where the next begins, and a light seam shows between them; a hundredth of a pixel of overlap
    // hides it. Only an image, which they do not smooth there, they would resample in an overlapping cell.
    constexpr double kOverlap = 0.01;
    PDFText dictionary("/PatternType 1 /PaintType 1 /TilingType 1");
    const AffineMap toFirstTile{1, 0, static_cast<double>(origin.x), 0, -1, -static_cast<double>(origin.y)};
    return document.addTilingPattern(writeCell(dictionary, tile, toFirstTile, form.isImage ? 0 : kOverlap), cell);
}

}  // namespace plotwerk

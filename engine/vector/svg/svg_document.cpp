// The document's frame, the operations on the drawing as a whole, and symbols.
#include <algorithm>
#include <cmath>
#include <optional>

#include "base/color.h"
#include "base/stream.h"
#include "draw/draw_area.h"
#include "draw/draw_bmp.h"
#include "draw/meta_draw.h"
#include "vector/held_paint.h"
#include "vector/page_reach.h"
#include "vector/svg/draw_svg_impl.h"
#include "vector/svg/svg_elements.h"
#include "vector/svg/xml_text.h"

namespace plotwerk {
namespace {

// XML wants its declaration at the very start, ahead of the document type, so `outSVG` adds the
// two in this order, each unless an output option leaves it out.
constexpr std::string_view kXmlDeclaration = "<?xml version='1.0' encoding='UTF-8' standalone='no'?>\n";
constexpr std::string_view kDocumentType =
    "<!DOCTYPE svg PUBLIC '-//W3C//DTD SVG 20010904//EN' 'http://www.w3.org/TR/2001/REC-SVG-20010904/DTD/svg10.dtd'>\n";

/// Without a fill, a shape is invisible until a "use" element paints it. Corners are the raster's.
const std::string& defaultStyleGroup() {
    // Built once, on the first call, because the miter limit has to be formatted into the text.
    // Later calls return the same string.
    static const std::string group = [] {
        std::string start =
            "<g font-family='Arial' font-size='11px' fill='none' fill-rule='evenodd' "
            "stroke-linecap='square' stroke-miterlimit='";
        appendNumber(start, kMiterLimit);
        return start + "'>";
    }();
    return group;
}

/// What follows the definitions and the body: "</defs>", "</g></g>" and "</svg>", 21 bytes with room to spare.
constexpr std::size_t kMaxClosingBytes = 32;

// Returns the element itself, so that `placeSymbol` can go on adding attributes in the same chain.
SVGElementWriter& writeViewBox(SVGElementWriter& element, Size size) {
    return (element.beginValue("viewBox") << "0 0 " << size.width << " " << size.height).endValue();
}

std::string transformText(std::string_view function, std::initializer_list<double> arguments) {
    std::string text;
    appendTransform(text, function, arguments);
    return text;
}

/// Gives `element` a box of whole pixels.
void writeWholeBox(SVGElementWriter& element, int x, int y, int width, int height) {
    element.integer("x", x).integer("y", y).integer("width", width).integer("height", height);
}

/// The colour to lay the copies of a tile on, the mean of its pixels. A tile larger than the raster holds has no pixels
/// to take it from.
std::optional<int> tileUnderlayOf(MetaDraw& symbol, Size tile) {
    if (!DrawBMP::canHaveSize(tile.width, tile.height)) return std::nullopt;
    const IntArray pixels = symbol.getBMP()->getPixels();
    return cellFillOf({pixels.begin(), pixels.end()}).underlay;
}

}  // namespace

DrawSVG* DrawSVG::create(MetaDraw* source, DrawSVG* parent) {
    // The cast is unchecked, so `parent` must be null or a `DrawSVGImpl`, which is what this
    // function hands out.
    return new DrawSVGImpl(*source, static_cast<DrawSVGImpl*>(parent));
}

// The document

template <class Write>
void DrawSVGImpl::writeBody(const Write& write) {
    // Both calls may still add to the body, so they come before its pieces are walked through.
    endGroup();
    flushPolyLine();
    write(defaultStyleGroup());
    body_.forEachPiece(write);
    // An open clip has a group of its own to close. Its flag stays set and the closing tags are
    // not stored in the body, so drawing can go on within the clip and be written out again later.
    write(body_.isClipOpen ? "</g></g>" : "</g>");
}

bool DrawSVGImpl::outSVG(nqv::ostream& out) {
    endGroup();
    // Painting the pending line may add a definition.
    flushPolyLine();
    // The head is built apart from the stream, so that its length is known when the stream is
    // given its final size.
    std::string head;
    // The presence of an option is what counts: even one with an empty value leaves the line out.
    if (!source_.getOutputOption("noxmldecl")) head += kXmlDeclaration;
    if (!source_.getOutputOption("nodoctype")) head += kDocumentType;
    head += rootStartTag();
    // The flag is asked as well as the text, because a drawing may have zone colours while
    // `elements` is still empty.
    const bool hasDefinitions = defs_.hasBrushes || !defs_.elements.empty();
    if (hasDefinitions) {
        head += "<defs>";
        // What was drawn before the drawing was resized keeps its old coordinates.
        const Size extent = largerOf(largestSize(), defs_.symbolExtent);
        // These go to the head and not into `defs_.elements`, so a drawing that is resized and
        // written again gets clip paths that fit its new extent.
        for (const ZoneSplit& zone : defs_.zones) zone.writeClipPaths(head, extent);
    }
    // One block of the final size: a document of many megabytes is then copied once.
    out.ensureSize(head.size() + defs_.elements.size() + defaultStyleGroup().size() + body_.size() + kMaxClosingBytes);
    out << head;
    if (hasDefinitions) out << defs_.elements << "</defs>";
    writeBody([&out](std::string_view text) { out << text; });
    out << "</svg>";
    return true;
}

// The view box is always written, but a width or height only if its option is set. For a drawing
// 400 wide, an empty "width" option gives 400, one of "100%" gives just that, and a missing one
// gives no attribute.
std::string DrawSVGImpl::rootStartTag() const {
    std::string tag;
    SVGElementWriter root(tag, "svg");
    writeViewBox(root, size());
    for (const auto& [name, pixels] : {std::pair{"width", getWidth()}, std::pair{"height", getHeight()}}) {
        if (const char* option = source_.getOutputOption(name)) {
            root.attribute(name, *option ? escapeAttribute(option) : std::to_string(pixels));
        }
    }
    // Without "preserve", viewers would collapse runs of spaces in the drawing's text.
    root.attribute("xmlns", "http://www.w3.org/2000/svg")
        .attribute("xmlns:xlink", "http://www.w3.org/1999/xlink")
        .attribute("xml:space", "preserve")
        .open();
    return tag;
}

// The drawing as a whole

std::string& DrawSVGImpl::bodyEnd() {
    // Later elements paint over earlier ones, so the pending line has to go out before anything is
    // appended, or it would end up on top of what was drawn after it.
    flushPolyLine();
    return body_.endForNew();
}

void DrawSVGImpl::closeClip() {
    // The flag is cleared as it is read, so a second call does nothing. A pending line is flushed
    // by `bodyEnd` ahead of the closing tag and so stays within the clip.
    if (std::exchange(body_.isClipOpen, false)) bodyEnd() += "</g>";
}

SVGElementWriter DrawSVGImpl::wrapBody() {
    // The clip's group has to end first. Otherwise the tag below would close the clip instead of
    // the wrapper, and later drawing would still land inside the wrapper.
    closeClip();
    bodyEnd() += "</g>";
    // The start tag is left unfinished: the caller adds the attribute that does the work and must
    // then call `open`. What is drawn afterwards lies outside the group.
    return {body_.front.emplace_back(), "g"};
}

void DrawSVGImpl::discardBody() {
    discardPolyLine();
    body_ = {};
    // The symbols' elements went with the body, so `placeSymbol` has to write them again at their
    // next use. Their gradients and clip paths stay in `defs_`, which is not emptied here.
    for (auto& [id, symbol] : symbols_) symbol.isInBody = false;
}

void DrawSVGImpl::setSize(int width, int height, int bgColor) {
    endGroup();
    closeClip();
    storeSize(width, height);
    // A transparent background adds nothing, so this then only changes the size.
    if (isTransparent(bgColor)) return;
    // The background goes to the front pieces and not to the end of the body, so that it lies
    // behind what has already been drawn.
    std::string& background = body_.front.emplace_back();
    const SVGId shape = nextSVGId();
    SVGElementWriter(background, "rect", shape).box(0, 0, width, height).empty();
    // The rectangle has no paint of its own. Going through the painter lets `bgColor` be a dynamic
    // colour, whose definitions then land in `defs_`.
    SVGPainter(*this, background, defs_.elements, defs_.twins, shape).paintDefinition(kTransparent, bgColor);
}

void DrawSVGImpl::setBgColor(int color) {
    endGroup();
    // Everything drawn so far is dropped, and `setSize` then lays the new background at the
    // unchanged size.
    discardBody();
    setSize(getWidth(), getHeight(), color);
}

void DrawSVGImpl::loadStream(std::span<const char> bytes, int imageType, int width, int height) {
    endGroup();
    discardBody();
    // The size is stored first, because the image written below is given the drawing's size.
    storeSize(width, height);
    writeImage(bodyEnd(), {0, 0}, {size(), DrawArea::getMediaType(imageType), {bytes.data(), bytes.size()}});
}

void DrawSVGImpl::resize(int width, int height) {
    endGroup();
    // An empty drawing has no scale to the new size and would divide by zero below. It is left as
    // it is, its old size included.
    if (getWidth() < 1 || getHeight() < 1) return;
    // The factors need the old size, so the new one is stored last. Going from 400 by 300 to 200
    // by 300 gives 0.5 and 1.
    const double scaleX = static_cast<double>(width) / getWidth();
    const double scaleY = static_cast<double>(height) / getHeight();
    wrapBody().attribute("transform", transformText("scale", {scaleX, scaleY})).open();
    storeSize(width, height);
}

// Filter and blur are ignored, since the drawing is moved as shapes and no pixels are resampled.
void DrawSVGImpl::affineTransform(const AffineMap& map, int bgColor, int /*filter*/, double /*blur*/) {
    endGroup();
    // The map is about pixel centres, which lie half a unit into the page.
    const auto [a, b, c, d, e, f] = map;
    // SVG lists a matrix by columns, hence a, d, b, e. For a quarter turn with a 0, b -1, c 99, d
    // 1, e 0 and f 0, the shifts are 99 + 1 = 100 and 0. The centre of the first pixel, (0.5,
    // 0.5), then goes to (99.5, 0.5), the centre of pixel (99, 0), as the map says.
    wrapBody()
        .attribute("transform", transformText("matrix", {a, d, b, e, c - (a + b - 1) / 2, f - (d + e - 1) / 2}))
        .open();
    setSize(getWidth(), getHeight(), bgColor);
}

void DrawSVGImpl::setClipRect(int left, int top, int right, int bottom) {
    endGroup();
    // Clips replace each other and do not nest, so the former one ends even if the new rectangle
    // covers the whole drawing and needs no group.
    closeClip();
    if (coversDrawing(left, top, right, bottom)) return;
    const SVGId clipPath = nextSVGId();
    // Right and bottom are the last pixels inside: from 10 to 19 is 10 wide. Adding 1.0 makes the
    // sum a double, which cannot overflow as an int would.
    writeClipRect(defs_.elements, clipPath, left, top, right + 1.0 - left, bottom + 1.0 - top);
    SVGElementWriter(bodyEnd(), "g").url("clip-path", clipPath).open();
    body_.isClipOpen = true;
}

// The colour is ignored, as the corners are cut away and not painted over. Only what has been
// drawn so far is clipped, since `wrapBody` closes its group at once.
void DrawSVGImpl::setBgRoundedClip(const CornerRadii& radii, int /*color*/) {
    endGroup();
    const SVGId clipPath = nextSVGId();
    SVGElementWriter(defs_.elements, "clipPath", clipPath).open();
    SVGElementWriter path(defs_.elements, "path");
    writeRoundedRectData(path, {0, 0}, {static_cast<double>(getWidth()), static_cast<double>(getHeight())}, radii);
    path.empty();
    defs_.elements += "</clipPath>";
    wrapBody().url("clip-path", clipPath).open();
}

void DrawSVGImpl::setBgDropShadow(int shadowColor, int offsetX, int offsetY, int blurRadius, int /*bgColor*/) {
    endGroup();
    closeClip();
    // Kept before `growForShadow` changes the size, because the filter needs both. An empty
    // drawing grows too, but gets no filter.
    const Size oldSize = size();
    const Point shift = growForShadow(offsetX, offsetY, blurRadius);
    if (oldSize.width <= 0 || oldSize.height <= 0) return;
    const SVGId filter = nextSVGId();
    writeShadowFilter(defs_.elements, filter, {shadowColor, {offsetX, offsetY}, blurRadius}, oldSize, size(), shift);
    wrapBody().url("filter", filter).open();
}

// Symbols

void DrawSVGImpl::Definitions::takeOver(Definitions& other) {
    // Zones move up as well, since `outSVG` writes clip paths only for the drawing it is called
    // on. `other` ends empty, so taking it over again adds nothing twice.
    elements += other.elements;
    twins.merge(other.twins);
    zones.insert(zones.end(), other.zones.begin(), other.zones.end());
    symbolExtent = largerOf(symbolExtent, other.symbolExtent);
    hasBrushes |= other.hasBrushes;
    other = {};
}

void DrawSVGImpl::defineSymbol(MetaDraw& symbol) {
    // The symbol is drawn into a writer of its own, with this drawing as its parent. Defining an
    // id again replaces the earlier writer.
    Owned<DrawSVGImpl> writer(static_cast<DrawSVGImpl*>(symbol.replaySVG(this)));
    // Flushed here, while the colours that it shares with this drawing still mean what they meant to it.
    if (writer) writer->flushPolyLine();
    symbols_[symbol.getId()] = {std::move(writer)};
}

const DrawSVGImpl* DrawSVGImpl::placeSymbol(const MetaDraw& symbol) {
    // An id that was never defined gets an entry without a writer here, and the null that is
    // returned makes the callers draw nothing.
    auto& [writer, isInBody] = symbols_[symbol.getId()];
    if (!writer || std::exchange(isInBody, true)) return writer.get();

    std::string& out = bodyEnd();
    // This has to come before `takeOver`, which passes the extent on and then clears it. The clip
    // paths of the symbol's zones are sized by it.
    writer->defs_.symbolExtent = largerOf(writer->defs_.symbolExtent, writer->largestSize());
    defs_.takeOver(writer->defs_);
    out += "<defs>";
    SVGElementWriter element(out, "symbol", writer->symbolId_);
    // Without a fixed aspect ratio, the symbol stretches to whatever box a "use" element gives it.
    writeViewBox(element, writer->size()).attribute("preserveAspectRatio", "none").open();
    writer->writeBody([&out](std::string_view text) { out += text; });
    out += "</symbol></defs>";
    return writer.get();
}

void DrawSVGImpl::mergeWithScaling(MetaDraw& symbol, int x, int y, int width, int height, int transparency) {
    const PointF corner = {static_cast<double>(x), static_cast<double>(y)};
    // Tested before `placeSymbol`, so that a symbol out of sight does not add its elements to the
    // document.
    if (liesFarOutOfSight(corner, corner + PointF{static_cast<double>(width), static_cast<double>(height)}, {corner}))
        return;
    const DrawSVGImpl* writer = placeSymbol(symbol);
    if (!writer) return;
    SVGElementWriter use(bodyEnd(), "use");
    use.box(x, y, width, height).href(writer->symbolId_);
    if (transparency != 0) {
        const SVGId filter = nextSVGId();
        writeFadeFilter(defs_.elements, filter, transparency);
        use.url("filter", filter);
    }
    use.empty();
}

void DrawSVGImpl::mergeTiles(MetaDraw& symbol, const TileGrid& grid) {
    if (grid.isFew()) return Backend::mergeTiles(symbol, grid);
    // Not every viewer cuts a symbol off at its edges, so the tiles stop at the drawing's.
    const Rect covered = grid.coveredWithin({0, 0, getWidth() - 1, getHeight() - 1});
    if (covered.isEmpty() || grid.transparency >= kInvisible) return;
    const Point origin = heldPatternOrigin(grid.origin, grid.tile, size());
    // The pixels are tried only when the tile would need another image size. If that yields no
    // pattern, the symbol itself serves.
    std::optional<SVGId> pattern =
        patternImageOf(grid.tile) != grid.tile ? tilePatternOfPixels(symbol, grid, origin) : std::nullopt;
    if (!pattern) pattern = tilePatternOfSymbol(symbol, grid, origin);
    if (!pattern) return;

    SVGElementWriter area(bodyEnd(), "rect");
    writeWholeBox(area, covered.left, covered.top, covered.width(), covered.height());
    area.url("fill", *pattern);
    // A transparency of 51 gives an opacity of 0.8. The fill carries it, so no filter is needed as
    // in `mergeWithScaling`.
    if (grid.transparency != 0) area.number("fill-opacity", 1 - grid.transparency / 255.0, 4);
    area.empty();
}

std::optional<SVGId> DrawSVGImpl::tilePatternOfPixels(MetaDraw& symbol, const TileGrid& grid, Point origin) {
    DrawBMP& raster = *symbol.getBMP();
    // A raster of another size cannot stand for the tile, so the caller falls back on the symbol.
    if (raster.getWidth() != grid.tile.width || raster.getHeight() != grid.tile.height) return {};
    const IntArray pixels = raster.getPixels();
    const std::span<const int> tile(pixels.begin(), pixels.end());
    const auto [imagePixels, image] = patternPixels(tile, grid.tile, size());
    nqv::ostrstream png;
    if (!DrawArea::encodePNG(png, imagePixels.data(), image.width, image.height)) return {};
    const MemBlock bytes = png.block();
    const SVGId pattern = nextSVGId();
    writePattern(defs_.elements, pattern, origin, {image, "image/png", {bytes.begin(), bytes.end()}},
                 patternCellOf(image, size()), cellFillOf(tile));
    return pattern;
}

std::optional<SVGId> DrawSVGImpl::tilePatternOfSymbol(MetaDraw& symbol, const TileGrid& grid, Point origin) {
    // Placing the symbol may add its definitions to `defs_.elements`, so it must be done before
    // the pattern's start tag goes there, or they would land inside the pattern.
    const DrawSVGImpl* writer = placeSymbol(symbol);
    if (!writer) return {};
    const Size cell = patternCellOf(grid.tile, size());
    const SVGId pattern = nextSVGId();
    SVGElementWriter element(defs_.elements, "pattern", pattern);
    // Measured in the user's space, the origin counts from the page and not from the corner of the
    // filled rectangle.
    element.attribute("patternUnits", "userSpaceOnUse");
    writeWholeBox(element, origin.x, origin.y, cell.width, cell.height);
    element.open();
    const auto placeTile = [&](SVGElementWriter&& use) {
        writeWholeBox(use, 0, 0, grid.tile.width, grid.tile.height);
        use.href(writer->symbolId_).empty();
    };
    // A cell of one tile holds a single copy. A larger one is filled with repeated copies, laid on
    // the mean colour of the tile where that can be had.
    if (cell == grid.tile) {
        placeTile(SVGElementWriter(defs_.elements, "use"));
    } else {
        writeRepeated(defs_.elements, grid.tile, cell, tileUnderlayOf(symbol, grid.tile),
                      [&](SVGId first) { placeTile(SVGElementWriter(defs_.elements, "use", first)); });
    }
    defs_.elements += "</pattern>";
    return pattern;
}

void DrawSVGImpl::mergeWithRotation(MetaDraw& symbol, double x, double y, double angle) {
    // The writer is needed before the test of sight, since the symbol's own size decides how far
    // it reaches.
    const DrawSVGImpl* writer = placeSymbol(symbol);
    if (!writer) return;
    // Turned about its corner, the symbol stays within its diagonal of it.
    const double diagonal = std::hypot(writer->getWidth(), writer->getHeight());
    if (liesFarOutOfSight({x - diagonal, y - diagonal}, {x + diagonal, y + diagonal}, {{x, y}})) return;
    SVGElementWriter use(bodyEnd(), "use");
    use.box(x, y, writer->getWidth(), writer->getHeight()).href(writer->symbolId_);
    // SVG turns clockwise for positive angles, as its y axis points down, so the sign is changed:
    // 90 becomes -90, a quarter turn counterclockwise about (x, y).
    if (angle != 0) use.attribute("transform", transformText("rotate", {-angle, x, y}));
    use.empty();
}

}  // namespace plotwerk

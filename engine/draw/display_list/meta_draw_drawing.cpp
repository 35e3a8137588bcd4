// The recorder's drawing operations. Resolving a colour may record its definition, so an operation with several
// colours resolves them in statements of their own, in a fixed order.
#include "draw/display_list/band.h"
#include "draw/display_list/meta_draw_impl.h"
#include "draw/glyph.h"

namespace plotwerk {

void MetaDrawImpl::setSize(int width, int height, int bgColor) {
    // The arguments are evaluated before draw runs, so a definition recorded while resolving the
    // background stands in the list ahead of the SetSize record that refers to it.
    draw(OpCode::SetSize, width, height, colors_.resolveBackground(bgColor, {width, height}));
}

void MetaDrawImpl::resize(int width, int height) { draw(OpCode::Resize, width, height); }

void MetaDrawImpl::affineTransform(const AffineMap& map, int bgColor, int filter, double blur) {
    draw(OpCode::AffineTransform, map, bgColor, filter, blur);
}

void MetaDrawImpl::setClipRect(int left, int top, int right, int bottom) {
    draw(OpCode::SetClipRect, left, top, right, bottom);
}

void MetaDrawImpl::setBgColor(int color) { draw(OpCode::SetBgColor, colors_.resolve(color)); }

void MetaDrawImpl::setBgRoundedClip(const CornerRadii& radii, int color) {
    draw(OpCode::SetBgRoundedClip, radii, colors_.resolve(color));
}

void MetaDrawImpl::setBgDropShadow(int shadowColor, int offsetX, int offsetY, int blurRadius, int bgColor) {
    draw(OpCode::SetBgDropShadow, shadowColor, offsetX, offsetY, blurRadius, colors_.resolve(bgColor));
}

void MetaDrawImpl::loadStream(std::span<const char> bytes, int imageType, int width, int height) {
    // The bytes go to the resource table; the record carries only the number that the table
    // returns, so its length does not depend on the image.
    draw(OpCode::LoadStream, resources_.addImageBytes(bytes), imageType, width, height);
}

void MetaDrawImpl::line(double x1, double y1, double x2, double y2, int color, int width) {
    draw(OpCode::Line, x1, y1, x2, y2, colors_.resolve(color), width);
}

// Does not go through draw. The run stays with lines_, polyLine extends it, and flushLines or the
// next drawing record ends it.
void MetaDrawImpl::multiLine(double x1, double y1, double x2, double y2, int width) {
    lines_.start(x1, y1, x2, y2, width);
}

void MetaDrawImpl::polyLine(double x1, double y1, double x2, double y2, int color, int width) {
    // Resolving here may append a definition to the list while the run is still pending. Because
    // definitions bypass draw, a change of colour between segments does not cut the joined line.
    lines_.add(x1, y1, x2, y2, colors_.resolve(color), width);
}

void MetaDrawImpl::flushLines() { lines_.flush(); }

void MetaDrawImpl::polygon(std::span<const double> x, std::span<const double> y, int edgeColor, int fillColor) {
    // C++ leaves the order in which function arguments are evaluated open. Resolving both colours
    // inside the draw call could therefore swap their definitions from one build to another.
    const int edge = colors_.resolve(edgeColor);
    const int fill = colors_.resolve(fillColor);
    draw(OpCode::Polygon, edge, fill, x, y);
}

void MetaDrawImpl::exactPolygon(std::span<const double> x, std::span<const double> y, int color) {
    draw(OpCode::ExactPolygon, colors_.resolve(color), x, y);
}

void MetaDrawImpl::roundedRect(double x1, double y1, double x2, double y2, const CornerRadii& radii,
                               const SideColors& edges, int fillColor) {
    // Braces, unlike a call's parentheses, guarantee evaluation from left to right, so the four
    // sides are resolved in the order left, top, right, bottom.
    const SideColors sides{colors_.resolve(edges.left), colors_.resolve(edges.top), colors_.resolve(edges.right),
                           colors_.resolve(edges.bottom)};
    const int fill = colors_.resolve(fillColor);
    // Compares the resolved sides, not the colours passed in. The uniform case takes 13 words
    // (header 2, corners 8, radius, edge and fill 1 each); the general one takes 19, with four
    // radii and four sides.
    if (radii.allEqual() && sides.allEqual()) {
        draw(OpCode::RoundedRect, x1, y1, x2, y2, radii.topLeft, sides.left, fill);
    } else {
        draw(OpCode::MultiRoundedRect, x1, y1, x2, y2, radii, sides, fill);
    }
}

void MetaDrawImpl::gouraudShadedTriangle(const ShadedVertex& p0, const ShadedVertex& p1, const ShadedVertex& p2,
                                         int color) {
    draw(OpCode::GouraudShadedTriangle, p0, p1, p2, colors_.resolve(color));
}

void MetaDrawImpl::commitSuperPixels() { draw(OpCode::CommitSuperPixels); }

void MetaDrawImpl::beginGroup(int transparency) { draw(OpCode::BeginGroup, transparency); }

void MetaDrawImpl::endGroup() { draw(OpCode::EndGroup); }

// There is one outline per recorder, so callers build one shape at a time: clear, add edges, then
// paint.
MetaDraw::MetaShape& MetaDrawImpl::outline() { return outline_; }

void MetaDrawImpl::MetaShapeImpl::addLine(double x0, double y0, double x1, double y1, int color, bool exact) {
    // The edge goes to edges_, but a definition made by resolving goes to the recorder's list. It
    // thus precedes the Shape record, which is not written until paint.
    edges_.append(EdgeKind::Line, x0, y0, x1, y1, recorder_.colors_.resolve(color), exact);
}

void MetaDrawImpl::MetaShapeImpl::addArc(double cx, double cy, int rx, int ry, double dx0, double dy0, double dx1,
                                         double dy1, int color) {
    edges_.append(EdgeKind::Arc, cx, cy, rx, ry, dx0, dy0, dx1, dy1, recorder_.colors_.resolve(color));
}

void MetaDrawImpl::MetaShapeImpl::addArc2(double cx, double cy, int rx, int ry, double a0, double a1, double dx0,
                                          double dy0, double dx1, double dy1, int color, bool flip) {
    edges_.append(EdgeKind::Arc2, cx, cy, rx, ry, a0, a1, dx0, dy0, dx1, dy1, recorder_.colors_.resolve(color), flip);
}

void MetaDrawImpl::MetaShapeImpl::paint(int fillColor, bool inset, bool noOutline) {
    // Copies the edges into the record and leaves edges_ filled. The same outline can be painted
    // again, and without a clear the next shape would start with these edges.
    recorder_.draw(OpCode::Shape, recorder_.colors_.resolve(fillColor), inset, noOutline, edges_);
}

void MetaDrawImpl::shape(bool swapXY, LineObj* a, LineObj* b, const BandColors& colors, int offsetX, int offsetY,
                         int columns, int limit) {
    // Resolved ahead of the check below, so the two side colours may be defined even when there is
    // nothing to draw. The gap values pass through unchanged.
    const BandColors resolved{colors_.resolve(colors.aSide), colors_.resolve(colors.bSide), colors.aSideGap,
                              colors.bSideGap};
    if (columns < 1 || !a || !b) return;
    LineBand band(*a, *b, columns, resolved);
    for (const LineBand::Stretch& stretch : band.stretches()) {
        const auto& [x, y] = band.outline(stretch, offsetX, offsetY, limit);
        // Every stretch becomes a Polygon record of its own with a transparent edge. Swapping the
        // axes only exchanges the two coordinate arrays; the band itself is computed unswapped.
        polygon(swapXY ? y : x, swapXY ? x : y, kTransparent, stretch.color);
    }
}

// Records glyphs from first up to but not including end. Their colours are replaced by resolved
// ones in the caller's container, so the caller sees the change afterwards.
void MetaDrawImpl::text(GlyphContainer* glyphs, int first, int end, int x, int y, int color) {
    if (!glyphs || first >= end) return;
    const int textColor = colors_.resolve(color);
    // Remembers the last colour resolved, starting with the text colour. Glyphs coloured A, A, B
    // cost two further calls; A, B, A cost three, since only one pair is kept.
    int given = color;
    int resolved = textColor;
    for (int i = first; i < end; ++i) {
        Glyph& glyph = glyphs->glyphs()[i];
        // Such a glyph keeps its marker and takes its colour from the record's textColor.
        if (glyph.color == Glyph::kTextColor) continue;
        if (glyph.color != given) {
            given = glyph.color;
            resolved = colors_.resolve(given);
        }
        glyph.color = resolved;
    }
    // The container is handed over only now, after the loop, so that the table receives glyphs
    // with resolved colours.
    draw(OpCode::Text, resources_.addGlyphs(*glyphs), first, end, x, y, textColor);
}

void MetaDrawImpl::mergeBitMap(std::span<const int> pixels, int width, int x, int y) {
    draw(OpCode::MergeBitMap, resources_.addPixels(pixels), width, x, y);
}

void MetaDrawImpl::mergeWithScaling(MetaDraw* source, int x, int y, int width, int height, int transparency) {
    // symbolFor runs before draw, so on a first merge DefineSymbol precedes the record that uses
    // the symbol. The source must not be null.
    draw(OpCode::MergeWithScaling, symbolFor(*source), x, y, width, height, transparency);
}

void MetaDrawImpl::mergeWithRotation(MetaDraw* source, double x, double y, double angle) {
    draw(OpCode::MergeWithRotation, symbolFor(*source), x, y, angle);
}

void MetaDrawImpl::mergeTiles(MetaDraw* source, const TileGrid& grid) {
    const auto [x, y] = grid.origin;
    draw(OpCode::Tiles, symbolFor(*source), x, y, grid.tile.width, grid.tile.height, grid.extent.width,
         grid.extent.height, grid.transparency);
}

// Only the first merge of a source does the work; later ones find its id in the table and add just
// their own record. The cast requires every source to be a MetaDrawImpl.
int MetaDrawImpl::symbolFor(MetaDraw& source) {
    const int id = source.getId();
    if (!resources_.symbol(id)) {
        auto& symbol = static_cast<MetaDrawImpl&>(source);
        colors_.restoreColorsOf(symbol.colors_);
        // The position is taken before draw is called, so a pending line run and the DefineSymbol
        // record both land at or after it.
        if (symbol.colors_.isChildOf(colors_)) symbol.colors_.noteMerge(list_.size());
        draw(OpCode::DefineSymbol, id);
        // A surface that held a reference to itself would never be deleted.
        DrawArea& surface = symbol.owner_;
        resources_.addSymbol(source, &surface != &owner_ ? &surface : nullptr);
    }
    return id;
}

}  // namespace plotwerk

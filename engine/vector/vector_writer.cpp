#include "vector/vector_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <numeric>
#include <utility>

#include "base/color.h"
#include "base/plane_vectors.h"
#include "base/scoped_value.h"
#include "draw/arc_pieces.h"
#include "vector/dash_pattern.h"
#include "vector/glyph_runs.h"
#include "vector/outset.h"
#include "vector/page_reach.h"
#include "vector/shading.h"

namespace plotwerk {
namespace {

// Ids from the top of the dynamic range, for colours that a writer makes for itself.
constexpr int kRampColor = toColor(0xFFFEFFFF);
constexpr int kTriangleColor = toColor(0xFFFEFFF0);
constexpr int kShadedTriangleColor = toColor(0xFFFEFFF1);
constexpr int kTopLeftColor = toColor(0xFFFEFFF0);
constexpr int kTopRightColor = toColor(0xFFFEFFEF);
constexpr int kBottomRightColor = toColor(0xFFFEFFEE);
constexpr int kBottomLeftColor = toColor(0xFFFEFFED);

}  // namespace

VectorBrush* VectorWriter::findBrush(int color) const {
    if (!isDynamicColor(color)) return nullptr;
    if (const auto found = brushes_.find(color); found != brushes_.end()) return found->second.get();
    return sharesParentColors_ && parent_ ? parent_->findBrush(color) : nullptr;
}

bool VectorWriter::isSolid(int color) const {
    if (isPlainColor(color)) return transparencyOf(colorBits(color)) == 0;
    const VectorBrush* brush = findBrush(color);
    bool isSolid = false;
    if (brush) solidityChain_.descend(color, [&] { isSolid = brush->isSolid(*this); });
    return isSolid;
}

std::optional<int> VectorWriter::constantTransparency(int color) const {
    if (isPlainColor(color)) return transparencyOf(colorBits(color));
    const VectorBrush* brush = findBrush(color);
    std::optional<int> transparency;
    if (brush) solidityChain_.descend(color, [&] { transparency = brush->constantTransparency(*this); });
    return transparency;
}

bool VectorWriter::isEvenlyTranslucent(int color) const {
    const std::optional<int> transparency = constantTransparency(color);
    return transparency && *transparency != 0 && *transparency != kInvisible;
}

bool VectorWriter::variesInTransparency(int color) const {
    const VectorBrush* brush = findBrush(color);
    bool varies = false;
    if (brush) solidityChain_.descend(color, [&] { varies = brush->variesInTransparency(*this); });
    return varies;
}

bool VectorWriter::paintsSolid(int color) const {
    return isSolid(color) || (groupTransparency_ && constantTransparency(color) == groupTransparency_);
}

bool variesAcrossZones(const VectorWriter& writer, int colorBeyond, int colorUpTo) {
    if (writer.variesInTransparency(colorBeyond) || writer.variesInTransparency(colorUpTo)) return true;
    const std::optional<int> beyond = writer.constantTransparency(colorBeyond);
    const std::optional<int> upTo = writer.constantTransparency(colorUpTo);
    return beyond && upTo && *beyond != *upTo;
}

int VectorWriter::dashPeriodOf(int color) const {
    const auto found = dashCodes_.find(color);
    if (found == dashCodes_.end()) return parent_ ? parent_->dashPeriodOf(color) : 0;
    const DashPattern pattern(found->second);
    return std::accumulate(pattern.lengths().begin(), pattern.lengths().end(), 0);
}

void VectorWriter::registerBrush(int id, std::unique_ptr<VectorBrush> brush) {
    // The pending line was drawn while the id had its old meaning.
    if (findBrush(id)) flushPolyLine();
    brushes_[id] = std::move(brush);
}

void VectorWriter::storeSize(int width, int height) {
    size_ = {width, height};
    largestSize_ = largerOf(largestSize_, size_);
}

bool VectorWriter::liesFarOutOfSight(PointF low, PointF high, std::initializer_list<PointF> placed) const {
    return plotwerk::liesFarOutOfSight(pageReach(), low, high, {placed.begin(), placed.size()});
}

bool VectorWriter::coversDrawing(int left, int top, int right, int bottom) const {
    return left <= 0 && top <= 0 && int64_t{right} + 1 >= size_.width && int64_t{bottom} + 1 >= size_.height;
}

Point VectorWriter::growForShadow(int offsetX, int offsetY, int blurRadius) {
    const auto margin = [blurRadius](int64_t offset) { return std::max<int64_t>(blurRadius + offset, 0); };
    const int64_t left = margin(-int64_t{offsetX});
    const int64_t top = margin(-int64_t{offsetY});
    storeSize(clampToInt(left + size_.width + margin(offsetX)), clampToInt(top + size_.height + margin(offsetY)));
    return {clampToInt(left), clampToInt(top)};
}

// Joined lines

void VectorWriter::continuePolyLine(double x0, double y0, double x1, double y1, int color, int width) {
    // The raster draws nothing of a segment with an end that is not finite, and joins the next one to none before.
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return flushPolyLine();
    std::vector<PointF>& points = polyLine_.points;
    if (points.empty() || points.back() != toPage(x0, y0) || color != polyLine_.color || width != polyLine_.width) {
        flushPolyLine();
        points.push_back(toPage(x0, y0));
        polyLine_.color = color;
        polyLine_.width = width;
    }
    points.push_back(toPage(x1, y1));
}

void VectorWriter::flushPolyLine() {
    std::vector<PointF>& points = polyLine_.points;
    if (points.empty()) return;
    const PathEnds ends = points.front() == points.back() ? PathEnds::Closed : PathEnds::Open;
    if (ends == PathEnds::Closed) points.pop_back();
    paintPolyLine(points, ends, polyLine_.color, polyLine_.width);
    points.clear();
}

// Outlines

void VectorWriter::addLine(double x0, double y0, double x1, double y1, int color, bool /*exact*/) {
    edges_.push_back({toPage(x0, y0), toPage(x1, y1), color});
}

namespace {

// An elliptic edge is drawn through the bearings of its ends taken as positions on the ellipse, where bearing a lies at
// the offset (rx sin a, ry cos a). Some outlines give the direction of an end instead (the inner edge of a thick
// outline), which on a flattened ellipse is another point; the end itself is what the edge must reach.
double bearingOnEllipse(int rx, int ry, double bearing, PointF offset) {
    constexpr double kTolerance = 0.05;  // Pixels; ends near an axis are snapped to it by up to 0.01.
    if (rx <= 0 || ry <= 0) return bearing;
    const double radians = toRadians(bearing);
    const PointF atBearing{rx * std::sin(radians), ry * std::cos(radians)};
    if (std::hypot(atBearing.x - offset.x, atBearing.y - offset.y) <= kTolerance) return bearing;
    return nqv::atan(offset.x / rx, offset.y / ry);
}

}  // namespace

void VectorWriter::addArc(double cx, double cy, int rx, int ry, double dx0, double dy0, double dx1, double dy1,
                          int color) {
    addOneSidedArc(toPage(cx, cy), rx, ry, {dx0, dy0}, {dx1, dy1}, color, ArcWay::Clockwise);
}

void VectorWriter::addOneSidedArc(PointF centre, int rx, int ry, PointF startOffset, PointF endOffset, int color,
                                  ArcWay way) {
    const double a0 = bearingOnEllipse(rx, ry, nqv::atan(startOffset.x, startOffset.y), startOffset);
    const double a1 = bearingOnEllipse(rx, ry, nqv::atan(endOffset.x, endOffset.y), endOffset);
    const PathArc arc{.centre = centre,
                      .rx = double(rx),
                      .ry = double(ry),
                      .startAngle = a0,
                      .endAngle = a1,
                      .isLarge = false,
                      .isReversed = way == ArcWay::Reversed};
    addEllipticEdge(arc, startOffset, endOffset, color);
}

void VectorWriter::addArc2(double cx, double cy, int rx, int ry, double a0, double a1, double dx0, double dy0,
                           double dx1, double dy1, int color, bool flip) {
    if (!std::isfinite(a0) || !std::isfinite(a1) || !std::isfinite(dx0) || !std::isfinite(dy0) || !std::isfinite(dx1) ||
        !std::isfinite(dy1)) {
        const ArcWay way = flip ? ArcWay::Reversed : ArcWay::Clockwise;
        return addPlacedArcPieces(toPage(cx, cy), rx, ry, a0, a1, {dx0, dy0}, {dx1, dy1}, color, way);
    }
    const PathArc arc{toPage(cx, cy),
                      double(rx),
                      double(ry),
                      bearingOnEllipse(rx, ry, a0, {dx0, dy0}),
                      bearingOnEllipse(rx, ry, a1, {dx1, dy1}),
                      nqv::pmod(a1 - a0, 360) > 180,
                      flip};
    addEllipticEdge(arc, {dx0, dy0}, {dx1, dy1}, color);
}

// The raster cuts an arc into pieces at the top and the bottom of its ellipse and draws each piece that it can place.
// An arc with an angle that is not finite is drawn so there too: in the pieces from its finite end to the top.
void VectorWriter::addPlacedArcPieces(PointF centre, int rx, int ry, double a0, double a1, PointF startOffset,
                                      PointF endOffset, int color, ArcWay way) {
    std::vector<std::pair<PointF, PointF>> pieces;
    forEachArcPiece(a0, a1, startOffset, endOffset, ry, [&](PointF from, PointF to) {
        const auto isFinite = [](PointF offset) { return std::isfinite(offset.x) && std::isfinite(offset.y); };
        if (isFinite(from) && isFinite(to)) {
            pieces.emplace_back(from, to);
        } else {
            hasUnplacedEdge_ = true;
        }
    });
    // Walked backwards, the last piece comes first, so that each piece starts where the one before it ends.
    if (way == ArcWay::Reversed) std::ranges::reverse(pieces);
    // The raster joins the ends of a piece along the ellipse of the radii's sizes, on the side of the vertical that an
    // end off it lies on, whatever the radii's signs. Radii of opposite signs mirror the ellipse, so that such a piece
    // runs anticlockwise on the page: the clockwise arc from its end to its start, walked the other way. A piece with
    // both ends on the vertical takes the side that a clockwise walk would. On an ellipse with no height or no width,
    // a piece is the straight line between its ends.
    const bool isFlat = rx == 0 || ry == 0;
    const bool isMirrored = (rx < 0 && ry > 0) || (rx > 0 && ry < 0);
    const ArcWay otherWay = way == ArcWay::Clockwise ? ArcWay::Reversed : ArcWay::Clockwise;
    for (const auto& [from, to] : pieces) {
        if (isFlat) {
            const auto at = [&](PointF offset) { return PointF{centre.x + offset.x, centre.y - offset.y}; };
            edges_.push_back(way == ArcWay::Clockwise ? PathEdge{at(from), at(to), color}
                                                      : PathEdge{at(to), at(from), color});
        } else if (isMirrored && (from.x != 0 || to.x != 0)) {
            addOneSidedArc(centre, std::abs(rx), std::abs(ry), to, from, color, otherWay);
        } else {
            addOneSidedArc(centre, std::abs(rx), std::abs(ry), from, to, color, way);
        }
    }
}

void VectorWriter::addEllipticEdge(const PathArc& arc, PointF startOffset, PointF endOffset, int color) {
    if (arc.isReversed) std::swap(startOffset, endOffset);
    const auto at = [&](PointF offset) { return PointF{arc.centre.x + offset.x, arc.centre.y - offset.y}; };
    edges_.push_back({at(startOffset), at(endOffset), color, arc});
}

namespace {

constexpr double kRowTolerance =
    1e-6;  // Pixels: far below what a viewer shows, far above the rounding of a page point.

bool isLevel(const PathEdge& edge) { return std::abs(edge.from.y - edge.to.y) <= kRowTolerance; }

/// The border between rows nearest above `pageY` that a fill ends on. A row is filled when its centre lies at or below
/// a top edge and above a bottom edge; on the page, a row begins half a pixel above its centre.
double rowBorder(double pageY) { return std::ceil(pageY - 0.5 - kRowTolerance); }

/// The end `point`, moved to the height `y` along the line through it from `other`.
PointF slid(PointF point, PointF other, double y) {
    const double rise = point.y - other.y;
    const double shift = y - point.y;
    if (std::abs(rise) <= std::abs(shift)) return PointF{point.x, y};
    return PointF{point.x + (point.x - other.x) * shift / rise, y};
}

/// Where each end of the level edges of an outline of straight edges moves to; none for an outline with curves.
using EndMoves = std::vector<std::pair<PointF, PointF>>;
std::optional<EndMoves> rowMovesOf(std::span<const PathEdge> edges) {
    EndMoves moves;
    const size_t count = edges.size();
    for (size_t i = 0; i < count; ++i) {
        const PathEdge& edge = edges[i];
        if (edge.arc) return std::nullopt;
        const double border = rowBorder(edge.from.y);
        if (!isLevel(edge) || coincide(edge.from, edge.to) || std::abs(border - edge.from.y) <= kRowTolerance) continue;
        const PathEdge& before = edges[(i + count - 1) % count];
        const PathEdge& after = edges[(i + 1) % count];
        const bool joinsBefore = coincide(before.to, edge.from) && !isLevel(before);
        const bool joinsAfter = coincide(after.from, edge.to) && !isLevel(after);
        moves.emplace_back(edge.from, slid(edge.from, joinsBefore ? before.from : edge.from, border));
        moves.emplace_back(edge.to, slid(edge.to, joinsAfter ? after.to : edge.to, border));
    }
    return moves;
}

/// Moves `point` as the first of `moves` from where it lies says.
void applyMove(const EndMoves& moves, PointF& point) {
    for (const auto& [from, to] : moves) {
        if (coincide(from, point)) {
            point = to;
            return;
        }
    }
}

/// The raster fills the rows whose centres lie inside an outline, each row whole, so a level edge ends the fill on
/// the border between two rows. A viewer ends it where the edge is, partway into a row, which leaves a pale seam
/// where the fill meets a box or another fill on the other side of that edge. Level edges therefore move onto the
/// border that the raster ends them on; their ends slide along the edges that join them, which keep their slopes and
/// so the raster's smoothing. Outlines with curves stay as they are.
std::vector<PathEdge> onRasterRows(std::span<const PathEdge> edges) {
    std::vector<PathEdge> aligned(edges.begin(), edges.end());
    const std::optional<EndMoves> moves = rowMovesOf(edges);
    if (!moves) return aligned;
    for (PathEdge& edge : aligned) {
        applyMove(*moves, edge.from);
        applyMove(*moves, edge.to);
    }
    return aligned;
}

}  // namespace

void VectorWriter::paint(int fillColor, bool skipSameColorOutline, bool fillOnly) {
    const SameColorEdges sameColor = skipSameColorOutline ? SameColorEdges::Skipped : SameColorEdges::Stroked;
    const OutlineParts parts = fillOnly ? OutlineParts::FillOnly : OutlineParts::EdgesAndFill;
    // The raster fills no outline with a value that is not finite.
    if (!hasOnlyFiniteValues(edges_)) return strokePlacedEdges(parts);
    // An inset fill keeps its own distance from the edges.
    paintOutline(fillColor, sameColor, parts, skipSameColorOutline ? FillEnds::AtEdges : FillEnds::OnRasterRows);
}

void VectorWriter::paintOutline(int fillColor, SameColorEdges sameColor, OutlineParts parts, FillEnds fillEnds) {
    if (edges_.empty()) return;
    if (hasUnplacedEdge_) return strokePlacedEdges(parts);
    const bool fillOnly = parts == OutlineParts::FillOnly;
    const int edgeColor = edges_.front().color;
    const bool isUniform =
        std::all_of(edges_.begin(), edges_.end(), [&](const PathEdge& edge) { return edge.color == edgeColor; });
    if (!isTransparent(fillColor) || isUniform) {
        const bool isStroked =
            isUniform && !fillOnly && !(sameColor == SameColorEdges::Skipped && edgeColor == fillColor);
        paintAsOnePath(isStroked ? edgeColor : kTransparent, fillColor, fillEnds);
    }
    if (isUniform || fillOnly) return;
    for (const PathEdge& edge : edges_) paintPath({&edge, 1}, PathEnds::Open, edge.color, kTransparent);
}

void VectorWriter::paintAsOnePath(int strokeColor, int fillColor, FillEnds fillEnds) {
    const bool isFilled = !isTransparent(fillColor);
    const bool closes = isFilled || coincide(edges_.back().to, edges_.front().from);
    const PathEnds ends = closes ? PathEnds::Closed : PathEnds::Open;
    if (fillEnds == FillEnds::OnRasterRows && isFilled && isTransparent(strokeColor)) {
        paintPath(onRasterRows(edges_), ends, strokeColor, fillColor);
    } else {
        paintPath(edges_, ends, strokeColor, fillColor);
    }
}

void VectorWriter::strokePlacedEdges(OutlineParts parts) {
    if (parts == OutlineParts::FillOnly) return;
    std::vector<PathEdge> placed;
    std::ranges::copy_if(edges_, std::back_inserter(placed), [](const PathEdge& edge) {
        return !isTransparent(edge.color) && hasOnlyFiniteValues({&edge, 1});
    });
    if (placed.empty()) return;
    const int color = placed.front().color;
    // The raster strokes each edge on its own, so the pen neither closes the outline nor runs across a gap.
    if (std::ranges::all_of(placed, [color](const PathEdge& edge) { return edge.color == color; }))
        return paintPath(placed, PathEnds::Open, color, kTransparent);
    for (const PathEdge& edge : placed) paintPath({&edge, 1}, PathEnds::Open, edge.color, kTransparent);
}

void VectorWriter::polygon(std::span<const double> x, std::span<const double> y, int edgeColor, int fillColor) {
    addPolygon(x, y, edgeColor);
    paint(fillColor, /*skipSameColorOutline=*/false, /*fillOnly=*/false);
}

void VectorWriter::addPolygon(std::span<const double> x, std::span<const double> y, int edgeColor) {
    clear();
    const size_t count = std::min(x.size(), y.size());
    for (size_t i = 0, previous = count - 1; i < count; previous = i++) {
        addLine(x[previous], y[previous], x[i], y[i], edgeColor, /*exact=*/false);
    }
}

// The raster paints mesh pieces with a painter of their own, whose rows the documents leave alone.
void VectorWriter::meshPolygon(std::span<const double> x, std::span<const double> y, int fillColor) {
    addPolygon(x, y, kTransparent);
    paintOutline(fillColor, SameColorEdges::Stroked, OutlineParts::EdgesAndFill, FillEnds::AtEdges);
}

namespace {

/// The colour under a brightness overlay, and the overlay; a colour without one has a transparent overlay.
ColorOverlay layersOf(const VectorWriter& writer, int color) {
    if (const VectorBrush* brush = writer.findBrush(color)) {
        if (const std::optional<ColorOverlay> layers = brush->overlay()) return *layers;
    }
    return {color, kTransparent};
}

std::vector<PointF> cornersOf(std::span<const double> x, std::span<const double> y) {
    std::vector<PointF> corners;
    for (size_t i = 0; i < std::min(x.size(), y.size()); ++i) corners.push_back(toPage(x[i], y[i]));
    return corners;
}

}  // namespace

/// Whether a mesh piece gets an outline in its own paint. The outline of a brush that varies shows the brush as it goes
/// on beyond the piece, which on a sliver seen almost edge-on is far along a colour scale.
bool VectorWriter::outlinesMeshPiece(std::span<const double> x, std::span<const double> y, int color) const {
    constexpr double kThinnestVaried = 1.5;  // Pixels; the outline adds at most a third of the change across it.
    constexpr double kLongestVaried = 6;     // Times its thickness.
    if (isPlainColor(color)) return paintsSolid(color);
    const std::vector<PointF> corners = cornersOf(x, y);
    const double thickness = thicknessOf(corners);
    return paintsSolid(color) && thickness >= kThinnestVaried && longestSideOf(corners) <= kLongestVaried * thickness;
}

// Exact polygons and shaded triangles come in meshes whose pieces share their edges (cones, surfaces). A viewer smooths
// each edge on its own, which lets the page show through every seam; an outline in the piece's own paint closes the
// seams. A translucent overlay goes once over the piece and its outline, since any part of it that an outline took
// from a neighbour is hidden again by the neighbour's opaque paint, and the neighbour's own overlay. A translucent
// piece keeps a bare edge, as its outline would paint the border twice, unless a group carries its transparency and
// lets the opaque mesh through once. The outline is bevelled, as the overlay has to cover exactly what the outline
// does.
void VectorWriter::solidMeshPiece(std::span<const double> x, std::span<const double> y, int color, int overlay) {
    const std::vector<PointF> corners = cornersOf(x, y);
    const auto paintPolygon = [this](std::span<const PointF> points, int strokeColor, int fillColor) {
        edges_.clear();
        for (size_t i = 0, previous = points.size() - 1; i < points.size(); previous = i++) {
            edges_.push_back({points[previous], points[i], strokeColor});
        }
        if (!edges_.empty()) paintPath(edges_, PathEnds::Closed, strokeColor, fillColor, LineJoin::Bevel);
    };
    paintPolygon(corners, color, color);
    if (isTransparent(overlay)) return;
    constexpr double kHalfStroke = 0.5;
    const ScopedValue isOverlay(paintsOverlay_, true);
    paintPolygon(outsetPolygon(corners, kHalfStroke), kTransparent, overlay);
}

void VectorWriter::exactPolygon(std::span<const double> x, std::span<const double> y, int color) {
    addToGroupOutline(x, y);
    const ColorOverlay layers = layersOf(*this, color);
    if (outlinesMeshPiece(x, y, layers.base)) return solidMeshPiece(x, y, layers.base, layers.overlay);
    meshPolygon(x, y, color);
}

// Rectangles

void VectorWriter::roundedRect(double x1, double y1, double x2, double y2, const CornerRadii& radii,
                               const SideColors& edges, int fillColor) {
    if (edges.allEqual()) {
        plainRect(x1, y1, x2, y2, radii, edges.left, fillColor);
    } else {
        bevelledRect(x1, y1, x2, y2, radii, edges, fillColor);
    }
}

void VectorWriter::plainRect(double x1, double y1, double x2, double y2, const CornerRadii& radii, int edgeColor,
                             int fillColor) {
    if (edgeColor == fillColor) {
        if (!isTransparent(fillColor)) paintRect({x1, y1}, {x2 + 1, y2 + 1}, radii, kTransparent, fillColor);
    } else if (isTransparent(edgeColor)) {
        if (x1 + 1 < x2 && y1 + 1 < y2) paintRect({x1 + 1, y1 + 1}, {x2, y2}, radii, kTransparent, fillColor);
    } else {
        paintRect(toPage(x1, y1), toPage(x2, y2), radii, edgeColor, fillColor);
    }
}

void VectorWriter::bevelledRect(double x1, double y1, double x2, double y2, const CornerRadii& radii,
                                const SideColors& sides, int fillColor) {
    clear();
    addBevelledTop(x1, y1, x2, y2, radii, sides);
    addBevelledBottom(x1, x2, y2, radii, sides);
    paintOutline(fillColor, SameColorEdges::Skipped, OutlineParts::EdgesAndFill, FillEnds::AtEdges);
}

void VectorWriter::addBevelledTop(double x1, double y1, double x2, double y2, const CornerRadii& radii,
                                  const SideColors& sides) {
    const auto [r1, r2, r3, r4] = radii;
    int top = kTransparent;  // The colour of the latest corner.
    addLine(x1, y2 - r4, x1, y1 + r1, sides.left, /*exact=*/false);
    if (r1 > 0) {
        top = cornerColor(kTopLeftColor, y1, sides.top, y1 + r1, sides.left);
        addArc(x1 + r1, y1 + r1, r1, r1, -r1, 0, 0, r1, top);
    }
    addLine(x1 + r1, y1, x2 - r2, y1, sides.top, /*exact=*/false);
    if (r2 > 0) {
        if (sides.left != sides.right || r1 != r2)
            top = cornerColor(kTopRightColor, y1, sides.top, y1 + r2, sides.right);
        addArc(x2 - r2, y1 + r2, r2, r2, 0, r2, r2, 0, top);
    }
    addLine(x2, y1 + r2, x2, y2 - r3, sides.right, /*exact=*/false);
}

void VectorWriter::addBevelledBottom(double x1, double x2, double y2, const CornerRadii& radii,
                                     const SideColors& sides) {
    const auto [r1, r2, r3, r4] = radii;
    int bottom = kTransparent;  // The colour of the latest corner.
    if (r3 > 0) {
        bottom = cornerColor(kBottomRightColor, y2, sides.bottom, y2 - r3, sides.right);
        addArc(x2 - r3, y2 - r3, r3, r3, r3, 0, 0, -r3, bottom);
    }
    addLine(x2 - r3, y2, x1 + r4, y2, sides.bottom, /*exact=*/false);
    if (r4 > 0) {
        if (sides.left != sides.right || r3 != r4)
            bottom = cornerColor(kBottomLeftColor, y2, sides.bottom, y2 - r4, sides.left);
        addArc(x1 + r4, y2 - r4, r4, r4, 0, -r4, -r4, 0, bottom);
    }
}

/// Fades from the colour of a corner's horizontal side, at `edgeY`, to that of its vertical side.
int VectorWriter::cornerColor(int id, double edgeY, int horizontalColor, double farY, int verticalColor) {
    if (horizontalColor == verticalColor) return horizontalColor;
    const int table[] = {0, horizontalColor, 256, verticalColor};
    linearGradientColor(id, 0, edgeY, 0, farY, table, /*periodic=*/false);
    return id;
}

// Shading

void VectorWriter::gouraudShadedTriangle(const ShadedVertex& p0, const ShadedVertex& p1, const ShadedVertex& p2,
                                         int color) {
    const std::optional<BrightnessPlane> plane = BrightnessPlane::through(p0, p1, p2);
    if (!plane) return;
    const double x[] = {p0.x, p1.x, p2.x};
    const double y[] = {p0.y, p1.y, p2.y};
    addToGroupOutline(x, y);
    const bool isOutlined = outlinesMeshPiece(x, y, color);
    if (plane->isLevel()) {
        if (isOutlined) return solidMeshPiece(x, y, color, brightnessOverlay(p0.brightness));
        return levelMeshPiece(x, y, color, p0.brightness);
    }
    defineTriangleRamp(*plane);
    if (isOutlined) return solidMeshPiece(x, y, color, kTriangleColor);
    shadedMeshPiece(x, y, color);
}

void VectorWriter::levelMeshPiece(std::span<const double> x, std::span<const double> y, int color, double brightness) {
    if (brightness != 1) {
        adjustBrightness(kTriangleColor, color, brightness);
        color = kTriangleColor;
    }
    meshPolygon(x, y, color);
}

void VectorWriter::defineTriangleRamp(const BrightnessPlane& plane) {
    if (!findBrush(kRampColor))
        linearGradientColor(kRampColor, 0, 0, kBrightnessRampLength, 0, kBrightnessRamp, /*periodic=*/false);
    transformedColor(kTriangleColor, kRampColor, plane.ontoRamp());
}

void VectorWriter::shadedMeshPiece(std::span<const double> x, std::span<const double> y, int color) {
    if (isEvenlyTranslucent(color)) {
        // As one colour, whose ramp leaves alone what shows through.
        overlaidColor(kShadedTriangleColor, color, kTriangleColor);
        return meshPolygon(x, y, kShadedTriangleColor);
    }
    meshPolygon(x, y, color);
    const ScopedValue isOverlay(paintsOverlay_, true);
    paintOver(kTriangleColor);
}

// Groups

void VectorWriter::beginGroup(int transparency) {
    endGroup();
    if (transparency <= 0 || transparency >= kInvisible) return;
    flushPolyLine();
    openGroup(transparency);
    groupTransparency_ = transparency;
}

void VectorWriter::endGroup() {
    if (!groupTransparency_) return;
    flushPolyLine();
    groupTransparency_.reset();
    closeGroup(groupOutline_);
    groupOutline_.clear();
}

void VectorWriter::addToGroupOutline(std::span<const double> x, std::span<const double> y) {
    if (!groupTransparency_) return;
    // All turn the same way, so that where two pieces overlap they still count as inside.
    std::vector<PointF> corners = cornersOf(x, y);
    double doubleArea = 0;
    for (size_t i = 0, previous = corners.size() - 1; i < corners.size(); previous = i++) {
        doubleArea += plane::cross(corners[previous], corners[i]);
    }
    if (doubleArea < 0) std::reverse(corners.begin(), corners.end());
    for (size_t i = 0, previous = corners.size() - 1; i < corners.size(); previous = i++) {
        groupOutline_.push_back({corners[previous], corners[i], kTransparent});
    }
}

void VectorWriter::lightingColor(int id, std::span<const int> table, int color, double angle, double scale, double x0,
                                 double y0, bool periodic) {
    const double length = 256 * scale;
    linearLightingColor(id, table, color, x0, y0, x0 + length * std::sin(toRadians(angle)),
                        y0 + length * std::cos(toRadians(angle)), periodic);
}

void VectorWriter::text(GlyphContainer& glyphs, int first, int end, int x, int y, int color) {
    for (const VectorGlyphRun& run : splitIntoRuns(glyphs, first, end, {x, y}, color)) paintTextRun(run);
}

}  // namespace plotwerk

#include "raster/painters/shape_painter.h"

#include <algorithm>
#include <utility>

#include "base/array_view.h"
#include "draw/arc_pieces.h"
#include "raster/canvas.h"

namespace plotwerk {
namespace {

/// Only in outlines of up to this many edges does an inset also leave out the top row.
constexpr size_t kMaxSmallShapeEdges = 20;

double middleOf(double a, double b, double c) { return std::max(std::min(a, b), std::min(std::max(a, b), c)); }

/// Fades out the pixels from `column` outwards in steps of `step`, up to `limit`. `near` is the coverage that the edge
/// on this side leaves, and `far` what the edge on the other side takes away from it in a narrow span.
struct Ramp {
    int column, limit, step;
    double near, nearSlope;
    double far, farSlope;
};

void paintRamp(Canvas& canvas, Ramp ramp, int y, const Paint& paint) {
    for (int x = ramp.column; ramp.near > 0 && (ramp.step < 0 ? x >= ramp.limit : x <= ramp.limit); x += ramp.step) {
        canvas.partialPixel(x, y, paint, ramp.near - std::max(ramp.far, 0.0));
        ramp.near -= ramp.nearSlope;
        ramp.far -= ramp.farSlope;
    }
}

/// Fills one row between two edges, keeping `inset` pixels away from both.
[[gnu::flatten]] void fillAASpan(Canvas& canvas, int y, const ScanInfo& left, const ScanInfo& right, const Paint& paint,
                                 double inset) {
    const Rect& clip = canvas.clip();
    // The pixels strictly between these two are covered wholly.
    const double leftRampEnd = middleOf(left.minX, left.maxX + inset, left.x + 0.5 / left.distScale);
    const double rightRampEnd = middleOf(right.maxX, right.minX - inset, right.x - 0.5 / right.distScale);
    const int lastLeft = std::min(floorToInt(leftRampEnd + inset), clip.right);
    const int firstRight = std::max({ceilToInt(rightRampEnd - inset), lastLeft + 1, clip.left});

    paintRamp(
        canvas,
        {lastLeft, std::max(clip.left, ceilToInt(left.minX)), -1, (lastLeft - left.x - inset) * left.distScale + 0.5,
         left.distScale, (lastLeft - right.x + inset) * right.distScale + 0.5, right.distScale},
        y, paint);
    paintRamp(canvas,
              {firstRight, std::min(clip.right, floorToInt(right.maxX)), 1,
               (right.x - inset - firstRight) * right.distScale + 0.5, right.distScale,
               (left.x + inset - firstRight) * left.distScale + 0.5, left.distScale},
              y, paint);
    canvas.fillSpan(std::max(lastLeft + 1, clip.left), std::min(firstRight - 1, clip.right), y, paint);
}

template <class Iterator>
void sortIfNeeded(Iterator begin, Iterator end) {
    if (!std::is_sorted(begin, end)) std::sort(begin, end);
}

double minYOf(const AAEdge& edge) {
    return std::visit([](const auto& piece) { return piece.getMinY(); }, edge);
}

double maxYOf(const AAEdge& edge) {
    return std::visit([](const auto& piece) { return piece.getMaxY(); }, edge);
}

ScanInfo scanOf(const AAEdge& edge, int y) {
    return std::visit([y](const auto& piece) { return piece.getScanInfo(y); }, edge);
}

bool isFinite(const AAEdge& edge) {
    return std::visit([](const auto& piece) { return piece.isFinite(); }, edge);
}

}  // namespace

void AAShape::addLine(double x0, double y0, double x1, double y1, int color, bool exact) {
    addEdge(AALineEdge(x0, y0, x1, y1, exact), color);
}

void AAShape::addArc(double cx, double cy, int rx, int ry, double dx0, double dy0, double dx1, double dy1, int color) {
    addEdge(AAEllipseEdge({nqv::round(cx), nqv::round(cy), rx, ry}, {dx0, dy0}, {dx1, dy1}), color);
}

void AAShape::addArc2(double cx, double cy, int rx, int ry, double a0, double a1, double dx0, double dy0, double dx1,
                      double dy1, int color, bool flip) {
    const AAEllipseEdge::Ellipse ellipse{nqv::round(cx), nqv::round(cy), rx, ry};
    forEachArcPiece(a0, a1, {dx0, dy0}, {dx1, dy1}, ry, [&](PointF from, PointF to) {
        addEdge(AAEllipseEdge(ellipse, {from.x, from.y}, {to.x, to.y}, flip), color);
    });
}

void AAShape::addPolygon(std::span<const double> x, std::span<const double> y, int color) {
    const size_t count = std::min(x.size(), y.size());
    edges_.reserve(edges_.size() + count);
    for (size_t i = 0, previous = count - 1; i < count; previous = i++) {
        addLine(x[previous], y[previous], x[i], y[i], color, false);
    }
}

void AAShape::paint(int fillColor, bool inset, bool noOutline) {
    if (edges_.empty() || dots_.paint(canvas_, edges_, fillColor, inset, noOutline)) return;
    if (const Paint paint = canvas_.paint(fillColor); !paint.isNone()) fill(paint, inset);
    if (noOutline) return;
    for (const ColoredEdge& piece : edges_) {
        if (!isTransparent(piece.color)) strokeEdge(canvas_, piece.edge, canvas_.paint(piece.color));
    }
}

void AAShape::fill(const Paint& paint, bool inset) {
    const Rows rows = rowsToFill(inset);
    if (rows.first >= rows.end) return;
    queueEdges(rows);
    crossings_.clear();
    for (int y = rows.first; y < rows.end; ++y) {
        advanceCrossings(y);
        addCrossings(y, startingEdges_[y - rows.first]);
        for (size_t i = 1; i < crossings_.size(); i += 2) {
            fillAASpan(canvas_, y, crossings_[i - 1].scan, crossings_[i].scan, paint, inset ? 0.5 : 0);
        }
    }
}

/// None for an outline that cannot be filled.
AAShape::Rows AAShape::rowsToFill(bool inset) const {
    double minY = minYOf(edges_.front().edge);
    double maxY = minY;
    for (const ColoredEdge& piece : edges_) {
        if (!isFinite(piece.edge)) return {};
        minY = std::min(minY, minYOf(piece.edge));
        maxY = std::max(maxY, maxYOf(piece.edge));
    }
    int first = ceilToInt(minY);
    if (inset && edges_.size() <= kMaxSmallShapeEdges) {
        // The row that is left out is counted from the first edge's top rounded towards zero, if that is higher up.
        first = clampToInt(int64_t{1} + std::min(first, truncToInt(minYOf(edges_.front().edge))));
    }
    return {std::max(first, canvas_.clip().top), std::min(ceilToInt(maxY), canvas_.clip().bottom + 1)};
}

/// Chains the edges that start on each row, in the order in which they were added.
void AAShape::queueEdges(Rows rows) {
    startingEdges_.assign(rows.end - rows.first, kNoEdge);
    nextOnRow_.resize(edges_.size());
    for (int i = countOf(edges_) - 1; i >= 0; --i) {
        const ColoredEdge& piece = edges_[i];
        const int first = std::max(ceilToInt(minYOf(piece.edge)), rows.first);
        if (first < rows.end && first < maxYOf(piece.edge)) {
            nextOnRow_[i] = std::exchange(startingEdges_[first - rows.first], i);
        }
    }
}

/// Edges seldom change places between two rows, so that as a rule nothing needs sorting.
void AAShape::advanceCrossings(int y) {
    auto kept = crossings_.begin();
    for (const Crossing& crossing : crossings_) {
        const AAEdge& edge = edges_[crossing.edge].edge;
        if (y < maxYOf(edge)) *kept++ = {scanOf(edge, y), crossing.edge};
    }
    crossings_.erase(kept, crossings_.end());
    sortIfNeeded(crossings_.begin(), crossings_.end());
}

void AAShape::addCrossings(int y, int firstEdge) {
    if (firstEdge == kNoEdge) return;
    const ptrdiff_t carriedOver = std::ssize(crossings_);
    for (int i = firstEdge; i != kNoEdge; i = nextOnRow_[i]) crossings_.push_back({scanOf(edges_[i].edge, y), i});
    const auto newcomers = crossings_.begin() + carriedOver;
    sortIfNeeded(newcomers, crossings_.end());
    if (carriedOver == 0) return;
    merged_.resize(crossings_.size());
    std::merge(crossings_.begin(), newcomers, newcomers, crossings_.end(), merged_.begin());
    crossings_.swap(merged_);
}

}  // namespace plotwerk

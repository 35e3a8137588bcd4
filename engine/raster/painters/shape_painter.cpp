#include "raster/painters/shape_painter.h"

#include <algorithm>
#include <iterator>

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
void fillBetween(Canvas& canvas, int y, const ScanInfo& left, const ScanInfo& right, const Paint& paint, double inset) {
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

double minYOf(const Edge& edge) {
    return std::visit([](const auto& piece) { return piece.minY(); }, edge);
}

double maxYOf(const Edge& edge) {
    return std::visit([](const auto& piece) { return piece.maxY(); }, edge);
}

ScanInfo scanOf(const Edge& edge, int y) {
    return std::visit([y](const auto& piece) { return piece.scan(y); }, edge);
}

bool isFinite(const Edge& edge) {
    return std::visit([](const auto& piece) { return piece.isFinite(); }, edge);
}

}  // namespace

void AAShape::addLine(double x0, double y0, double x1, double y1, int color, bool exact) {
    addEdge(LineEdge(x0, y0, x1, y1, exact), color);
}

void AAShape::addArc(double cx, double cy, int rx, int ry, double dx0, double dy0, double dx1, double dy1, int color) {
    addEdge(EllipseEdge({nqv::round(cx), nqv::round(cy), rx, ry}, {dx0, dy0}, {dx1, dy1}), color);
}

void AAShape::addArc2(double cx, double cy, int rx, int ry, double a0, double a1, double dx0, double dy0, double dx1,
                      double dy1, int color, bool flip) {
    const EllipseEdge::Offset top{0, static_cast<double>(ry)};
    const EllipseEdge::Offset bottom{0, -top.dy};
    EllipseEdge::Offset pen{dx0, dy0};
    const auto arcTo = [&](EllipseEdge::Offset to) {
        addEdge(EllipseEdge({nqv::round(cx), nqv::round(cy), rx, ry}, pen, to, flip), color);
        pen = to;
    };

    // The arc is cut wherever it passes the top or the bottom of the ellipse.
    if (a1 >= a0) {
        if (a0 < 180 && a1 > 180) arcTo(bottom);
    } else if (a0 < 180) {
        arcTo(bottom);
        arcTo(top);
    } else {
        arcTo(top);
        if (a1 <= 0) return;
        if (a1 > 180) arcTo(bottom);
    }
    arcTo({dx1, dy1});
}

void AAShape::addPolygon(std::span<const double> x, std::span<const double> y, int color) {
    const size_t count = std::min(x.size(), y.size());
    edges_.reserve(edges_.size() + count);
    for (size_t i = 0, previous = count - 1; i < count; previous = i++) {
        addLine(x[previous], y[previous], x[i], y[i], color, false);
    }
}

void AAShape::paint(int fillColor, bool inset, bool noOutline) {
    if (edges_.empty()) return;
    if (const Paint paint = canvas_.paint(fillColor); !paint.isNone()) fill(paint, inset);
    if (noOutline) return;
    for (const auto& [edge, color] : edges_) {
        if (!isTransparent(color)) strokeEdge(canvas_, edge, canvas_.paint(color));
    }
}

void AAShape::fill(const Paint& paint, bool inset) {
    if (canvas_.clip().isEmpty() || !queueEdges(firstFillRow(inset))) return;
    crossings_.clear();
    for (int y = 0; !waiting_.empty() || !crossings_.empty(); ++y) {
        if (crossings_.empty()) y = waiting_.back().firstRow;
        advanceCrossings(y);
        for (size_t i = 1; i < crossings_.size(); i += 2) {
            fillBetween(canvas_, y, crossings_[i - 1].scan, crossings_[i].scan, paint, inset ? 0.5 : 0);
        }
    }
}

int AAShape::firstFillRow(bool inset) const {
    if (!inset || edges_.size() > kMaxSmallShapeEdges) return canvas_.clip().top;
    int top = truncToInt(minYOf(edges_.front().edge));
    for (const ColoredEdge& other : std::span(edges_).subspan(1)) top = std::min(top, ceilToInt(minYOf(other.edge)));
    return std::max(canvas_.clip().top, clampToInt(int64_t{top} + 1));
}

/// Lines up the edges that cross a row to be filled. Returns false for an outline that cannot be filled.
bool AAShape::queueEdges(int firstRow) {
    waiting_.clear();
    for (uint32_t i = 0; i < edges_.size(); ++i) {
        const Edge& edge = edges_[i].edge;
        if (!isFinite(edge)) return false;
        const int first = std::max(ceilToInt(minYOf(edge)), firstRow);
        const int end = std::min(ceilToInt(maxYOf(edge)), canvas_.clip().bottom + 1);
        if (first < end) waiting_.push_back({first, end - 1, i});
    }
    std::sort(waiting_.begin(), waiting_.end(),
              [](const WaitingEdge& a, const WaitingEdge& b) { return a.firstRow > b.firstRow; });
    return true;
}

/// Edges seldom change places between two rows, so only the newcomers need sorting as a rule.
void AAShape::advanceCrossings(int y) {
    const auto isLeftOf = [](const Crossing& a, const Crossing& b) {
        return a.scan.x < b.scan.x || (a.scan.x == b.scan.x && a.edge < b.edge);
    };
    std::erase_if(crossings_, [y](const Crossing& crossing) { return crossing.lastRow < y; });
    for (Crossing& crossing : crossings_) crossing.scan = scanOf(edges_[crossing.edge].edge, y);
    if (!std::is_sorted(crossings_.begin(), crossings_.end(), isLeftOf)) {
        std::sort(crossings_.begin(), crossings_.end(), isLeftOf);
    }

    const ptrdiff_t carriedOver = std::ssize(crossings_);
    for (; !waiting_.empty() && waiting_.back().firstRow == y; waiting_.pop_back()) {
        const WaitingEdge& next = waiting_.back();
        crossings_.push_back({scanOf(edges_[next.edge].edge, y), next.lastRow, next.edge});
    }
    const auto newcomers = crossings_.begin() + carriedOver;
    if (newcomers == crossings_.end()) return;
    std::sort(newcomers, crossings_.end(), isLeftOf);
    merged_.clear();
    std::merge(crossings_.begin(), newcomers, newcomers, crossings_.end(), std::back_inserter(merged_), isLeftOf);
    crossings_.swap(merged_);
}

}  // namespace plotwerk

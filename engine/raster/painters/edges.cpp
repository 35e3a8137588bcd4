/*
 * Works out where lines and pieces of ellipses cross the pixel rows, and strokes them. For
 * filling, getMinY and getMaxY bound the rows and getScanInfo gives the crossing and the fading
 * range of one row. For stroking, drawOutline ends in paintLine, directly for a line and through
 * the chords of forEachChord for an ellipse. The constructors do the preparation: they sort the
 * ends from top to bottom and store the slope or aspect that the row queries rely on.
 */
#include "raster/painters/edges.h"

#include <cmath>

#include "base/geometry.h"
#include "raster/canvas.h"

namespace plotwerk {
namespace {

/// Rounding noise below this must not move an edge into the next row or column.
constexpr double kSnapDistance = 0.001;

// 4.9995 is 0.0005 short of 5 and becomes 5, while 4.002 is too far from 4 and stays.
double snapToWhole(double value) {
    const double below = floorToInt(value);
    if (std::abs(value - below) <= kSnapDistance) return below;
    return std::abs(below + 1 - value) <= kSnapDistance ? below + 1 : value;
}

void snapEnds(double& from, double& to) {
    from = snapToWhole(from);
    to = snapToWhole(to);
    // Ends such as 2.5 and 2.5004 are not near a whole number but still become equal, which makes
    // the edge exactly upright or level instead of very slightly slanted.
    if (std::abs(to - from) <= kSnapDistance) to = from;
}

}  // namespace

AALineEdge::AALineEdge(double x0, double y0, double x1, double y1, bool exact) : x0_(x0), y0_(y0), x1_(x1), y1_(y1) {
    // Only the parameters are snapped; the members already hold the coordinates as given.
    if (!exact) {
        snapEnds(x0, x1);
        snapEnds(y0, y1);
    }
    minX_ = std::min(x0, x1);
    maxX_ = std::max(x0, x1);
    minY_ = std::min(y0, y1);
    maxY_ = std::max(y0, y1);
    // A level edge crosses no row, and its slope would be a division by zero.
    if (y0 == y1) return;
    // From (0, 0) to (10, 5) the inverse slope is 2 and x at row 0 is 0, so row 3 is crossed at x
    // = 6. The distance scale is 1 / sqrt(5), about 0.447.
    invSlope_ = (x0 - x1) / (y0 - y1);
    xAtZero_ = x0 - invSlope_ * y0;
    // Past where the square overflows, 1 / |k| is what the formula gives to the last bit: the 1 stopped counting long
    // before.
    const double squaredSlope = invSlope_ * invSlope_;
    distScale_ = std::isinf(squaredSlope) ? 1 / std::abs(invSlope_) : 1 / std::sqrt(squaredSlope + 1);
}

// Finite ends are not enough: on a nearly level edge the extrapolation to row 0 can still
// overflow.
bool AALineEdge::isFinite() const {
    return std::isfinite(x0_) && std::isfinite(y0_) && std::isfinite(x1_) && std::isfinite(y1_) &&
           std::isfinite(xAtZero_);
}

ScanInfo AALineEdge::getScanInfo(int y) const {
    return {snapToWhole(invSlope_ * y + xAtZero_), distScale_, minX_, maxX_};
}

void AALineEdge::drawOutline(Canvas& canvas, const Paint& paint) const {
    paintLine(canvas, {x0_, y0_, x1_, y1_}, paint, 1);
}

AAEllipseEdge::AAEllipseEdge(const Ellipse& ellipse, Offset from, Offset to, bool flip) : ellipse_(ellipse) {
    const double rx = ellipse.rx;
    const double ry = ellipse.ry;
    // For a flat ellipse the huge factor stands in for a division by zero: squaredHalfWidth gives
    // the full width on the centre row and 0 on other rows.
    aspect_ = ry == 0 ? 1e100 : rx * rx / (ry * ry);
    // Arcs run clockwise, so a half that goes from the bottom to the top is the left one.
    left_ = from.dx == 0 && to.dx == 0 ? from.dy < to.dy : from.dx < 0 || to.dx < 0;

    // Offsets point up but rows count down. With the centre at y = 10, an arc from dy = -5 to dy =
    // 5 goes from row 15 to row 5, so it rises and `to` is the top end.
    const bool rises = ellipse.cy - to.dy <= ellipse.cy - from.dy;
    top_ = rises ? to : from;
    bottom_ = rises ? from : to;
    upward_ = rises != flip;
}

AAEllipseEdge AAEllipseEdge::centeredAt(int x, int y) const {
    AAEllipseEdge moved = *this;
    moved.ellipse_.cx = x;
    moved.ellipse_.cy = y;
    return moved;
}

bool AAEllipseEdge::endsWithinRadii() const {
    const auto isWithin = [this](Offset end) {
        return std::abs(end.dx) <= ellipse_.rx && std::abs(end.dy) <= ellipse_.ry;
    };
    return isWithin(top_) && isWithin(bottom_);
}

bool AAEllipseEdge::isFinite() const {
    return std::isfinite(getMinY()) && std::isfinite(getMaxY()) && std::isfinite(ellipse_.cx + top_.dx) &&
           std::isfinite(ellipse_.cx + bottom_.dx);
}

double AAEllipseEdge::squaredHalfWidth(double y) const {
    const double rx = ellipse_.rx;
    const double dy = y - ellipse_.cy;
    // Outside the ellipse the difference is negative, and xAt would take its root.
    return std::max(0.0, rx * rx - aspect_ * (dy * dy));
}

double AAEllipseEdge::xAt(double squaredHalfWidth) const {
    const double halfWidth = std::sqrt(squaredHalfWidth);
    return left_ ? ellipse_.cx - halfWidth : ellipse_.cx + halfWidth;
}

bool AAEllipseEdge::isPole(double y) const { return y == ellipse_.cy - ellipse_.ry || y == ellipse_.cy + ellipse_.ry; }

ScanInfo AAEllipseEdge::getScanInfo(int y) const {
    const double cx = ellipse_.cx;
    // On or above the top end the edge is taken at that end, not on the curve.
    if (y <= getMinY()) return {cx + top_.dx, 1, cx - ellipse_.rx, cx + ellipse_.rx};

    const double dy = y - ellipse_.cy;
    const double dx2 = squaredHalfWidth(y);
    // On a circle of radius 5, three rows from the centre, dx2 is 16 and the scale is sqrt(16 / (9
    // + 16)) = 0.8. At a pole dx2 is 0, and the scale is set to 1.
    const double distScale = dx2 > 0 ? std::sqrt(dx2 / (dy * dy * (aspect_ * aspect_) + dx2)) : 1;
    return {xAt(dx2), distScale, left_ ? cx - ellipse_.rx : cx, left_ ? cx : cx + ellipse_.rx};
}

void AAEllipseEdge::drawOutline(Canvas& canvas, const Paint& paint) const {
    if (paint.isNone() || !isFinite()) return;
    forEachChord(canvas.height(), [&](const LineSegment& chord) { paintLine(canvas, chord, paint, 1); });
}

void AAEllipseEdge::forEachChord(int canvasHeight, const std::function<void(const LineSegment&)>& visit) const {
    const PointF top{ellipse_.cx + top_.dx, getMinY()};
    const PointF bottom{ellipse_.cx + bottom_.dx, getMaxY()};
    PointF pen = upward_ ? bottom : top;
    const PointF end = upward_ ? top : bottom;

    const auto lineTo = [&](PointF to) {
        visit({pen.x, pen.y, to.x, to.y});
        pen = to;
    };
    // Next to a pole one row is a long way round, so the chord is bent towards the curve.
    const auto bendTowards = [&](PointF pole, PointF other) {
        // On a circle of radius 5 about (0, 10), the top pole is (0, 5) and the next vertex (3,
        // 6), so the stroke bends at (1.5, 5.333).
        lineTo({(pole.x + other.x) * 0.5, 0.667 * pole.y + 0.333 * other.y});
    };

    // One vertex for each row strictly between the ends.
    const int first = std::max(floorToInt(top.y + 1), -1);
    const int last = std::min(ceilToInt(bottom.y - 1), canvasHeight);
    for (int row = first; row <= last; ++row) {
        // An upward stroke takes the same rows in reverse: with 6 to 14, the first y is 14.
        const double y = upward_ ? first + last - row : row;
        const PointF vertex{xAt(squaredHalfWidth(y)), y};
        if (isPole(pen.y)) bendTowards(pen, vertex);
        lineTo(vertex);
    }
    if (isPole(end.y)) bendTowards(end, pen);
    lineTo(end);
}

}  // namespace plotwerk

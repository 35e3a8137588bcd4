/*
 * Paints a framed box in one of two ways. paintBox turns away coordinates that are not finite,
 * clamps the radii and sends a box without rounding to paintSquareBox, which needs only filled
 * rectangles. Other boxes go to paintRoundedBox, which walks the border twice through
 * forEachBorderPiece: first to collect the outline in the scratch shape and fill it, then to
 * stroke each piece in its own colour or fade.
 */
#include "raster/painters/box_painter.h"

#include <array>

#include "raster/brushes/brushes.h"
#include "raster/canvas.h"
#include "raster/painters/shape_painter.h"

namespace plotwerk {
namespace {

void paintSquareBox(Canvas& canvas, const FramedBox& box) {
    // 64 bits leave room for the steps of one pixel below, even at the ends of the int range.
    const int64_t left = roundToInt(box.topLeft.x);
    const int64_t top = roundToInt(box.topLeft.y);
    const int64_t right = roundToInt(box.bottomRight.x);
    const int64_t bottom = roundToInt(box.bottomRight.y);
    const SideColors& sides = box.sides;
    // Columns leave out the corner pixels, which belong to the rows. With top 10 and bottom 20 a
    // column covers 11 to 19, so a translucent corner is not painted by both.
    const auto paintColumn = [&](int64_t x, int color) {
        canvas.fillRect(x, top + 1, x, bottom - 1, canvas.paint(color));
    };
    const auto paintRow = [&](int64_t y, int color) {
        canvas.fillRect(std::min(left, right), y, std::max(left, right), y, canvas.paint(color));
    };

    // Where two sides coincide, a translucent colour must not be laid on twice.
    paintColumn(left, sides.left);
    paintRow(top, sides.top);
    // A box one pixel wide gets its single column once if both sides have the same colour; if they
    // differ, the right one goes over the left.
    if (left != right || sides.left != sides.right) paintColumn(right, sides.right);
    if (top != bottom || sides.top != sides.bottom) paintRow(bottom, sides.bottom);
    canvas.fillRect(left + 1, top + 1, right - 1, bottom - 1, canvas.paint(box.fillColor));
}

/// A piece of a rounded border. Its colour runs from `color` on the row `fromY` to `toColor` on the row `toY`.
struct BorderPiece {
    AAEdge edge;
    int color;
    int toColor;
    double fromY = 0;
    double toY = 0;
};

/// Calls `visit` with each side and rounded corner, clockwise from the left side.
template <class Visit>
void forEachBorderPiece(const FramedBox& box, Visit visit) {
    const double left = nqv::round(box.topLeft.x);
    const double top = nqv::round(box.topLeft.y);
    const double right = nqv::round(box.bottomRight.x);
    const double bottom = nqv::round(box.bottomRight.y);
    const auto [topLeft, topRight, bottomRight, bottomLeft] = box.radii;
    const SideColors& sides = box.sides;

    // Both colours are the same, so strokeBorderPiece takes its plain path and never reads the
    // unset `fromY` and `toY`. The line is marked exact because its coordinates have been rounded
    // already.
    const auto side = [&](double x0, double y0, double x1, double y1, int color) {
        visit(BorderPiece{AALineEdge(x0, y0, x1, y1, true), color, color});
    };
    // `outwards` points from the centre of the arc to the corner of the box, with y up.
    const auto corner = [&](PointF tip, Point outwards, int radius, int rowColor, int columnColor) {
        // Without an arc the two neighbouring sides meet at the tip itself.
        if (radius == 0) return;
        const double dx = static_cast<double>(outwards.x) * radius;
        const double dy = static_cast<double>(outwards.y) * radius;
        // For the top-left tip (10, 20) and radius 5, dx is -5 and dy is 5, which puts the centre
        // at (15, 25). The arc then runs from the offset (-5, 0) to (0, 5), and its colour fades
        // from the row's at y = 20 to the column's at y = 25.
        const AAEllipseEdge::Ellipse circle{tip.x - dx, tip.y + dy, radius, radius};
        const bool startsOnRow = outwards.x == outwards.y;
        const AAEdge arc =
            startsOnRow ? AAEllipseEdge(circle, {0, dy}, {dx, 0}) : AAEllipseEdge(circle, {dx, 0}, {0, dy});
        visit(BorderPiece{arc, rowColor, columnColor, tip.y, circle.cy});
    };

    // The order matters: each piece starts where the one before it ended, so together they close
    // the outline.
    side(left, bottom - bottomLeft, left, top + topLeft, sides.left);
    corner({left, top}, {-1, 1}, topLeft, sides.top, sides.left);
    side(left + topLeft, top, right - topRight, top, sides.top);
    corner({right, top}, {1, 1}, topRight, sides.top, sides.right);
    side(right, top + topRight, right, bottom - bottomRight, sides.right);
    corner({right, bottom}, {1, -1}, bottomRight, sides.bottom, sides.right);
    side(right - bottomRight, bottom, left + bottomLeft, bottom, sides.bottom);
    corner({left, bottom}, {-1, -1}, bottomLeft, sides.bottom, sides.left);
}

void strokeBorderPiece(Canvas& canvas, const BorderPiece& piece) {
    if (piece.color == piece.toColor) return strokeEdge(canvas, piece.edge, canvas.paint(piece.color));
    const std::array stops{0, piece.color, 256, piece.toColor};
    // Both ends have x = 0, so the colour changes only from row to row. `fade` has to stay alive
    // until the stroke is done, as the Paint is built on the brush it holds.
    const BrushPtr fade =
        makeLinearGradient({0, piece.fromY}, {0, piece.toY}, stops, false, {canvas.width(), canvas.height()});
    strokeEdge(canvas, piece.edge, Paint(*fade, canvas.brushes()));
}

void paintRoundedBox(Canvas& canvas, AAShape& scratch, const FramedBox& box) {
    scratch.clear();
    // The edges carry no colour here because a ColoredEdge has room for one only, while a corner
    // may need two. The strokes follow after the fill.
    forEachBorderPiece(box, [&](const BorderPiece& piece) { scratch.addEdge(piece.edge, kTransparent); });
    scratch.paint(box.fillColor, /*inset=*/true, /*noOutline=*/true);
    forEachBorderPiece(box, [&](const BorderPiece& piece) { strokeBorderPiece(canvas, piece); });
}

}  // namespace

void paintBox(Canvas& canvas, AAShape& scratch, const FramedBox& box) {
    const auto isFinite = [](PointF point) { return std::isfinite(point.x) && std::isfinite(point.y); };
    if (!isFinite(box.topLeft) || !isFinite(box.bottomRight)) return;
    FramedBox rounded = box;
    // Clamping comes before the choice of path: radii of -3, 0, 0 and 0 count as square, and
    // `corner` skips only a radius of exactly 0.
    rounded.radii = withoutNegatives(box.radii);
    if (rounded.radii.allEqual() && rounded.radii.topLeft == 0) return paintSquareBox(canvas, box);
    paintRoundedBox(canvas, scratch, rounded);
}

CornerRadii withoutNegatives(const CornerRadii& radii) {
    return {std::max(radii.topLeft, 0), std::max(radii.topRight, 0), std::max(radii.bottomRight, 0),
            std::max(radii.bottomLeft, 0)};
}

}  // namespace plotwerk

// The plot area's own parts: background, grid and border.
#include <climits>

#include "chart/xy_chart.h"
#include "charts/xy/axis_set.h"
#include "charts/xy/plot_area_impl.h"
#include "draw/draw_area.h"

namespace plotwerk {
namespace {

// Keeps coordinates together with the axis they came from, since `mainTicks` may switch to the
// second axis and the painters need the direction and length of the right one.
struct Ticks {
    const Axis& axis;
    IntArray coordinates;
};

/// The ticks of the first x or y axis or, if it has none, of the second.
Ticks mainTicks(const AxisSet& axes, bool alongX, bool withMinor) {
    const Axis& first = axes[alongX ? AxisSet::kX : AxisSet::kY];
    const Axis& second = axes[alongX ? AxisSet::kX2 : AxisSet::kY2];
    const IntArray coordinates = first.getTickCoors(withMinor);
    return coordinates.empty() ? Ticks{second, second.getTickCoors(withMinor)} : Ticks{first, coordinates};
}

/// The band between two coordinates of an axis, on the back wall and on the floor or side wall.
void paintBand(DrawArea& surface, const PlotBox& box, bool axisIsVertical, int from, int to, int color) {
    const Rect wall = box.backWall();
    const auto paintSide = [&](int x1, int y1, int x2, int y2) {
        if (box.is3D()) surface.surface(x1, y1, x2, y2, box.depthX, box.depthY, kTransparent, color);
    };
    if (axisIsVertical) {
        // Axis coordinates count up from the bottom while screen y grows downwards, hence the
        // subtraction.
        surface.rect(wall.left, wall.bottom - from, wall.right, wall.bottom - to, kTransparent, color);
        paintSide(box.left, box.bottom() - to, box.left, box.bottom() - from);
    } else {
        surface.rect(wall.left + to, wall.bottom, wall.left + from, wall.top, kTransparent, color);
        paintSide(box.left + from, box.bottom(), box.left + to, box.bottom());
    }
}

/// The line at one coordinate of an axis, across the back wall and on to the front edge.
void paintGridLine(DrawArea& surface, const PlotBox& box, bool axisIsVertical, int at, int color, int width) {
    const Rect wall = box.backWall();
    // With the left edge at 50, the bottom at 300 and depths of 10 and 5, a line at 40 on a
    // vertical axis starts at (50, 260) in front, slants to (60, 255) on the back wall and runs
    // level from there to the wall's right edge.
    const Point front = axisIsVertical ? Point{box.left, box.bottom() - at} : Point{box.left + at, box.bottom()};
    const Point back = front + Point{box.depthX, -box.depthY};
    const Point end = axisIsVertical ? Point{wall.right, back.y} : Point{back.x, wall.top};
    surface.line(back.x, back.y, end.x, end.y, color, width);
    // Without depth the two points coincide, and there is nothing to join.
    if (box.depthX >= 1 || box.depthY >= 1) surface.line(front.x, front.y, back.x, back.y, color, width);
}

/// The first of the tiles from `start` on that reaches the surface.
int firstVisibleTile(int start, int step) { return start >= 0 ? start : start % step; }

void tileWall(DrawArea& surface, const Rect& wall, const DrawArea& image) {
    // Skips whole tiles that lie off the surface but keeps the pattern in place: a wall that
    // starts at -250 with tiles of 100 begins at -250 % 100 = -50.
    const Point first{firstVisibleTile(wall.left, image.getWidth()), firstVisibleTile(wall.top, image.getHeight())};
    const int64_t right = std::min(wall.right, surface.getWidth());
    const int64_t bottom = std::min(wall.bottom, surface.getHeight());
    // Tiles at the right and bottom may reach past the wall, so the clip cuts them off there.
    surface.setClipRect(wall.left, wall.top, wall.right, wall.bottom);
    surface.tileFrom(&image, first.x, first.y, clampToInt(right - first.x), clampToInt(bottom - first.y), 0);
    liftClip(surface);
}

}  // namespace

// Sets the widest clip instead of bringing back an earlier one, so a caller that needs its own
// clip must set it again.
void liftClip(DrawArea& surface) { surface.setClipRect(0, 0, INT_MAX, INT_MAX); }

DrawArea& PlotAreaImpl::surface() const { return *chart_.getRawDrawArea(); }

// ---- Background ----

void PlotAreaImpl::paintBackground() const {
    // Two equal colours would give bands that can't be told apart, so they take the plain fill. An
    // alternate colour of `kAutoColor` means that there are no bands.
    if (background_.altColor != kAutoColor && background_.altColor != background_.color) {
        paintBands();
    } else if (!isTransparent(background_.color)) {
        paintWalls(kTransparent, background_.color);
    }
    paintImage();
}

// Serves for filling and for outlining: callers pass `kTransparent` for the part they don't want.
// A 3-D box adds the side wall at the left and the floor.
void PlotAreaImpl::paintWalls(int edgeColor, int fillColor) const {
    DrawArea& area = surface();
    const Rect wall = box_.backWall();
    area.rect(wall.left, wall.bottom, wall.right, wall.top, edgeColor, fillColor);
    if (!box_.is3D()) return;
    area.surface(box_.left, box_.bottom(), box_.left, box_.top, box_.depthX, box_.depthY, edgeColor, fillColor);
    area.surface(box_.left, box_.bottom(), box_.right(), box_.bottom(), box_.depthX, box_.depthY, edgeColor, fillColor);
}

/// The bands begin at the low end of the scale.
void PlotAreaImpl::paintBands() const {
    const auto [axis, ticks] = mainTicks(axes_, background_.bandsFollowX, false);
    // The axis is vertical if it is y without a swap or x with one, which is when the two flags
    // are equal.
    const bool axisIsVertical = axes_.arrangement().swapXY == background_.bandsFollowX;
    // A reversed axis of length 300 has its low end at 300 and its high end at 0.
    const int lowEnd = axis.isReversed() ? axis.getLength() : 0;
    const int highEnd = axis.getLength() - lowEnd;

    int from = PlotBox::limited(lowEnd);
    bool alternate = false;
    // Runs one step past the last tick to reach the high end. Ticks at 0, 50 and 100 on a length
    // of 120 give bands 0 to 50, 50 to 100 and 100 to 120. The tick at 0 has no width and is
    // skipped without switching colours, so the first band gets `color`.
    for (int i = 0; i <= ticks.size(); ++i) {
        const int to = PlotBox::limited(ticks.valueOr(i, highEnd));
        if (to == from) continue;
        const int color = alternate ? background_.altColor : background_.color;
        if (!isTransparent(color)) paintBand(surface(), box_, axisIsVertical, from, to, color);
        alternate = !alternate;
        from = to;
    }
}

void PlotAreaImpl::paintImage() const {
    const Owned<DrawArea> image = background_.image.load(surface());
    if (!image) return;
    const Rect wall = box_.backWall();
    if (background_.image.isTiled()) return tileWall(surface(), wall, *image);
    const int alignment = background_.image.alignment;
    surface().merge(image.get(), wall.left + DrawArea::alignX(wall.width(), alignment),
                    wall.top + DrawArea::alignY(wall.height(), alignment), alignment, 0);
}

// ---- Grid ----

void PlotAreaImpl::paintGrid() const {
    paintGridLines(yGrid_, yGrid_.major, false);
    // The x grid falls back on the major y lines, so by default both grids look alike.
    paintGridLines(xGrid_, yGrid_.major, true);
}

void PlotAreaImpl::paintGridLines(const Grid& grid, Pen fallback, bool alongX) const {
    const Pen major = grid.major.following(fallback);
    // Follows the resolved `major`, so a minor line without a colour of its own can get it from
    // the y grid through two steps.
    const Pen minor = grid.minor.following(major);
    if (!major.isVisible() && !minor.isVisible()) return;

    const auto [axis, ticks] =
        grid.axis ? Ticks{*grid.axis, grid.axis->getTickCoors(true)} : mainTicks(axes_, alongX, true);
    for (const int tick : ticks) {
        const Pen pen = tick & Axis::kMinorTickBit ? minor : major;
        // The bit that marks a minor tick must be removed before the value can serve as a
        // coordinate.
        const int at = PlotBox::limited(tick & ~Axis::kMinorTickBit);
        if (pen.isVisible()) paintGridLine(surface(), box_, axis.isVertical(), at, pen.color, pen.width);
    }
}

// ---- Border ----

int PlotAreaImpl::borderColor() const {
    if (background_.edgeColor != kAutoColor) return background_.edgeColor;
    // An edge colour left automatic gives no border once an axis is set to stand at the origin.
    return axes_.arrangement().originMode == 0 ? kLineColor : kTransparent;
}

void PlotAreaImpl::paintWallOutlines() const {
    // A flat plot area gets its outline from `paintBorder` alone.
    if (box_.is3D()) paintWalls(borderColor(), kTransparent);
}

void PlotAreaImpl::paintBorder() const {
    if (!box_.is3D()) return paintWalls(borderColor(), kTransparent);

    // The edges that nothing inside the plot area can hide.
    DrawArea& area = surface();
    const Rect wall = box_.backWall();
    const int color = borderColor();
    area.line(wall.right, wall.bottom, wall.right, wall.top, color);
    area.line(box_.left, box_.bottom(), box_.left, box_.top, color);
    area.line(box_.left, box_.bottom(), box_.right(), box_.bottom(), color);
    area.line(box_.right(), box_.bottom(), wall.right, wall.bottom, color);
}

}  // namespace plotwerk

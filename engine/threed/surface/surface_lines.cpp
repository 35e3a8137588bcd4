/*
 * Draws contour lines and straight cuts over a surface that has already been painted. Axis ticks
 * and marks become values with pens, and for each value the cells it crosses are found, the line
 * is cut at the triangle edges, and `SurfaceOcclusion` returns the runs that stay visible.
 * Contours go through a `CurveTracer`, which collects a whole level before rendering it, while
 * cuts are drawn run by run. Both choose the front or back colour per triangle. The occlusion must
 * know the painted triangles before any line is drawn.
 */
#include "threed/surface/surface_lines.h"

#include <algorithm>
#include <optional>

#include "axis/color/color_axis.h"
#include "axis/mark.h"
#include "draw/draw_area.h"
#include "threed/curve_tracer.h"
#include "threed/surface/occlusion.h"
#include "threed/threed_engine.h"
#include "threed/value_span.h"

namespace plotwerk {
namespace {

// Contours on the back are traced far to the right of the image, so that they never join those on the front.
constexpr int kBackSideShift = 5'000'000;
// Lies between the x of the image and the shifted x: 400 stays 400 on the front and becomes
// 5,000,400 on the back, so one comparison tells the sides apart.
constexpr int kBackSideSplit = 3'000'000;

struct LinePen {
    int frontColor;
    int backColor;
    int width;
};

struct TickLine {
    double value;
    LinePen pen;
};

// The list borrows the axis's marks, so it must not outlive them. The first null from `getMark`
// ends the search.
std::vector<const Mark*> marksOnTop(const Axis& axis) {
    std::vector<const Mark*> marks;
    for (int i = 0; const Mark* mark = axis.getMark(i); ++i) {
        if (mark->getDrawOnTop() && mark->isInRange() && mark->isLineVisible()) marks.push_back(mark);
    }
    return marks;
}

LinePen makePen(const SurfaceScene& scene, int color, int width) {
    // A line that is not shown has no back either.
    const int backColor = isTransparent(color) ? color : scene.style.lighting.backSideLineColor(scene.area, color);
    return {color, backColor, width};
}

LinePen penOf(const SurfaceScene& scene, const Mark& mark) {
    return makePen(scene, mark.getLineColor(), mark.getLineWidth());
}

std::vector<TickLine> tickLines(const SurfaceScene& scene, const Axis& axis, TickLineColors colors) {
    if (!colors.isVisible()) return {};
    // Both pens are made once per axis, since the back colour does not depend on the tick.
    const LinePen major = makePen(scene, colors.major, 1);
    const LinePen minor = makePen(scene, colors.minor, 1);
    double* values = nullptr;
    char* isMinor = nullptr;
    std::vector<TickLine> lines(axis.getVisibleTicks(&values, &isMinor));
    for (int i = 0; i < countOf(lines); ++i) lines[i] = {values[i], isMinor[i] ? minor : major};
    return lines;
}

/// The pixel at a fraction of the way from one vertex to another.
PointF pixelBetween(const SurfaceScene& scene, int from, int to, double fraction) {
    // Blends the points before projecting them. Blending pixels would misplace the result wherever
    // the projection is not linear.
    return scene.engine.toDisplay(scene.mesh.point(from) * (1 - fraction) + scene.mesh.point(to) * fraction);
}

class ContourPainter {
public:
    ContourPainter(const SurfaceScene& scene, SurfaceOcclusion& occlusion)
        : scene_(scene), mesh_(scene.mesh), occlusion_(occlusion) {}

    void paintAll() {
        const Axis& axis = *scene_.chart.zAxis();
        const std::vector<TickLine> ticks = tickLines(scene_, axis, scene_.style.contours);
        for (const auto& [level, pen] : ticks) {
            const int levelColor = scene_.chart.colorAxis()->getColor(level);
            // The table entry is replaced before each level, so that a contour colour referring to
            // `kSameAsMainColor` takes the colour of that level.
            scene_.area.setColorTable(&levelColor, 1, kSameAsMainColor);
            // Ticks may rise or fall, so the highest is at one of the two ends: 10 for both 0, 5,
            // 10 and 10, 5, 0.
            paintLevel({level, level == std::max(ticks.front().value, ticks.back().value)}, pen);
        }
        for (const Mark* mark : marksOnTop(axis)) paintLevel({mark->getValue(), false}, penOf(scene_, *mark));
    }

private:
    struct Level {
        double value;
        /// A vertex on a level counts as above it, except on the highest one, where nothing else could.
        bool isTop;

        // The tiny negative number puts a vertex on the top level below it, so a plateau there
        // gets no outline. It does not move a crossing: from a vertex 3 above, 3 / (3 + 1e-100) is
        // still 1.
        double heightOf(double z) const { return isTop && z == value ? -1e-100 : z - value; }
    };

    struct CellSpan {
        SurfaceCell cell;
        ValueSpan values;
    };

    void paintLevel(Level level, const LinePen& pen) {
        if (isTransparent(pen.frontColor)) return;
        // The cells are measured for the first visible level and kept for later ones, as their
        // values do not change.
        if (cells_.empty()) measureCells();
        // Drops the segments of the previous level, which would otherwise be drawn again with this
        // pen.
        tracer_.reset();
        for (const auto& [cell, values] : cells_) {
            if (values.contains(level.value)) traceCell(cell, level);
        }
        tracer_.renderContour(&scene_.area, pen.frontColor, pen.backColor, pen.width, kBackSideSplit, kBackSideShift);
    }

    void measureCells() {
        const auto z = [this](int i, int j) { return mesh_.value(mesh_.vertexAt(i, j)); };
        for (int i = 0; i + 1 < mesh_.columns(); ++i) {
            for (int j = 0; j + 1 < mesh_.rows(); ++j) {
                // A hole would bring `kNoValue` into the range of the cell.
                if (!mesh_.isComplete({i, j})) continue;
                const auto [low, high] = std::minmax({z(i, j), z(i, j + 1), z(i + 1, j), z(i + 1, j + 1)});
                cells_.push_back({{i, j}, {low, high}});
            }
        }
    }

    /// A contour that would only retrace the rim of the surface is left out.
    void traceCell(SurfaceCell cell, Level level) {
        const auto isOn = [&](int di, int dj) {
            return level.heightOf(mesh_.value(mesh_.vertexAt(cell.i + di, cell.j + dj))) == 0;
        };
        const auto lacks = [&](int di, int dj) { return !mesh_.hasVertex(cell.i + di, cell.j + dj); };
        // Half A has the cell's sides toward column i - 1 and row j + 2. If both ends of such a
        // side are on the level and no vertex lies beyond, the crossings would fall on those ends
        // and draw the rim itself.
        const bool isRimOfA = isOn(0, 1) && ((isOn(0, 0) && lacks(-1, 0)) || (isOn(1, 1) && lacks(0, 2)));
        // The same for half B, whose sides face row j - 1 and column i + 2.
        const bool isRimOfB = isOn(1, 0) && ((isOn(0, 0) && lacks(0, -1)) || (isOn(1, 1) && lacks(2, 0)));
        if (!isRimOfA) traceTriangle(cell, CellHalf::kA, level);
        if (!isRimOfB) traceTriangle(cell, CellHalf::kB, level);
    }

    void traceTriangle(SurfaceCell cell, CellHalf half, Level level) {
        const SurfaceMesh::Triangle triangle = mesh_.triangleOf(cell, half);
        const auto height = [&](int corner) { return level.heightOf(mesh_.value(triangle[corner])); };
        const auto areOnOneSide = [&](int p, int q) { return (height(p) < 0) == (height(q) < 0); };
        // Height 0 belongs with the positive ones, so the corners split into two groups without a
        // third case.
        if (areOnOneSide(0, 1) && areOnOneSide(1, 2)) return;

        // Once the corners are split, one stands alone, and the contour crosses the two sides that
        // meet there. Heights 3, -1 and -2 make corner 0 the lone one, with crossings at 3/4 of
        // the way to corner 1 and 3/5 to corner 2. The divisor cannot be 0, as just one of its
        // heights is negative.
        const int lone = areOnOneSide(1, 2) ? 0 : areOnOneSide(0, 2) ? 1 : 2;
        const auto crossingToward = [&](int other) {
            return pixelBetween(scene_, triangle[lone], triangle[other], height(lone) / (height(lone) - height(other)));
        };
        const bool isBack = mesh_.isBackFacing(triangle);
        const double shift = isBack ? kBackSideShift : 0;
        for (const auto& [from, to] : occlusion_.visibleRuns(cell, half, isBack, crossingToward((lone + 1) % 3),
                                                             crossingToward((lone + 2) % 3))) {
            tracer_.addSegment(from.x + shift, from.y, to.x + shift, to.y);
        }
    }

    const SurfaceScene& scene_;
    const SurfaceMesh& mesh_;
    SurfaceOcclusion& occlusion_;
    std::vector<CellSpan> cells_;  ///< The complete ones.
    CurveTracer tracer_;
};

/// A place between the grid lines `index` and `index + 1`.
struct GapPosition {
    int index;
    double fraction;
};

/// On a grid line, the gap toward the lower coordinates, if there is one.
std::optional<GapPosition> locateBetween(DoubleArray lines, double coor) {
    // Ranks count from the lowest line whichever way the lines run, so one search serves both
    // directions.
    const bool isFalling = lines.back() < lines.front();
    const auto indexByRank = [&](int rank) { return isFalling ? lines.size() - 1 - rank : rank; };
    int rank = 0;
    while (rank < lines.size() && !(lines[indexByRank(rank)] >= coor)) ++rank;
    // Beyond either end there is no gap. A NaN coordinate passes every line and ends here too.
    if (rank == lines.size() || (rank == 0 && lines[indexByRank(0)] > coor)) return std::nullopt;

    // A coordinate on the lowest line has no gap below it and takes the first one.
    rank = std::max(rank, 1);
    const int low = indexByRank(rank - 1);
    const int high = indexByRank(rank);
    const double fraction = lines[high] == lines[low] ? 0 : (coor - lines[low]) / (lines[high] - lines[low]);
    return isFalling ? GapPosition{high, 1 - fraction} : GapPosition{low, fraction};
}

/// Draws lines of constant x or of constant y across the surface.
class CutPainter {
public:
    // The direction is told by the address of the axis, so `axis` must be the chart's own object,
    // not a copy.
    CutPainter(const SurfaceScene& scene, SurfaceOcclusion& occlusion, const Axis& axis)
        : scene_(scene), mesh_(scene.mesh), occlusion_(occlusion), axis_(axis), isY_(&axis == scene.chart.yAxis()) {}

    void paintAxisGrid(TickLineColors colors) const {
        for (const auto& [value, pen] : tickLines(scene_, axis_, colors)) paintCut(value, pen);
    }

    void paintAxisMarks() const {
        for (const Mark* mark : marksOnTop(axis_)) paintCut(mark->getValue(), penOf(scene_, *mark));
    }

private:
    void paintCut(double value, const LinePen& pen) const {
        const double coor = axis_.getExactCoor(value);
        // Row coordinates run against the y axis: on an axis of length 100, coordinate 30 is
        // looked up as 70.
        const std::optional<GapPosition> gap = isY_ ? locateBetween(mesh_.grid().rowCoors, axis_.getLength() - coor)
                                                    : locateBetween(mesh_.grid().columnCoors, coor);
        if (!gap || isTransparent(pen.frontColor)) return;
        for (int k = 0; k + 1 < (isY_ ? mesh_.columns() : mesh_.rows()); ++k) {
            const SurfaceCell cell = isY_ ? SurfaceCell{k, gap->index} : SurfaceCell{gap->index, k};
            if (mesh_.isComplete(cell)) crossCell(cell, gap->fraction, pen);
        }
    }

    // The cell must be complete. The two opposite sides and the diagonal each span the whole gap,
    // so the same fraction finds the cut on all three. A y cut enters through half A and leaves
    // through B; an x cut does the reverse.
    void crossCell(SurfaceCell cell, double fraction, const LinePen& pen) const {
        const int first = mesh_.vertexAt(cell.i, cell.j);
        const int along = isY_ ? 1 : mesh_.columns();
        const int across = isY_ ? mesh_.columns() : 1;
        const PointF entry = pixelBetween(scene_, first, first + across, fraction);
        const PointF onDiagonal = pixelBetween(scene_, first, first + along + across, fraction);
        const PointF exit = pixelBetween(scene_, first + along, first + along + across, fraction);
        drawVisibleLine(cell, isY_ ? CellHalf::kA : CellHalf::kB, entry, onDiagonal, pen);
        drawVisibleLine(cell, isY_ ? CellHalf::kB : CellHalf::kA, onDiagonal, exit, pen);
    }

    void drawVisibleLine(SurfaceCell cell, CellHalf half, PointF start, PointF end, const LinePen& pen) const {
        // Asked for each half, because the halves of a folded cell face different ways.
        const bool isBack = mesh_.isBackFacing(mesh_.triangleOf(cell, half));
        for (const auto& [from, to] : occlusion_.visibleRuns(cell, half, isBack, start, end)) {
            scene_.area.polyLine(from.x, from.y, to.x, to.y, isBack ? pen.backColor : pen.frontColor, pen.width);
        }
    }

    const SurfaceScene& scene_;
    const SurfaceMesh& mesh_;
    SurfaceOcclusion& occlusion_;
    const Axis& axis_;
    bool isY_;
};

}  // namespace

// Looks at styles and marks without testing whether a line meets the surface, so true may still
// lead to nothing drawn.
bool hasLinesOnSurface(const SurfaceScene& scene) {
    const auto hasLines = [](const Axis* axis, TickLineColors colors) {
        return colors.isVisible() || !marksOnTop(*axis).empty();
    };
    return hasLines(scene.chart.xAxis(), scene.style.xAxisGrid) ||
           hasLines(scene.chart.yAxis(), scene.style.yAxisGrid) || hasLines(scene.chart.zAxis(), scene.style.contours);
}

void paintLinesOnSurface(const SurfaceScene& scene, SurfaceOcclusion& occlusion) {
    ContourPainter(scene, occlusion).paintAll();

    const CutPainter xCuts(scene, occlusion, *scene.chart.xAxis());
    const CutPainter yCuts(scene, occlusion, *scene.chart.yAxis());
    xCuts.paintAxisGrid(scene.style.xAxisGrid);
    yCuts.paintAxisGrid(scene.style.yAxisGrid);
    // Marks follow both grids, so that they lie over the grid lines.
    xCuts.paintAxisMarks();
    yCuts.paintAxisMarks();
}

}  // namespace plotwerk

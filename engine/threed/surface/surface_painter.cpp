#include "threed/surface/surface_painter.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "axis/color/color_axis.h"
#include "base/plane_vectors.h"
#include "draw/draw_area.h"
#include "threed/surface/occlusion.h"
#include "threed/surface/painting_order.h"
#include "threed/surface/value_colors.h"

namespace plotwerk {
namespace {

ValueColors::Vertex colorVertexOf(const SurfaceMesh& mesh, int vertex) {
    return {mesh.pixel(vertex), mesh.value(vertex)};
}

/// The data grid lines of one direction. A segment is drawn after the later of its two cells, so that it lies over
/// both; at the outer boundary it is drawn after its only one.
class DataGridLines {
public:
    /// `along` leads from a vertex to the next on the same line.
    DataGridLines(const SurfaceScene& scene, int color, Point along)
        : area_(scene.area), mesh_(scene.mesh), color_(scene.area.getARGBColor(color)) {
        if (isTransparent(color_)) return;
        isDue_.resize(mesh_.vertexCount());
        const Point across = along.transposed();
        const int lineCount = along.x != 0 ? mesh_.rows() : mesh_.columns();
        const int gapCount = (along.x != 0 ? mesh_.columns() : mesh_.rows()) - 1;
        for (int gap = 0; gap < gapCount; ++gap) {
            markOutermost(along * gap, along, across, lineCount - 1);
            markOutermost(along * gap + across * (lineCount - 1), along, across * -1, lineCount - 1);
        }
    }

    /// To be called when a triangle with this side has been painted.
    void visit(int from, int to) {
        if (isDue_.empty()) return;
        const int segment = std::min(from, to);
        if (isDue_[segment]) {
            area_.line(mesh_.pixel(from).x, mesh_.pixel(from).y, mesh_.pixel(to).x, mesh_.pixel(to).y, color_, 1);
        }
        isDue_[segment] = true;
    }

private:
    void markOutermost(Point start, Point along, Point inwards, int tries) {
        for (Point p = start; tries > 0; --tries, p = p + inwards) {
            if (!mesh_.hasVertex(p.x, p.y) || !mesh_.hasVertex(p.x + along.x, p.y + along.y)) continue;
            isDue_[mesh_.vertexAt(p.x, p.y)] = true;
            return;
        }
    }

    DrawArea& area_;
    const SurfaceMesh& mesh_;
    int color_;
    std::vector<bool> isDue_;  ///< For each segment, by its first vertex. Empty if the lines are not shown.
};

/// Calls `visit` with each pixel whose centre lies inside the triangle, clear of its edges, so that neighbours that
/// share an edge have no pixel in common.
template <class Visit>
void visitPixelsInside(const std::array<PointF, 3>& corners, Size size, const Visit& visit) {
    constexpr double kMargin = 0.01;  // Pixels
    const PointF a = corners[0];
    const PointF b = corners[1];
    const PointF c = corners[2];
    const double doubleArea = plane::cross(b - a, c - a);
    if (!(std::abs(doubleArea) > kMargin)) return;
    const double orientation = doubleArea > 0 ? 1 : -1;
    const auto isInside = [&](PointF point) {
        for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, c}, std::pair{c, a}}) {
            const PointF way = to - from;
            if (!(orientation * plane::cross(way, point - from) > kMargin * std::hypot(way.x, way.y))) return false;
        }
        return true;
    };
    const int left = std::max(ceilToInt(std::min({a.x, b.x, c.x})), 0);
    const int right = std::min(floorToInt(std::max({a.x, b.x, c.x})), size.width - 1);
    if (left > right) return;  // Wholly beside the picture, whose rows it would otherwise walk.
    const int top = std::max(ceilToInt(std::min({a.y, b.y, c.y})), 0);
    const int bottom = std::min(floorToInt(std::max({a.y, b.y, c.y})), size.height - 1);
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            if (isInside({double(x), double(y)})) visit(static_cast<std::size_t>(y) * size.width + x);
        }
    }
}

/// Whether the surface covers much of itself, folded as it is seen. The raster then shows what lies behind the folds
/// through it over a large part of the surface, which one group that lets the surface through once would hide. A
/// drawing too large to look at pixel by pixel is taken to.
bool coversMuchOfItself(const SurfaceScene& scene, const PaintingOrder& order) {
    constexpr int64_t kMostPixels = int64_t{1} << 26;
    constexpr int64_t kMostCoveredPart = 4;  // Pixels covered twice, at most a quarter of those covered
    const SurfaceMesh& mesh = scene.mesh;
    const Size size{std::max(scene.area.getWidth(), 0), std::max(scene.area.getHeight(), 0)};
    if (int64_t{size.width} * size.height > kMostPixels) return true;
    std::vector<bool> isCovered(static_cast<std::size_t>(size.width) * size.height);
    int64_t covered = 0;
    int64_t coveredTwice = 0;
    for (const SurfaceCell cell : order.cells()) {
        for (const CellHalf half : order.halvesOf(cell)) {
            const auto [p, q, r] = mesh.triangleOf(cell, half);
            visitPixelsInside({mesh.pixel(p), mesh.pixel(q), mesh.pixel(r)}, size, [&](std::size_t pixel) {
                ++(isCovered[pixel] ? coveredTwice : covered);
                isCovered[pixel] = true;
            });
        }
    }
    return coveredTwice * kMostCoveredPart > covered;
}

/// The transparency that every triangle of a filled surface lets through, where all its colours share one, so that
/// the surface can be laid on as one group. A line drawn among the triangles, or folds that cover much of the surface,
/// rule that out.
std::optional<int> evenTransparency(const SurfaceScene& scene, const PaintingOrder& order) {
    const std::optional<int> transparency = scene.chart.colorAxis()->sharedTransparency();
    if (!transparency || *transparency == 0 || *transparency >= kInvisible) return std::nullopt;
    DrawArea& area = scene.area;
    const SurfaceStyle& style = scene.style;
    if (!isTransparent(area.getARGBColor(style.xDataGridColor)) ||
        !isTransparent(area.getARGBColor(style.yDataGridColor)))
        return std::nullopt;
    if (style.lighting.hasPlainBack() &&
        transparencyOf(colorBits(area.getARGBColor(style.lighting.backColor()))) != *transparency)
        return std::nullopt;
    if (coversMuchOfItself(scene, order)) return std::nullopt;
    return transparency;
}

class FilledCellPainter {
public:
    FilledCellPainter(const SurfaceScene& scene, SurfaceOcclusion* occlusion)
        : scene_(scene),
          mesh_(scene.mesh),
          occlusion_(occlusion),
          colors_(scene.area, *scene.chart.colorAxis()),
          columnLines_(scene, scene.style.xDataGridColor, {0, 1}),
          rowLines_(scene, scene.style.yDataGridColor, {1, 0}) {}

    void paint(SurfaceCell cell, CellHalf half) {
        const Triangle triangle = mesh_.triangleOf(cell, half);
        const bool isBack = mesh_.isBackFacing(triangle);
        const auto [p, q, r] = triangle;
        const auto [atP, atQ, atR] = cornerBrightness(cell, half, isBack);
        const SurfaceLighting& lighting = scene_.style.lighting;
        const int color =
            isBack && lighting.hasPlainBack()
                ? lighting.backColor()
                : colors_.acrossTriangle({colorVertexOf(mesh_, p), colorVertexOf(mesh_, q), colorVertexOf(mesh_, r)});
        scene_.area.gouraudShadedTriangle(mesh_.pixel(p).x, mesh_.pixel(p).y, atP, mesh_.pixel(q).x, mesh_.pixel(q).y,
                                          atQ, mesh_.pixel(r).x, mesh_.pixel(r).y, atR, color);

        if (half == CellHalf::kA) {
            columnLines_.visit(p, q);
            rowLines_.visit(q, r);
        } else {
            columnLines_.visit(q, r);
            rowLines_.visit(r, p);
        }
        if (occlusion_) occlusion_->addTriangle(cell, half, isBack);
    }

private:
    using Triangle = SurfaceMesh::Triangle;

    std::array<double, 3> cornerBrightness(SurfaceCell cell, CellHalf half, bool isBack) {
        const Triangle triangle = mesh_.triangleOf(cell, half);
        const int mode = scene_.style.shadingMode;
        if (mode != kTriangularShading && mode != kRectangularShading) {
            return {vertexBrightness(triangle[0], isBack), vertexBrightness(triangle[1], isBack),
                    vertexBrightness(triangle[2], isBack)};
        }
        const bool shadesWholeCell = mode == kRectangularShading && !isFolded(cell);
        const double flat =
            brightness(shadesWholeCell ? mesh_.cellNormal(cell) : mesh_.triangleNormal(triangle), isBack);
        return {flat, flat, flat};
    }

    bool isFolded(SurfaceCell cell) const {
        return mesh_.isBackFacing(mesh_.triangleOf(cell, CellHalf::kA)) !=
               mesh_.isBackFacing(mesh_.triangleOf(cell, CellHalf::kB));
    }

    double vertexBrightness(int vertex, bool isBack) {
        std::vector<std::optional<double>>& known = vertexBrightness_[isBack];
        if (known.empty()) known.resize(mesh_.vertexCount());
        if (!known[vertex]) known[vertex] = brightness(mesh_.vertexNormal(vertex), isBack);
        return *known[vertex];
    }

    double brightness(const Point3D& normal, bool isBack) const {
        return scene_.style.lighting.getBrightness(scene_.engine, normal, isBack);
    }

    const SurfaceScene& scene_;
    const SurfaceMesh& mesh_;
    SurfaceOcclusion* occlusion_;
    ValueColors colors_;
    DataGridLines columnLines_;
    DataGridLines rowLines_;
    std::array<std::vector<std::optional<double>>, 2> vertexBrightness_;  ///< Of the front and of the back.
};

/// A cell draws the two sides at its first vertex, and the other two only where no further cell will.
void paintCellFrame(const SurfaceScene& scene, ValueColors& colors, SurfaceCell cell) {
    const SurfaceMesh& mesh = scene.mesh;
    const auto lit = [&](const Point3D& normal) {
        return scene.style.lighting.getBrightness(scene.engine, normal, false);
    };
    const auto drawWireLine = [&](int from, int to, double brightness) {
        const int color = colors.alongLine(colorVertexOf(mesh, from), colorVertexOf(mesh, to), brightness);
        scene.area.line(mesh.pixel(from).x, mesh.pixel(from).y, mesh.pixel(to).x, mesh.pixel(to).y, color,
                        scene.style.wireWidth);
    };

    const SurfaceMesh::Triangle a = mesh.triangleOf(cell, CellHalf::kA);
    const SurfaceMesh::Triangle b = mesh.triangleOf(cell, CellHalf::kB);
    const bool hasDiagonal = scene.style.shadingMode == kTriangularFrame;
    const double ofA = lit(hasDiagonal ? mesh.triangleNormal(a) : mesh.cellNormal(cell));
    const double ofB = hasDiagonal ? lit(mesh.triangleNormal(b)) : ofA;

    drawWireLine(a[0], a[1], ofA);
    if (hasDiagonal) drawWireLine(a[0], a[2], ofA);
    drawWireLine(b[0], b[2], ofB);
    if (!mesh.isComplete({cell.i, cell.j + 1})) drawWireLine(a[1], a[2], ofB);
    if (!mesh.isComplete({cell.i + 1, cell.j})) drawWireLine(b[2], b[1], ofB);
}

}  // namespace

void paintFilledSurface(const SurfaceScene& scene, const PaintingOrder& order, SurfaceOcclusion* occlusion) {
    // Painted opaquely and let through once, an evenly translucent surface shows no seams between its triangles.
    const std::optional<int> transparency = evenTransparency(scene, order);
    if (transparency) scene.area.beginGroup(*transparency);
    FilledCellPainter painter(scene, occlusion);
    for (const SurfaceCell cell : order.cells()) {
        for (const CellHalf half : order.halvesOf(cell)) painter.paint(cell, half);
    }
    if (transparency) scene.area.endGroup();
}

void paintWireFrame(const SurfaceScene& scene, const PaintingOrder& order) {
    ValueColors colors(scene.area, *scene.chart.colorAxis());
    for (const SurfaceCell cell : order.cells()) paintCellFrame(scene, colors, cell);
}

}  // namespace plotwerk

#include "charts/pyramid/pyramid_painter.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "draw/draw_area.h"
#include "threed/curve_tracer.h"

namespace plotwerk {
namespace {

using Faces = std::span<Surface3D* const>;

/// The side faces of one ring of a slice, counted from the base.
Faces sidesOfPart(const PyramidSlice& slice, int part) {
    const std::size_t count = slice.sides.size() / slice.partCount;
    return Faces(slice.sides).subspan(part * count, count);
}

/// The transparency that all faces of a slice share: that of its colour, which the light only makes lighter or darker.
std::optional<int> evenTransparency(DrawArea& area, int color) {
    const int paint = area.getARGBColor(color);
    const int transparency = transparencyOf(colorBits(paint));
    if (!isPlainColor(paint) || transparency == 0 || transparency == kInvisible) return std::nullopt;
    return transparency;
}

/// A convex polygon on the page, and the rows whose centres it may hold: from `firstRow` up to `endRow`.
struct PolygonOnPage {
    std::vector<PointF> corners;
    int firstRow = 0;
    int endRow = 0;
};

/// The columns of the pixels whose centres lie inside a polygon, from `begin` up to `end`.
struct Span {
    int begin = 0;
    int end = 0;
};

// A centre on an edge belongs to the polygon on its right, or below it, so that two polygons that share an edge do not
// both hold it.
PolygonOnPage onPage(const ThreeDEngine& engine, Surface3D& face, Size page) {
    PolygonOnPage polygon;
    for (int i = 0; i < countOf(face.edges); ++i) {
        polygon.corners.push_back(engine.toDisplay(loopVertex(face.edges, i)));
    }
    if (polygon.corners.empty()) return polygon;
    const auto [lowest, highest] = std::ranges::minmax(polygon.corners, {}, &PointF::y);
    polygon.firstRow = std::max(ceilToInt(lowest.y - 0.5), 0);
    polygon.endRow = std::min(ceilToInt(highest.y - 0.5), page.height);
    return polygon;
}

Span spanOnRow(const PolygonOnPage& polygon, int row, Size page) {
    const double centre = row + 0.5;
    double left = std::numeric_limits<double>::infinity();
    double right = -left;
    const std::vector<PointF>& corners = polygon.corners;
    for (std::size_t i = 0, previous = corners.size() - 1; i < corners.size(); previous = i++) {
        // Either polygon of a shared edge finds the same crossing, from the same ends in the same order.
        const auto [from, to] = std::minmax(corners[previous], corners[i],
                                            [](PointF a, PointF b) { return a.y < b.y || (a.y == b.y && a.x < b.x); });
        if (centre < from.y || centre >= to.y) continue;
        const double x = from.x + (centre - from.y) * (to.x - from.x) / (to.y - from.y);
        left = std::min(left, x);
        right = std::max(right, x);
    }
    return {std::max(ceilToInt(left - 0.5), 0), std::min(ceilToInt(right - 0.5), page.width)};
}

/// Whether a pixel centre of the page lies inside two of the `faces` as they are seen, or may do so: faces that
/// cross more rows than are worth sweeping count as covering one another. Each face is convex. The rows are swept one
/// by one, which keeps no more than the faces that cross the current one.
bool mayCoverAPixelTwice(const ThreeDEngine& engine, std::span<Surface3D* const> faces, Size page) {
    // Rows summed over the faces: some hundred times what a chart of ordinary size needs.
    constexpr int64_t kMostCrossings = int64_t{1} << 22;
    std::vector<PolygonOnPage> polygons;
    int64_t crossings = 0;
    for (Surface3D* face : faces) {
        PolygonOnPage polygon = onPage(engine, *face, page);
        if (polygon.firstRow >= polygon.endRow) continue;
        crossings += polygon.endRow - polygon.firstRow;
        if (crossings > kMostCrossings) return true;
        polygons.push_back(std::move(polygon));
    }
    std::ranges::sort(polygons, {}, &PolygonOnPage::firstRow);

    std::vector<const PolygonOnPage*> crossing;
    std::vector<Span> spans;
    std::size_t next = 0;
    for (int row = 0; row < page.height && (next < polygons.size() || !crossing.empty()); ++row) {
        for (; next < polygons.size() && polygons[next].firstRow <= row; ++next) crossing.push_back(&polygons[next]);
        std::erase_if(crossing, [row](const PolygonOnPage* polygon) { return polygon->endRow <= row; });
        spans.clear();
        for (const PolygonOnPage* polygon : crossing) {
            const Span span = spanOnRow(*polygon, row, page);
            if (span.begin < span.end) spans.push_back(span);
        }
        std::ranges::sort(spans, {}, &Span::begin);
        for (std::size_t i = 1; i < spans.size(); ++i) {
            if (spans[i].begin < spans[i - 1].end) return true;
            spans[i].end = std::max(spans[i].end, spans[i - 1].end);
        }
    }
    return false;
}

/// Paints the faces that look one way, toward the viewer or away.
class Pass {
public:
    Pass(PyramidModel& model, DrawArea& area, bool front) : model_(model), area_(area), front_(front) {}

    void paint() {
        const int count = countOf(model_.slices);
        solidTransparency_ = transparencyOfSolid();
        for (int i = 0; i < count; ++i) paintSlice(model_.slices[farToNear(i, count)], i == 0, i == count - 1);
    }

private:
    int farToNear(int step, int count) const { return model_.isSeenFromAbove() ? step : count - 1 - step; }
    bool isInPass(Surface3D* face) const { return face && face->isFrontFacing() == front_; }

    /// The transparency of a solid whose side faces in this pass can be laid on as one group, as they are painted one
    /// after the other: their slices share a transparency, no cap or outline comes between them, and none of them
    /// covers another on the page, which the raster would show through it. A group for each ring of faces would let
    /// the rings overlap along their shared edges in some viewers.
    std::optional<int> transparencyOfSolid() const {
        const std::vector<PyramidSlice>& slices = model_.slices;
        const std::optional<int> transparency = evenTransparency(area_, slices.front().color);
        int rings = 0;
        std::vector<Surface3D*> faces;
        for (const PyramidSlice& slice : slices) {
            const bool hasInnerCap =
                (&slice != &slices.front() && slice.bottom) || (&slice != &slices.back() && slice.top);
            const bool hasBorder =
                slice.style.border.width > 0 && !isTransparent(area_.getARGBColor(slice.style.border.color));
            if (!transparency || evenTransparency(area_, slice.color) != transparency || hasInnerCap || hasBorder) {
                return std::nullopt;
            }
            rings += slice.partCount;
            std::ranges::copy_if(slice.sides, std::back_inserter(faces),
                                 [this](Surface3D* face) { return isInPass(face); });
        }
        const Size page{area_.getWidth(), area_.getHeight()};
        if (rings < 2 || faces.size() < 2 || mayCoverAPixelTwice(model_.engine, faces, page)) return std::nullopt;
        return transparency;
    }

    void paintSlice(const PyramidSlice& slice, bool isFarthest, bool isNearest) {
        area_.setColorTable(&slice.color, 1, kSameAsMainColor);
        const PyramidLayerStyle::Line border{area_.getARGBColor(slice.style.border.color), slice.style.border.width};
        Surface3D* const caps[] = {slice.bottom, slice.top};

        const std::optional<int> transparency =
            solidTransparency_ ? std::nullopt : evenTransparency(area_, slice.color);
        paintFaces({&caps[farToNear(0, 2)], 1}, border);
        if (solidTransparency_ && isFarthest) area_.beginGroup(*solidTransparency_);
        for (int i = 0; i < slice.partCount; ++i) {
            paintFaces(sidesOfPart(slice, farToNear(i, slice.partCount)), border, transparency);
        }
        if (solidTransparency_ && isNearest) area_.endGroup();
        paintFaces({&caps[farToNear(1, 2)], 1}, border);
    }

    /// The outlines follow once all faces are painted, so that none is half covered by a neighbour. The faces of a
    /// ring that look one way never cover one another: where they share a `transparency`, they are laid on as one
    /// group, which leaves no seams between them.
    void paintFaces(Faces faces, const PyramidLayerStyle::Line& border, std::optional<int> transparency = {}) {
        const bool isGrouped =
            transparency && std::ranges::count_if(faces, [this](Surface3D* face) { return isInPass(face); }) > 1;
        if (isGrouped) area_.beginGroup(*transparency);
        for (Surface3D* face : faces) {
            if (isInPass(face)) face->paint(&model_.engine, &area_);
        }
        if (isGrouped) area_.endGroup();
        if (border.width <= 0 || isTransparent(border.color)) return;

        tracer_.reset();
        for (Surface3D* face : faces) {
            if (isInPass(face)) face->collectEdge(&tracer_, &model_.engine);
        }
        tracer_.render(&area_, 0, 0, border.color, border.width, 0, false, border.width == 2);
    }

    PyramidModel& model_;
    DrawArea& area_;
    const bool front_;
    std::optional<int> solidTransparency_;  ///< Of the group around all side faces of the pass, if there is one.
    CurveTracer tracer_;
};

std::vector<int> outlineOf(const ThreeDEngine& engine, Faces sides, Surface3D* bottom, Surface3D* top) {
    std::vector<Surface3D*> faces(sides.begin(), sides.end());
    if (bottom) faces.push_back(bottom);
    if (top) faces.push_back(top);

    const std::vector<Edge3D*> silhouette = ThreeDEngine::getSilhouette(faces);
    std::vector<int> outline;
    for (int i = 0; i < countOf(silhouette); ++i) {
        const PointF corner = engine.toDisplay(loopVertex(silhouette, i));
        outline.insert(outline.end(), {roundToInt(corner.x), roundToInt(corner.y)});
    }
    return outline;
}

}  // namespace

void paintPyramid(PyramidModel& model, const PyramidShading& shading, bool seeThrough, DrawArea& area) {
    if (seeThrough) {
        // The far end is seen from inside, where no light falls on it.
        Surface3D* const farCap = model.isSeenFromAbove() ? model.slices.front().bottom : model.slices.back().top;
        if (farCap) farCap->setReflection(2 * shading.ambient, 0, 0, 0);
        Pass(model, area, false).paint();
    }
    Pass(model, area, true).paint();
    area.commitSuperPixels();
}

std::vector<std::vector<int>> pyramidHotSpots(const PyramidModel& model, const PyramidSlice& slice) {
    // Only the two ends of the solid count; the caps in its gaps are mostly hidden.
    Surface3D* const bottom = &slice == &model.slices.front() ? slice.bottom : nullptr;
    Surface3D* const top = &slice == &model.slices.back() ? slice.top : nullptr;
    if (!slice.isSplit() || model.isFlat) return {outlineOf(model.engine, slice.sides, bottom, top)};
    return {outlineOf(model.engine, sidesOfPart(slice, 0), bottom, nullptr),
            outlineOf(model.engine, sidesOfPart(slice, 1), nullptr, top)};
}

}  // namespace plotwerk

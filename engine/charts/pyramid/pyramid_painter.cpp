#include "charts/pyramid/pyramid_painter.h"

#include <algorithm>
#include <optional>
#include <span>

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

/// Paints the faces that look one way, toward the viewer or away.
class Pass {
public:
    Pass(PyramidModel& model, DrawArea& area, bool front) : model_(model), area_(area), front_(front) {}

    void paint() {
        const int count = countOf(model_.slices);
        for (int i = 0; i < count; ++i) paintSlice(model_.slices[farToNear(i, count)]);
    }

private:
    int farToNear(int step, int count) const { return model_.isSeenFromAbove() ? step : count - 1 - step; }

    void paintSlice(const PyramidSlice& slice) {
        area_.setColorTable(&slice.color, 1, kSameAsMainColor);
        const PyramidLayerStyle::Line border{area_.getARGBColor(slice.style.border.color), slice.style.border.width};
        Surface3D* const caps[] = {slice.bottom, slice.top};

        const std::optional<int> transparency = evenTransparency(area_, slice.color);
        paintFaces({&caps[farToNear(0, 2)], 1}, border);
        for (int i = 0; i < slice.partCount; ++i) {
            paintFaces(sidesOfPart(slice, farToNear(i, slice.partCount)), border, transparency);
        }
        paintFaces({&caps[farToNear(1, 2)], 1}, border);
    }

    /// The outlines follow once all faces are painted, so that none is half covered by a neighbour. The faces of a
    /// ring that look one way never cover one another: where they share a `transparency`, they are laid on as one
    /// group, which leaves no seams between them.
    void paintFaces(Faces faces, const PyramidLayerStyle::Line& border, std::optional<int> transparency = {}) {
        const auto isInPass = [&](Surface3D* face) { return face && face->isFrontFacing() == front_; };
        const bool isGrouped = transparency && std::ranges::count_if(faces, isInPass) > 1;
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

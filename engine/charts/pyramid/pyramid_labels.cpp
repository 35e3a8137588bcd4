/*
 * Finds where the labels of each slice attach to the solid, converts those places to pixels and
 * paints the labels with their join lines. The painter first measures how far the solid reaches to
 * either side. Then paint() puts the centre label on a face and the side labels level with an
 * outer visible edge, moved along if earlier labels are in the way. Each side keeps a running
 * record of the rows in use, so one painter has to take all slices in order from the base.
 */
#include "charts/pyramid/pyramid_labels.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "base/alignment.h"
#include "draw/draw_area.h"

namespace plotwerk {
namespace {

/// A product of two lengths in the model that is too small to divide by.
constexpr double kNegligible = 0.000001;

// Compares the characters, not the pointer, so a caller's own copy of the text works too. Null
// does not count as skipped.
bool isSkipped(const char* text) { return text && std::string_view(text) == kSkipText; }

template <class Part>
bool bearsLabels(const Part& part) {
    return (part.flags & PyramidModel::kBearsLabels) != 0;
}

// A face seen exactly edge-on does not count, and neither does the missing second face of an edge.
bool facesViewer(Surface3D* face) { return face && face->getNormal()->z > 0; }

Point3D middleOf(const Edge3D& edge) { return (*edge.a + *edge.b) / 2; }

Point3D middleOf(const Surface3D& face) {
    Point3D sum;
    for (int i = 0; i < countOf(face.edges); ++i) sum = sum + loopVertex(face.edges, i);
    return sum / countOf(face.edges);
}

/// How far out an edge lies on one side. The outline wins over an edge between two visible faces, and of two that
/// are level the higher one.
double outwardScore(const Edge3D& edge, int direction) {
    const Point3D middle = middleOf(edge);
    // An inner edge at x = 100 scores 100 - 25 = 75 and so loses to an outline edge at x = 80. The
    // share of y is a millionth, enough only to settle ties.
    const double penalty = facesViewer(edge.surface1) && facesViewer(edge.surface2) ? 0.25 * std::abs(middle.x) : 0;
    return direction * middle.x + (kNegligible * middle.y - penalty);
}

/// The way up a face, or along an edge, that rises as far as `rise` does along the axis of the solid.
Point3D riseInFace(const Point3D& normal, const Point3D& rise) {
    // This runs across the face at right angles to the axis, so the second cross product climbs
    // the face by the steepest way. For the normal (0, 0.6, 0.8) and a rise of (0, 2, 0) the
    // result is (0, 2, -1.5): as high as the rise, but leaning with the face.
    const Point3D level = cross(normal, rise);
    const double levelSquared = dot(level, level);
    return cross(level, normal) * (levelSquared > kNegligible ? dot(rise, rise) / levelSquared : levelSquared);
}

Point3D riseAlongEdge(const Edge3D& edge, const Point3D& rise) {
    const Point3D run = *edge.b - *edge.a;
    const double overlap = dot(run, rise);
    // For a run of (1, 4, 0) and a rise of (0, 2, 0) the factor is 4 / 8, which gives (0.5, 2, 0).
    // A run stored downward has a negative overlap and is turned round by it. An edge level to the
    // axis gives no shift.
    return std::abs(overlap) > kNegligible ? run * (dot(rise, rise) / overlap) : Point3D{};
}

}  // namespace

TextBox* stylePyramidLabel(TextBox& box, const char* labelTemplate, const char* font, double fontSize, int fontColor) {
    if (!isSkipped(labelTemplate)) box.setText(labelTemplate);
    // A null font keeps the present one, whereas a null template is passed on to the box.
    if (font && !isSkipped(font)) box.setFontStyle(font);
    if (fontSize >= 0 && !isNoValue(fontSize)) box.setFontSize(fontSize);
    if (fontColor != kAutoColor) box.setFontColor(fontColor);
    return &box;
}

PyramidLabelPainter::PyramidLabelPainter(const PyramidModel& model, DrawArea& area) : model_(model), area_(area) {
    for (const PyramidSlice& slice : model.slices) {
        for (const Surface3D* face : slice.sides) {
            for (int i = 0; i < countOf(face->edges); ++i) {
                const double x = loopVertex(face->edges, i).x;
                right_.solidEdge = std::max(right_.solidEdge, x);
                // With x negated, both columns hold a distance outward: a solid from -80 to 90
                // gives 80 on the left and 90 on the right. It is taken over all slices, so labels
                // by the narrow tip line up with those by the base.
                left_.solidEdge = std::max(left_.solidEdge, -x);
            }
        }
    }
}

void PyramidLabelPainter::paint(const PyramidSlice& slice, PyramidLabels<TextBoxTemplate>& labels) {
    // Has to precede the painting, because kSameAsMainColor is looked up in this table and must
    // yield the colour of this slice.
    area_.setColorTable(&slice.color, 1, kSameAsMainColor);
    if (labels.center.isShown()) paintCenterLabel(slice, labels.center);
    if (labels.right.isShown()) paintSideLabel(slice, labels.right, right_);
    if (labels.left.isShown()) paintSideLabel(slice, labels.left, left_);
}

Point PyramidLabelPainter::pixelOf(const Point3D& point) const {
    const PointF exact = model_.engine.toDisplay(point);
    return {truncToInt(exact.x), truncToInt(exact.y)};
}

// ---- On the solid ----

std::optional<Point3D> PyramidLabelPainter::centerAnchor(const PyramidSlice& slice) const {
    // With litFace 2 and 4 segments, faces 2 and 6 are tried, and the first that exists and bears
    // labels is taken.
    for (const int index : {model_.litFace, model_.litFace + model_.segmentCount}) {
        if (!hasIndex(slice.sides, index) || !bearsLabels(*slice.sides[index])) continue;
        Surface3D& face = *slice.sides[index];
        // In a split slice the anchor moves by the neck's offset, along the slope so that it stays
        // in the plane of the face.
        return middleOf(face) + (slice.isSplit() ? riseInFace(*face.getNormal(), *model_.neckOffset) : Point3D{});
    }
    return {};
}

void PyramidLabelPainter::paintCenterLabel(const PyramidSlice& slice, TextBoxTemplate& label) {
    const std::optional<Point3D> anchor = centerAnchor(slice);
    if (!anchor) return;
    const Point pixel = pixelOf(*anchor);
    label.setOrigin(pixel.x, pixel.y, kCenter);
    label.paint(&area_);
}

// ---- Beside the solid ----

std::optional<Point3D> PyramidLabelPainter::sideAnchor(const PyramidSlice& slice, int direction) const {
    const Edge3D* outermost = nullptr;
    for (Surface3D* face : slice.sides) {
        if (!bearsLabels(*face) || !facesViewer(face)) continue;
        for (const Edge3D* edge : face->edges) {
            if (!bearsLabels(*edge)) continue;
            // An edge between two visible faces comes up twice, which does no harm as only a
            // higher score replaces the present one.
            if (!outermost || outwardScore(*edge, direction) > outwardScore(*outermost, direction)) outermost = edge;
        }
    }
    if (!outermost) return {};
    return middleOf(*outermost) + (slice.isSplit() ? riseAlongEdge(*outermost, *model_.neckOffset) : Point3D{});
}

/// Labels give way toward the tip, until they share one row of pixels with the column.
int64_t PyramidLabelPainter::shiftToClear(const Column& column, const TextBox& label) const {
    const int64_t top = label.getTopY();
    if (model_.isUpsideDown()) return std::max<int64_t>(column.bottom - top, 0);
    // If the column starts at row 50 and the label covers rows 45 to 56, it moves by -6 and ends
    // on row 50. The first label meets the column's huge starting value and stays put.
    return std::min<int64_t>(column.top - (top + label.getHeight() - 1), 0);
}

void PyramidLabelPainter::paintSideLabel(const PyramidSlice& slice, TextBoxTemplate& label, Column& column) {
    const std::optional<Point3D> anchor = sideAnchor(slice, column.direction);
    if (!anchor) return;

    // Gaps come from the caller and may be huge, so the sum is made in 64 bits and clamped.
    const auto outward = [&](int x, int distance) { return clampToInt(x + int64_t{column.direction} * distance); };
    const PyramidLayerStyle::JoinGaps& gaps = slice.style.joinGaps;
    const Point start = pixelOf(*anchor);
    const int endX = outward(pixelOf({column.direction * column.solidEdge, 0, 0}).x, gaps.pyramidMargin);
    const int labelX = outward(endX, gaps.textGap);
    const int alignment = column.direction > 0 ? kLeft : kRight;

    // The box needs a provisional place first, since shiftToClear() reads its top row. The second
    // call then sets the final one.
    label.setOrigin(labelX, start.y, alignment);
    const int endY = clampToInt(start.y + shiftToClear(column, label));
    label.setOrigin(labelX, endY, alignment);
    // The line starts at the height of the anchor and ends at that of the label, so it slants when
    // the label had to give way.
    area_.line(outward(start.x, gaps.pyramidGap), start.y, endX, endY, slice.style.joinLine.color,
               slice.style.joinLine.width);
    label.paint(&area_);

    // Counts the rows of the final position, which the next slice's label on this side has to
    // clear.
    column.top = std::min<int64_t>(column.top, label.getTopY());
    column.bottom = std::max(column.bottom, int64_t{label.getTopY()} + label.getHeight() - 1);
}

}  // namespace plotwerk

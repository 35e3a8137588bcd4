/*
 * Paints one bar at a time into the draw area. For each bar the segments that show are first
 * picked and put in order in `segments_`, which the flat and the solid path then read. A flat bar
 * becomes one box per segment; a solid one is built up from its sides or its wall, and closed by
 * an end face. Colours come from `shading_` and 3-D points from `BarSolid`. The faces share two
 * scratch buffers, so the points of one must be drawn before the next is computed.
 */
#include "layers/bar/bar_painter.h"

#include <algorithm>

#include "base/color.h"
#include "draw/draw_area.h"
#include "draw/shading_effect.h"
#include "layers/data_values.h"
#include "layers/layer_painter.h"
#include "layers/temporary_colors.h"

namespace plotwerk {
namespace {

constexpr double kEndFaceBrightness = 0.85;
/// Under an effect whose light comes from below.
constexpr double kGlaringEndFaceBrightness = 1.6;

Point pixelAt(PointF point) { return {clampRound(point.x), clampRound(point.y)}; }

}  // namespace

void BarPainter::paint(const Bar& bar) {
    // A named local lives until the function returns, so it is destroyed after the last face or
    // box has been drawn.
    const TemporaryColors temporaryColors(area_);
    selectSegments(bar);
    if (bar.frame().is3D()) return paintSolid(bar);
    for (const BarSegment& segment : segments_) paintBox(bar, segment);
}

void BarPainter::selectSegments(const Bar& bar) {
    // Works on a copy: the erasing and reversing below leave the bar's own segments as they are.
    segments_ = bar.segments();
    std::erase_if(segments_, [](const BarSegment& segment) { return segment.from == segment.to; });
    if (segments_.size() > 1) {
        std::stable_sort(segments_.begin(), segments_.end(), [](const BarSegment& a, const BarSegment& b) {
            // Compares twice the middle of each segment, in 64 bits so that the sum cannot
            // overflow. Pixels grow downwards on a vertical bar, hence the reversal below: 50 to
            // 100 (sum 150) sorts before 100 to 150 (sum 250), but the latter is lower and must
            // come first.
            return int64_t{a.top} + a.bottom < int64_t{b.top} + b.bottom;
        });
        if (!bar.frame().horizontal) std::reverse(segments_.begin(), segments_.end());
    }

    // A flat bar whose values all round to its base still shows as a line.
    const bool isLine = !bar.frame().is3D() && bar.topPixel() == bar.bottomPixel();
    if (isLine && !segments_.empty()) {
        // Keeps the last segment alone, so that one line is drawn. With no segments `end() - 1`
        // would be invalid, hence the check above.
        segments_.erase(segments_.begin(), segments_.end() - 1);
    } else {
        // This can empty the list of a 3-D bar. `paintSolid` still shows such a bar, as it takes
        // the final end face from the bar and not from this list.
        std::erase_if(segments_, [](const BarSegment& segment) { return segment.top == segment.bottom; });
    }
}

int BarPainter::edgeColorOf(const Bar& bar, const BarSegment& segment, int fill) const {
    // A round bar's shaded edge keeps the brightness of its fill; an angular one's is darkened.
    return shading_.edgeColor(segment.edgeColor, fill, bar.shape().isRound() ? 1 : kBarEdgeBrightness);
}

// ---- Flat bars ----

/// Clockwise from the top left corner on the surface.
std::array<int, 4> BarPainter::radiiOf(const Bar& bar, const BarSegment& segment) const {
    const auto radiiAt = [&](bool isEndOfBar, bool isFarEnd) {
        // Inside a stack the corners stay square, so that neighbouring segments join without
        // notches.
        if (!isEndOfBar) return std::array<int, 2>{};
        // The top is the far end of a bar that rises above its base, but the base of one that
        // hangs below it.
        std::array<int, 2> radii = isFarEnd ? corners_.farEnd : corners_.base;
        for (int& radius : radii) {
            // The automatic radius is settled first, so that it too can get the extra pixel for
            // touching bars. A radius of 0 stays 0 and the corner sharp.
            if (radius < 0) radius = automaticCornerRadius(int64_t{bar.across().last} - bar.across().first);
            if (radius > 0 && touching_) radius = clampToInt(int64_t{radius} + 1);
        }
        return radii;
    };
    const auto top = radiiAt(segment.top == bar.topPixel(), bar.reachesAboveBase());
    const auto bottom = radiiAt(segment.bottom == bar.bottomPixel(), bar.reachesBelowBase());
    // A horizontal bar has its top on the right, so each pair turns with it: the left corner of
    // the top becomes the upper right one of the box. Far end radii of {4, 0} on a bar that
    // extends to the right thus round the upper right corner.
    if (bar.frame().horizontal) return {bottom[0], top[0], top[1], bottom[1]};
    return {top[0], top[1], bottom[1], bottom[0]};
}

void BarPainter::paintBox(const Bar& bar, const BarSegment& segment) const {
    const BarFrame& frame = bar.frame();
    const PixelRange across = bar.across();
    const Point left = frame.toSurface(across.first, 0);
    const Point right = frame.toSurface(across.last, 0);

    int fill = segment.fillColor;
    // Stays 0 if the light is already in the fill colour, so that the box does not get the layer's
    // effect as well.
    int effect = 0;
    if (bar.shape().isRound()) {
        fill = shading_.cylinderLighting(fill, across.last - across.first + 1, 0, left, right);
    } else if (shading_.hasBarLighting()) {
        fill = shading_.barLighting(fill, 1, left, right);
    } else {
        effect = setDefaultCylinderOrientation(shading_.effect(), frame.horizontal ? kLyingCylinder : kUprightCylinder);
    }
    // Needs the final fill, since a shaded edge is derived from it.
    const int edge = edgeColorOf(bar, segment, fill);

    PixelRange along = segment.pixels();
    // Without an edge, such a box gives up a pixel at both ends, so 10 to 14 becomes 11 to 13. The
    // minimum of 2 keeps the range from turning inside out: 10 to 12 still leaves pixel 11.
    if (isTransparent(edge) && isGlassOrCylinderEffect(effect) && along.last - along.first >= 2) {
        along = {along.first + 1, along.last - 1};
    }
    const Rect box = frame.toSurface(across, along);
    const std::array<int, 4> radii = radiiOf(bar, segment);
    area_.box(box.left, box.top, box.right, box.bottom, radii[0], radii[1], radii[2], radii[3], edge, fill, effect);
}

// ---- 3-D bars ----

/// Without an edge, a face takes the pixels of its outline itself: else the background would show between faces.
int BarPainter::faceEdgeColor(const Bar& bar, const BarSegment& segment, int fill) const {
    const int edge = edgeColorOf(bar, segment, fill);
    return isTransparent(edge) ? fill : edge;
}

void BarPainter::paintSolid(const Bar& bar) const {
    const bool isPrism = bar.shape().isPolygon();
    // The sides are the same for all segments but for their level, so they are found once. A
    // cylinder has none and gets a wall instead.
    const std::vector<BarSolid::Side> sides = isPrism ? BarSolid(bar).visibleSides() : std::vector<BarSolid::Side>();
    // Goes from the bottom up, so that a higher segment paints over the one beneath it.
    for (int i = 0; i < countOf(segments_); ++i) {
        const BarSegment& segment = segments_[i];
        if (!isPrism) paintWall(bar, segment);
        for (const BarSolid::Side& side : sides) paintSide(bar, side, segment);
        // The end face between two segments is hidden by the upper one unless that is transparent.
        // After the last segment there is no next one, and its end face follows below.
        if (hasIndex(segments_, i + 1) && isTransparent(segments_[i + 1].fillColor)) {
            paintEndFace(bar, segment.top, segment);
        }
    }
    paintEndFace(bar, bar.topPixel(), bar.topSegment());
}

void BarPainter::paintSide(const Bar& bar, const BarSolid::Side& side, const BarSegment& segment) const {
    const BarSolid solid(bar);
    const PointF topFrom = solid.atLevel(side.from, segment.top);
    const PointF topTo = solid.atLevel(side.to, segment.top);
    const PointF bottomFrom = solid.atLevel(side.from, segment.bottom);
    const PointF bottomTo = solid.atLevel(side.to, segment.bottom);
    const Point from = pixelAt(topFrom);
    const Point to = pixelAt(topTo);

    int fill = segment.fillColor;
    if (shading_.hasBarLighting()) {
        const BarFrame& frame = bar.frame();
        // `std::minmax` returns references here. They refer to `from` and `to`, which live long
        // enough; temporaries as arguments would leave them dangling.
        const auto [first, last] = frame.horizontal ? std::minmax(from.y, to.y) : std::minmax(from.x, to.x);
        fill = shading_.barLighting(fill, side.brightness, frame.toSurface(first, 0), frame.toSurface(last, 0));
    } else {
        fill = area_.adjustBrightness(fill, side.brightness);
    }
    const int edge = faceEdgeColor(bar, segment, fill);

    // Both ends of such a side are equally deep, so it is an upright rectangle on the surface and
    // two opposite corners describe it.
    if (side.facesFront) {
        const Point opposite = pixelAt(bottomTo);
        area_.rect(from.x, from.y, opposite.x, opposite.y, edge, fill);
    } else if (shading_.hasBarLighting()) {
        // The corners go round the side; swapping the last two would make the outline cross
        // itself.
        facePoints_.assign({topFrom, topTo, bottomTo, bottomFrom});
        paintPolygon(facePoints_, edge, fill);
    } else {
        // A pattern or gradient of the program's slants with the side.
        area_.paintSurface(topFrom.x, topFrom.y, bottomFrom.x, bottomFrom.y, to.x - from.x, from.y - to.y, edge, fill,
                           true);
    }
}

void BarPainter::paintWall(const Bar& bar, const BarSegment& segment) const {
    const BarSolid solid(bar);
    const BarFrame& frame = bar.frame();
    int fill = segment.fillColor;
    // A shape that is neither a polygon nor round is still drawn as a cylinder, but in its plain
    // fill.
    if (bar.shape().isRound()) {
        const PixelRange extent = solid.wallExtent();
        fill = shading_.cylinderLighting(fill, bar.across().last - bar.across().first + 1, frame.depthAcross,
                                         frame.toSurface(extent.first, 0), frame.toSurface(extent.last, 0));
    }
    solid.wall(segment, facePoints_);
    paintPolygon(facePoints_, faceEdgeColor(bar, segment, fill), fill);
}

void BarPainter::paintEndFace(const Bar& bar, int level, const BarSegment& colors) const {
    const BarFrame& frame = bar.frame();
    const bool isPrism = bar.shape().isPolygon();
    int fill = colors.fillColor;
    if (isPrism && shading_.hasBarLighting()) {
        // The light runs into the depth, from the front edge of the face at `level` to its back
        // edge.
        const int back = clampToInt(int64_t{level} + frame.up() * frame.depthAlong);
        fill = shading_.barLighting(fill, -kEndFaceBrightness, frame.toSurface(0, level), frame.toSurface(0, back));
    } else {
        // The glaring variant is for prisms; the end of a cylinder is darkened under any effect.
        const bool glares = isPrism && BorderEffect(shading_.effect()).lightSide() == LightSide::kBottom;
        fill = area_.adjustBrightness(fill, glares ? kGlaringEndFaceBrightness : kEndFaceBrightness);
    }
    BarSolid(bar).endFace(level, facePoints_);
    paintPolygon(facePoints_, faceEdgeColor(bar, colors, fill), fill);
}

void BarPainter::paintPolygon(const BarSolid::Points& points, int edgeColor, int fillColor) const {
    std::vector<double>& xy = polygonCoordinates_;
    xy.clear();
    for (const PointF point : points) xy.insert(xy.end(), {point.x, point.y});
    // The count is that of the coordinates, not of the points: a face with 4 corners passes 8.
    area_.polygon(countOf(xy), xy.data(), edgeColor, fillColor);
}

}  // namespace plotwerk

// The background of an angular meter: a circular arc closed by its chord, with an edge of any width.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "draw/surface/draw_area_impl.h"
#include "draw/surface/edge_shape.h"

namespace plotwerk {
namespace {

void addSegment(EdgeShape& shape, const EllipticArc& arc, int color) {
    if (arc.ellipse.rx < 1) return;
    shape.addArc(arc, color);
    shape.addLine(arc.end(), arc.start(), color);
}

void paintSegment(MetaDraw& recorder, const EllipticArc& arc, int edge, int fill) {
    EdgeShape shape(recorder);
    addSegment(shape, arc, edge);
    shape.paint(fill);
}

/// The segment whose arc and chord both lie `distance` further out; none when moving inwards leaves nothing.
std::optional<EllipticArc> offsetSegment(const EllipticArc& arc, int64_t distance) {
    const int radius = clampToInt(arc.ellipse.rx + distance);
    if (radius < 1) return std::nullopt;
    const double halfSweep = std::fmod(arc.endAngle - arc.startAngle + 360, 360) / 2;
    double cosine = (arc.ellipse.rx * nqv::cosDegree(halfSweep) - static_cast<double>(distance)) / radius;
    if (std::fabs(cosine) >= 1) {
        if (distance < 0) return std::nullopt;
        cosine = std::copysign(0.999999, cosine);
    }
    const double newHalfSweep = toDegrees(std::acos(cosine));
    return EllipticArc::betweenAngles({arc.ellipse.center, radius, radius}, arc.startAngle + halfSweep - newHalfSweep,
                                      arc.endAngle - halfSweep + newHalfSweep);
}

/// `outwards` is the edge's width, at least 2: positive outside the segment, negative inside it.
void paintThickEdgedSegment(DrawAreaImpl& area, const EllipticArc& arc, int64_t outwards, int edge, int fill) {
    MetaDraw& recorder = area.recorder();
    // The outlines on both sides of the edge add a pixel to its width.
    const auto otherSide = offsetSegment(arc, outwards > 0 ? outwards - 1 : outwards + 1);
    if (outwards > 0 || !area.isOpaqueColor(edge)) {
        paintSegment(recorder, arc, kTransparent, fill);
    } else if (otherSide) {
        paintSegment(recorder, *otherSide, kTransparent, fill);
    }
    EdgeShape shape(recorder);
    addSegment(shape, arc, edge);
    if (otherSide) addSegment(shape, *otherSide, edge);
    shape.paint(edge);
}

bool isFullCircle(const EllipticArc& arc, bool anglesDiffer) {
    return (arc.startAngle == arc.endAngle && anglesDiffer) || nqv::pmod(arc.endAngle - arc.startAngle, 360) > 359.99;
}

}  // namespace

void DrawAreaImpl::angularColorScale(int cx, int cy, int r, double a1, double a2, int fillColor, int edgeColor,
                                     int edgeWidth) {
    const int fill = getARGBColor(fillColor);
    const int edge = getARGBColor(edgeColor);
    const int64_t outwards = isTransparent(edge) ? 0 : -int64_t{edgeWidth};
    if (r < 0 || (isTransparent(fill) && outwards == 0)) return;
    const PointF center = pointAt(cx, cy);
    const int reach = clampToInt(r + std::max<int64_t>(outwards, 0));
    if (reach == 0 || Ellipse{center, reach, reach}.misses(size_)) return;

    const auto rim = EllipticArc::betweenAngles({center, r, r}, a1, a2);
    const int width = clampToInt(std::abs(outwards));
    if (isFullCircle(rim, a1 != a2)) {
        const int radius = outwards > 0 ? reach - 1 : reach;
        paintRing(cx, cy, radius, radius, 0, 0, edge, edge, width, fill, false, true);
    } else if (width <= 1) {
        paintSegment(*recorder_, rim, width == 0 ? fill : edge, fill);
    } else {
        paintThickEdgedSegment(*this, rim, outwards, edge, fill);
    }
}

}  // namespace plotwerk

// Arcs, ellipses, rings, sectors and the walls of 3-D pies.
#include <algorithm>
#include <cmath>

#include "draw/surface/draw_area_impl.h"
#include "draw/surface/edge_shape.h"

namespace plotwerk {
namespace {

/// Two ellipses about one centre. Without an inner one it is a disc.
struct Ring {
    Ellipse outer;
    Ellipse inner;

    // Larger and smaller radii are picked for each axis on its own, so the two ellipses may come
    // in either order. Radii 20 by 50 and 40 by 30 become an outer 40 by 50 and an inner 20 by 30.
    static Ring sorted(PointF center, int rx, int ry, int rx2, int ry2) {
        return {{center, std::max(rx, rx2), std::max(ry, ry2)}, {center, std::min(rx, rx2), std::min(ry, ry2)}};
    }

    // One positive radius is enough, so a hole that is flat along one axis still counts.
    bool hasHole() const { return inner.rx > 0 || inner.ry > 0; }
    /// Whether edges of this width along both rims leave nothing between them.
    bool isNarrowerThanEdges(int64_t width) const { return int64_t{outer.rx} - std::max(inner.rx, 0) <= 2 * width; }
};

/// The ellipse of the same proportions that is `width` pixels narrower on each side; `width` is below its radius.
Ellipse shrunk(const Ellipse& ellipse, int width) {
    // The height shrinks in proportion, rounded to the nearest pixel: 100 by 50 with width 10
    // loses (500 + 50) / 100 = 5 and becomes 90 by 45. The horizontal radius is the divisor and
    // must not be zero.
    const int64_t ry = ellipse.ry - (int64_t{width} * ellipse.ry + ellipse.rx / 2) / ellipse.rx;
    return {ellipse.center, ellipse.rx - width, clampToInt(std::max<int64_t>(ry, 0))};
}

double aspectOf(const Ellipse& ellipse) { return static_cast<double>(ellipse.ry) / ellipse.rx; }

/// The hole of a ring, widened by an edge. A hole without width takes its proportions from `model`.
Ellipse grown(const Ellipse& hole, int width, const Ellipse& model) {
    // A hole of 40 by 20 widened by 10 has aspect 0.5 and becomes 50 by 25. With a horizontal
    // radius of zero its own aspect could not be computed, hence the model.
    const double aspect = aspectOf(hole.rx > 0 ? hole : model);
    return {hole.center, std::max(hole.rx, 0) + width, clampToInt(int64_t{hole.ry} + roundToInt(aspect * width))};
}

// ---- Rings ----

void paintRingShape(MetaDraw& recorder, const Ring& ring, int outerEdge, int innerEdge, int fill, bool inset = false) {
    if (isTransparent(outerEdge) && isTransparent(innerEdge) && isTransparent(fill)) return;
    EdgeShape shape(recorder);
    shape.addEllipse(ring.outer, outerEdge);
    if (ring.hasHole()) shape.addEllipse(ring.inner, innerEdge);
    shape.paint(fill, inset);
}

/// Paints a band of `width` along each rim, and `middleFill` between the bands.
void paintRingBands(MetaDraw& recorder, const Ring& ring, int width, int edge, int middleFill, bool inset) {
    const auto paintBand = [&](const Ring& band) { paintRingShape(recorder, band, edge, edge, edge, inset); };
    // Bands that would touch or overlap become one band over the whole ring: radii 50 and 30 leave
    // nothing between two edges of 10. For a disc the test also keeps `width` below the radius, as
    // `shrunk` requires.
    if (ring.hasHole() ? ring.isNarrowerThanEdges(width) : width >= ring.outer.rx) return paintBand(ring);

    // With radii 100 and 40 and a width of 10 the middle reaches from 90 to 50, and the bands
    // cover 100 to 90 and 50 to 40. Each band shares an ellipse with the middle, so rounding
    // cannot open a gap between them.
    Ring middle{shrunk(ring.outer, width), ring.inner};
    if (ring.hasHole()) middle.inner = grown(ring.inner, width, middle.outer);
    // The middle has no edge of its own and comes first, so the bands are painted over its rims.
    paintRingShape(recorder, middle, kTransparent, kTransparent, middleFill);
    paintBand({ring.outer, middle.outer});
    if (ring.hasHole()) paintBand({middle.inner, ring.inner});
}

// ---- Sectors ----

struct RingSector {
    Ring ring;
    double startAngle;  ///< Both in [0, 360).
    double endAngle;
};

struct SectorEdgeColors {
    int start;
    int end;
    int outer;
    int inner;

    static SectorEdgeColors all(int color) { return {color, color, color, color}; }
    bool allTransparent() const {
        return isTransparent(start) && isTransparent(end) && isTransparent(outer) && isTransparent(inner);
    }
};

void addRingSectorEdges(EdgeShape& shape, const RingSector& sector, const SectorEdgeColors& colors) {
    const auto outer = EllipticArc::betweenAngles(sector.ring.outer, sector.startAngle, sector.endAngle);
    const auto inner = EllipticArc::betweenAngles(sector.ring.inner, sector.startAngle, sector.endAngle);
    // The outline is one closed path: out along the outer arc, inwards at the end angle, back
    // along the inner arc and outwards at the start angle. Each piece has to begin where the last
    // one ended.
    shape.addArc(outer, colors.outer);
    shape.addLine(outer.end(), inner.end(), colors.end);
    if (inner.ellipse.rx != 0 || inner.ellipse.ry != 0) shape.addArcBackwards(inner, colors.inner);
    shape.addLine(inner.start(), outer.start(), colors.start);
}

void paintThinEdgedSector(MetaDraw& recorder, const RingSector& sector, const SectorEdgeColors& edges, int fill) {
    if (edges.allTransparent() && isTransparent(fill)) return;
    EdgeShape shape(recorder);
    addRingSectorEdges(shape, sector, edges);
    shape.paint(fill);
}

/// The part of `ellipse` that stays `width` away from both radial edges of the sector.
EllipticArc arcBetweenRadialEdges(const Ellipse& ellipse, const RingSector& sector, double width) {
    // By Pythagoras, a point on a circle of radius 50 that is 30 away from a radial line lies 40
    // along it. `width` must not exceed the radius, or the root is not a number.
    // `addSectorInterior` ensures this: its rim stays wider than `width`, and its hub is at least
    // that wide.
    const double along = std::sqrt(static_cast<double>(ellipse.rx) * ellipse.rx - width * width);
    const auto offsetAt = [&](double angle, double clockwise) {
        const double s = std::sin(toRadians(angle));
        const double c = std::cos(toRadians(angle));
        // Angles start at the top and run clockwise, with y pointing up in the offset. The point
        // is found on a circle first, then its height is scaled to the ellipse.
        return PointF{s * along + c * clockwise, (c * along - s * clockwise) * aspectOf(ellipse)};
    };
    // The start edge is moved clockwise and the end edge counterclockwise, so both move into the
    // sector.
    return EllipticArc::betweenOffsets(ellipse, offsetAt(sector.startAngle, width), offsetAt(sector.endAngle, -width));
}

/// Adds the outline of what a thick edge leaves of a sector. False, with nothing added, when it leaves nothing.
bool addSectorInterior(EdgeShape& shape, const RingSector& sector, int width, int color) {
    const Ring& ring = sector.ring;
    const double start = toRadians(sector.startAngle);
    const double end = toRadians(sector.endAngle);
    const double sweep = nqv::pmod(sector.endAngle - sector.startAngle, 360);
    // A sector that passes the top has its end below its start, and the plain mean would point
    // away from it. From 300 to 40 degrees the mean is 170, and half a turn more gives 350, the
    // true middle.
    const double bisector = end > start ? (start + end) / 2 : std::fmod((start + end) / 2 + kPi, kTwoPi);
    // How far out on the bisector the inner sides of the two radial edges meet.
    const double apex = start == end ? ring.outer.rx : width / std::sin(bisector - start);
    // For a sweep of 60 degrees and a width of 5 the apex is 5 / sin(30) = 10 pixels out. Equal
    // angles would divide by zero, so they take the outer radius instead, which makes this test
    // reject them. Wider sweeps than 180 degrees are checked against the ring's thickness alone.
    if (ring.isNarrowerThanEdges(width) || (sweep <= 180 && ring.outer.rx <= apex + width)) return false;

    const auto rim = arcBetweenRadialEdges(shrunk(ring.outer, width), sector, width);
    shape.addArc(rim, color);
    // The interior ends in a point if the radial edges meet outside the widened hole. With width 4
    // and a hole of 10 the limit is 14: a sweep of 30 degrees puts the apex at about 15.5 and gets
    // a tip, while 40 degrees puts it at about 11.7 and gets a hub arc.
    const bool endsInApex =
        ring.inner.rx > 0 ? sweep < 180 && apex >= width + ring.inner.rx : sweep <= 300 && apex < ring.outer.rx;
    if (endsInApex) {
        const PointF tip =
            rim.ellipse.at({apex * std::sin(bisector), apex * aspectOf(rim.ellipse) * std::cos(bisector)});
        shape.addLine(rim.end(), tip, color);
        shape.addLine(tip, rim.start(), color);
    } else {
        // Without a hole the hub takes the rim's proportions, and its horizontal radius equals the
        // edge width.
        const auto hub = arcBetweenRadialEdges(grown(ring.inner, width, rim.ellipse), sector, width);
        shape.addLine(rim.end(), hub.end(), color);
        shape.addArcBackwards(hub, color);
        shape.addLine(hub.start(), rim.start(), color);
    }
    return true;
}

void paintThickEdgedSector(DrawAreaImpl& area, const RingSector& sector, int width, int edge, int fill) {
    // An opaque edge hides what lies under it, so only the interior is filled: the fill cannot fringe the outline.
    const bool isEdgeOpaque = area.isOpaqueColor(edge);
    // The fill shows through such an edge, so it has to cover the whole sector first, the part
    // under the edge included.
    if (!isEdgeOpaque) paintThinEdgedSector(area.recorder(), sector, SectorEdgeColors::all(fill), fill);
    EdgeShape shape(area.recorder());
    // The interior must be added even if it is not filled here, so it stands first in the
    // condition. The fill has to come before the outer outline is added, while the shape holds the
    // interior alone.
    if (addSectorInterior(shape, sector, width, edge) && isEdgeOpaque) shape.paintWithoutEdges(fill);
    // With both outlines in one shape, the final paint covers the edge between them. If there is
    // no interior, the edge colour takes the whole sector.
    addRingSectorEdges(shape, sector, SectorEdgeColors::all(edge));
    shape.paint(edge);
}

}  // namespace

void DrawAreaImpl::arc(int cx, int cy, int rx, int ry, double a1, double a2, int color) {
    const Ellipse ellipse{pointAt(cx, cy), rx, ry};
    // Flat ellipses and those that miss the surface are dropped before the colour is looked up.
    if (rx < 1 || ry < 1 || ellipse.misses(size_)) return;
    const int paint = getARGBColor(color);
    if (isTransparent(paint)) return;
    EdgeShape shape(*recorder_);
    shape.addArc(EllipticArc::betweenAngles(ellipse, a1, a2), paint);
    shape.paint(kTransparent);
}

void DrawAreaImpl::cylinder(int cx, int cy, int rx, int ry, double a1, double a2, int depthX, int depthY, int edgeColor,
                            int fillColor) {
    const auto front = EllipticArc::betweenAngles({pointAt(cx, cy), rx, ry}, a1, a2);
    if (front.ellipse.misses(size_)) return;
    const int edge = getARGBColor(edgeColor);
    const int fill = getARGBColor(fillColor);
    if (isTransparent(edge) && isTransparent(fill)) return;
    // The wall lies between the front arc and the same arc moved by the depth. Here a positive
    // `depthY` adds to y, whereas `paintSurface` subtracts it.
    EllipticArc back = front;
    back.ellipse.center = front.ellipse.center + pointAt(depthX, depthY);

    EdgeShape shape(*recorder_);
    shape.addArc(front, edge);
    shape.addLine(front.end(), back.end(), edge);
    shape.addArcBackwards(back, edge);
    shape.addLine(back.start(), front.start(), edge);
    shape.paint(fill);
}

void DrawAreaImpl::circle(int cx, int cy, int rx, int ry, int edgeColor, int fillColor) {
    // Inner radii of zero mean that there is no hole.
    ring(cx, cy, rx, ry, 0, 0, edgeColor, fillColor);
}

void DrawAreaImpl::ring(int cx, int cy, int rx, int ry, int rx2, int ry2, int edgeColor, int fillColor) {
    paintRing(cx, cy, rx, ry, rx2, ry2, edgeColor, edgeColor, 1, fillColor, false, false);
}

void DrawAreaImpl::paintRing(int cx, int cy, int rx, int ry, int rx2, int ry2, int outerEdgeColor, int innerEdgeColor,
                             int edgeWidth, int fillColor, bool inset, bool trimEdge) {
    const int fill = getARGBColor(fillColor);
    // An edge width of zero gives the rims the fill colour, so the shape keeps its full size
    // without a visible outline.
    const int outerEdge = edgeWidth > 0 ? getARGBColor(outerEdgeColor) : fill;
    const int innerEdge = edgeWidth > 0 ? getARGBColor(innerEdgeColor) : fill;
    const Ring whole = Ring::sorted(pointAt(cx, cy), rx, ry, rx2, ry2);
    if (whole.outer.misses(size_)) return;
    // The inner rim has a colour of its own only up to this width; the bands of a wider edge both
    // use the outer one.
    if (edgeWidth <= 1) return paintRingShape(*recorder_, whole, outerEdge, innerEdge, fill, inset);

    // The fill shows through an edge that is not opaque, so it lies under all of the ring then.
    const bool isEdgeOpaque = isOpaqueColor(outerEdge);
    if (!isEdgeOpaque) {
        // A trimmed edge of a special colour gets no outline under its outer rim; otherwise the
        // rim is drawn in the fill colour.
        paintRingShape(*recorder_, whole, trimEdge && isSpecialColor(outerEdge) ? kTransparent : fill, fill, fill);
    }
    // `trimEdge` counts as one, so an edge of 5 becomes bands of 4. If the fill already lies under
    // the ring, the middle stays transparent so that it is not painted twice.
    paintRingBands(*recorder_, whole, edgeWidth - trimEdge, outerEdge, isEdgeOpaque ? fill : kTransparent, inset);
}

void DrawAreaImpl::sector(int cx, int cy, int rx, int ry, double a1, double a2, int edgeColor, int fillColor) {
    ringSector(cx, cy, rx, ry, 0, 0, a1, a2, edgeColor, fillColor);
}

void DrawAreaImpl::ringSector(int cx, int cy, int rx, int ry, int rx2, int ry2, double a1, double a2, int edgeColor,
                              int fillColor) {
    paintRingSector(cx, cy, rx, ry, rx2, ry2, a1, a2, edgeColor, edgeColor, edgeColor, edgeColor, 1, fillColor);
}

void DrawAreaImpl::paintRingSector(int cx, int cy, int rx, int ry, int rx2, int ry2, double a1, double a2,
                                   int startEdgeColor, int endEdgeColor, int outerEdgeColor, int innerEdgeColor,
                                   int edgeWidth, int fillColor) {
    const int fill = getARGBColor(fillColor);
    const SectorEdgeColors edges = edgeWidth < 1
                                       ? SectorEdgeColors::all(fill)
                                       : SectorEdgeColors{getARGBColor(startEdgeColor), getARGBColor(endEdgeColor),
                                                          getARGBColor(outerEdgeColor), getARGBColor(innerEdgeColor)};
    // Brings both angles into the range that `RingSector` demands: -30 becomes 330, and 360
    // becomes 0.
    const RingSector part{Ring::sorted(pointAt(cx, cy), rx, ry, rx2, ry2), nqv::pmod(a1, 360), nqv::pmod(a2, 360)};
    if (part.ring.outer.misses(size_) || (edges.allTransparent() && isTransparent(fill))) return;
    if (edgeWidth <= 1) {
        paintThinEdgedSector(*recorder_, part, edges, fill);
    } else {
        // A thick edge has one colour for all four sides, that of the outer arc.
        paintThickEdgedSector(*this, part, edgeWidth, edges.outer, fill);
    }
}

}  // namespace plotwerk

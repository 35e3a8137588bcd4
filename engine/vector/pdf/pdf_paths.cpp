#include "vector/pdf/pdf_paths.h"

#include <algorithm>
#include <vector>

#include "vector/arc_curves.h"

namespace plotwerk {
namespace {

/// Gives `pieces` the curves of the arc, after its start.
template <class Pieces>
void walkArc(Pieces& pieces, const PathArc& arc, double start, double sweep) {
    // Degrees: a curve of 30, or of the 35 that the last may take, strays from its circle by under a millionth of its
    // radius.
    constexpr double kStep = 30;
    constexpr double kLongestStep = 35;  // Spares a sliver at the end.

    std::vector<Curve> curves;
    for (; sweep >= kLongestStep; start += kStep, sweep -= kStep) curves.push_back(curveAlong(arc, start, kStep));
    curves.push_back(curveAlong(arc, start, sweep));

    if (arc.isReversed) std::reverse(curves.begin(), curves.end());
    for (Curve& curve : curves) {
        if (arc.isReversed) std::reverse(curve.begin(), curve.end());
        pieces.curveTo(curve);
    }
}

template <class Pieces>
void walkEdge(Pieces& pieces, const PathEdge& edge) {
    if (edge.arc) {
        const double start = nqv::pmod(edge.arc->startAngle, 360);
        const double sweep = nqv::pmod(nqv::pmod(edge.arc->endAngle, 360) - start, 360);
        if (sweep != 0 && (edge.arc->rx != 0 || edge.arc->ry != 0)) return walkArc(pieces, *edge.arc, start, sweep);
    } else if (coincide(edge.from, edge.to)) {
        return;
    }
    pieces.lineTo(edge.to);
}

/// Gives `pieces` what writes the edges: the start of each run, and the lines and curves that follow.
template <class Pieces>
void walkShape(Pieces& pieces, std::span<const PathEdge> edges) {
    for (size_t i = 0; i < edges.size(); ++i) {
        if (i == 0 || !edges[i].continues(edges[i - 1])) pieces.moveTo(edges[i].from);
        walkEdge(pieces, edges[i]);
    }
}

/// Writes the pieces of a path as operators.
struct PieceWriter {
    PDFText& out;

    void moveTo(PointF point) { out.point(point).token("m"); }
    void lineTo(PointF point) { out.point(point).token("l"); }
    void curveTo(const Curve& curve) { out.point(curve[1]).point(curve[2]).point(curve[3]).token("c"); }
};

/// Gathers the points that the pieces of a path are written with.
struct PieceGatherer {
    std::vector<PointF> points;

    void moveTo(PointF point) { points.push_back(point); }
    void lineTo(PointF point) { points.push_back(point); }
    void curveTo(const Curve& curve) { points.insert(points.end(), curve.begin() + 1, curve.end()); }
};

}  // namespace

bool writesFarOut(std::span<const PathEdge> edges, const PageReach& reach) {
    if (!hasOnlyFiniteValues(edges)) return false;
    // Finite edges may still give the curves of arcs handles beyond what a double holds. Such a path is left as one
    // with a value that is not finite is.
    PieceGatherer gatherer;
    walkShape(gatherer, edges);
    return hasPointBeyondHeld(gatherer.points, reach);
}

void writeShapePath(PDFText& out, std::span<const PathEdge> edges, PathEnds ends) {
    out.token("0 J");
    PieceWriter writer{out};
    walkShape(writer, edges);
    if (ends == PathEnds::Closed) out.token("h");
}

void writeRunsPath(PDFText& out, std::span<const std::vector<PointF>> runs, PathEnds ends) {
    out.token("0 J");
    for (const auto& run : runs) {
        out.point(run.front()).token("m");
        for (const PointF point : std::span(run).subspan(1)) out.point(point).token("l");
    }
    if (ends == PathEnds::Closed && !runs.empty()) out.token("h");
}

void writeRoundedRectPath(PDFText& out, PointF topLeft, PointF bottomRight, const CornerRadii& radii) {
    writeShapePath(out, roundedRectEdges(topLeft, bottomRight, radii), PathEnds::Closed);
}

void writeClipRect(PDFText& out, PointF bottomLeft, double width, double height) {
    out.numbers({bottomLeft.x, -bottomLeft.y, width, height}).token("re W n");
}

}  // namespace plotwerk

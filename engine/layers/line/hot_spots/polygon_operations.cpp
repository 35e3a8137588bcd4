/*
 * Clips a polygon to a rectangle, one side after another, and unites two simple polygons by
 * walking around them. The union pools the edges of both, starts at the leftmost corner and at
 * each junction takes the outermost way until it is back. The result is one outer outline: holes
 * are not traced, and of two polygons that do not touch, only the one with the leftmost corner is
 * returned.
 */
#include "layers/line/hot_spots/polygon_operations.h"

#include <algorithm>
#include <numbers>
#include <optional>

#include "base/plane_vectors.h"

namespace plotwerk {
namespace {

using namespace plane;

// ---- Clipping ----

enum class Keep { kGreater, kLess };

/// One stage of Sutherland and Hodgman's method: cuts where the coordinate `across` is `boundary`.
void clipAtSide(std::vector<PointF>& polygon, double PointF::*across, double PointF::*along, double boundary,
                Keep keep) {
    const auto isInside = [&](PointF p) {
        return keep == Keep::kGreater ? p.*across >= boundary : p.*across <= boundary;
    };
    // Holds for an empty polygon too, so once one side has removed everything, the later ones do
    // nothing.
    if (std::all_of(polygon.begin(), polygon.end(), isInside)) return;

    std::vector<PointF> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const PointF from = polygon[i];
        const PointF to = polygon[(i + 1) % polygon.size()];
        if (isInside(from)) kept.push_back(from);
        // An end that is exactly on the boundary counts as inside and is kept as a corner itself;
        // a crossing there would double it.
        if (isInside(from) == isInside(to) || from.*across == boundary || to.*across == boundary) continue;

        PointF& crossing = kept.emplace_back();
        // Set rather than calculated, so that rounding cannot leave the corner outside. From (2,
        // 0) to (10, 8) with x cut at 4, the other coordinate becomes (0 * -6 + 8 * -2) / -8 = 2.
        crossing.*across = boundary;
        crossing.*along = (from.*along * (boundary - to.*across) + to.*along * (from.*across - boundary)) /
                          (from.*across - to.*across);
    }
    polygon = std::move(kept);
}

// ---- Union ----

constexpr double kDistanceTolerance = 1e-6;
constexpr double kAngleTolerance = 1e-9;
/// Bounds a trace that rounding has led astray.
constexpr size_t kMaxStepsPerEdge = 4;

struct Edge {
    PointF from;
    PointF to;
    PointF direction;  ///< Of length 1.

    Edge reversed() const { return {to, from, direction * -1}; }
    double distanceLeftFrom(PointF point) const { return dot(to - point, direction); }

    // As `direction` has length 1, the products are distances in pixels: first from the edge's
    // line, then from its two ends. The ends themselves count as touched.
    bool touches(PointF point) const {
        return std::abs(cross(direction, point - from)) <= kDistanceTolerance &&
               dot(point - from, direction) >= -kDistanceTolerance && distanceLeftFrom(point) >= -kDistanceTolerance;
    }
};

void addEdges(std::vector<Edge>& edges, const std::vector<PointF>& polygon) {
    for (size_t i = 0; i < polygon.size(); ++i) {
        const PointF from = polygon[i];
        const PointF to = polygon[(i + 1) % polygon.size()];
        // A repeated point makes an edge without a direction and is left out.
        if (from != to) edges.push_back({from, to, unit(to - from)});
    }
}

/// Of all the ways on from `point`, the one that turns furthest to the left of `heading`. Going back comes last.
std::optional<Edge> outermostWay(const std::vector<Edge>& edges, PointF point, PointF heading) {
    std::optional<Edge> best;
    double bestTurn = 0;
    for (const Edge& edge : edges) {
        if (!edge.touches(point)) continue;
        // An edge can be followed either way, so the two polygons may run in opposite senses. A
        // way that ends at `point` leads nowhere and is passed over.
        for (const Edge& way : {edge, edge.reversed()}) {
            if (way.distanceLeftFrom(point) <= kDistanceTolerance) continue;
            double turn = std::atan2(cross(heading, way.direction), dot(heading, way.direction));
            // Rounding can put a complete reversal at either -pi or pi. At -pi it would win as the
            // smallest turn, and the trace would run back along the edge it came by.
            if (turn < kAngleTolerance - std::numbers::pi) turn = std::numbers::pi;
            if (!best || turn < bestTurn) {
                best = way;
                bestTurn = turn;
            }
        }
    }
    return best;
}

/// The next place on `way` where another edge meets it, or else its end.
PointF nextJunction(const std::vector<Edge>& edges, PointF point, const Edge& way) {
    PointF junction = way.to;
    double nearest = way.distanceLeftFrom(point);
    for (const Edge& edge : edges) {
        const double sine = cross(way.direction, edge.direction);
        // Parallel edges have no single crossing, and the division below would fail.
        if (std::abs(sine) < kAngleTolerance) continue;
        // The distance along `way` to the other edge's line. From (0, 0) heading (1, 0), an edge
        // from (3, -2) in direction (0, 1) gives 3 / 1 = 3.
        const double distance = cross(edge.from - point, edge.direction) / sine;
        // Leaves out the junction the trace stands on, and anything no nearer than what was
        // already found.
        if (distance <= kDistanceTolerance || distance >= nearest - kDistanceTolerance) continue;
        if (const PointF crossing = point + way.direction * distance; edge.touches(crossing)) {
            junction = crossing;
            nearest = distance;
        }
    }
    return junction;
}

}  // namespace

// The order of the sides doesn't affect the area. A concave polygon that the clip cuts into parts
// remains one outline, its parts joined along the border.
std::vector<PointF> clipPolygon(std::vector<PointF> polygon, const Rect& clip) {
    clipAtSide(polygon, &PointF::x, &PointF::y, clip.left, Keep::kGreater);
    clipAtSide(polygon, &PointF::y, &PointF::x, clip.top, Keep::kGreater);
    clipAtSide(polygon, &PointF::y, &PointF::x, clip.bottom, Keep::kLess);
    clipAtSide(polygon, &PointF::x, &PointF::y, clip.right, Keep::kLess);
    return polygon;
}

// The trace follows edges without asking whose they are, so shared edges and corners need no cases of their own.
std::vector<PointF> mergeSimplePolygons(const std::vector<PointF>& a, const std::vector<PointF>& b) {
    if (a.empty() || b.empty()) return a.empty() ? b : a;
    std::vector<Edge> edges;
    addEdges(edges, a);
    addEdges(edges, b);

    PointF start = a.front();
    for (const Edge& edge : edges) {
        // The leftmost corner, and among equals the one with the smallest y, is certain to be on
        // the outer outline. No edge leads left from it, so the initial heading (1, 0) ranks the
        // ways correctly.
        if (std::pair(edge.from.x, edge.from.y) < std::pair(start.x, start.y)) start = edge.from;
    }

    std::vector<PointF> outline;
    PointF point = start;
    PointF heading{1, 0};
    for (size_t step = 0; step < kMaxStepsPerEdge * edges.size(); ++step) {
        const std::optional<Edge> way = outermostWay(edges, point, heading);
        if (!way) break;
        // A point is added only where the direction changes, so junctions along a straight side
        // leave no corners.
        if (step == 0 || length(way->direction - heading) > kAngleTolerance) outline.push_back(point);
        heading = way->direction;
        point = nextJunction(edges, point, *way);
        // Stops before the start is added a second time; the outline is closed implicitly.
        if (length(point - start) <= kDistanceTolerance) break;
    }
    return outline;
}

}  // namespace plotwerk

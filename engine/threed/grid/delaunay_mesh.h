#pragma once

#include <array>
#include <vector>

#include "base/geometry.h"

namespace plotwerk {

/// The Delaunay triangulation of a set of points, built by Guibas and Stolfi's divide and conquer in n log n time.
/// It keeps no triangles, only the ring of edges around each point.
class DelaunayMesh {
public:
    /// Point indexes, anticlockwise from the lowest.
    using Triangle = std::array<int, 3>;

    DelaunayMesh() = default;
    /// The points are distinct, sorted by x and then y, and within `kMaxGridCoor`.
    explicit DelaunayMesh(std::vector<Point> points);

    const std::vector<Point>& points() const { return points_; }
    /// In ascending order.
    std::vector<Triangle> triangles() const;

    template <class Visit>
    void forEachNeighbour(int point, Visit&& visit) const {
        forEachEdge(point, [&](Edge edge) { visit(destination(edge)); });
    }

private:
    /// An index into `edges_`. The two directions of an edge differ in the lowest bit.
    using Edge = int;
    static constexpr Edge kNoEdge = -1;

    struct DirectedEdge {
        int origin;
        Edge next;  ///< Anticlockwise around the origin.
        Edge previous;
    };

    /// Two edges of the convex hull of a part of the points.
    struct Hull {
        Edge fromFirst;  ///< Leaves the first point anticlockwise.
        Edge fromLast;   ///< Leaves the last point clockwise.
    };

    static Edge reverse(Edge edge) { return edge ^ 1; }
    int origin(Edge edge) const { return edges_[edge].origin; }
    int destination(Edge edge) const { return origin(reverse(edge)); }
    Point start(Edge edge) const { return points_[origin(edge)]; }
    Point end(Edge edge) const { return points_[destination(edge)]; }
    Edge next(Edge edge) const { return edges_[edge].next; }
    Edge previous(Edge edge) const { return edges_[edge].previous; }
    /// The edge that goes on from this one's end around the face on its left.
    Edge nextOfLeftFace(Edge edge) const { return previous(reverse(edge)); }

    template <class Visit>
    void forEachEdge(int point, Visit&& visit) const {
        const Edge first = firstEdges_[point];
        if (first == kNoEdge) return;
        Edge edge = first;
        do {
            visit(edge);
            edge = next(edge);
        } while (edge != first);
    }

    Edge addEdge(int from, int to);
    void insertAfter(Edge inRing, Edge edge);
    Edge connect(Edge from, Edge to);
    void removeEdge(Edge edge);

    Hull build(int first, int last);
    Hull buildThree(int first);
    Hull merge(Hull left, Hull right);
    void stitchUpwards(Edge base);
    Edge findCandidate(Edge base, Edge candidate, Edge DirectedEdge::*turn);

    std::vector<Point> points_;
    std::vector<DirectedEdge> edges_;
    std::vector<Edge> firstEdges_;  ///< One edge that leaves each point.
    std::vector<Edge> freeEdges_;   ///< Removed, and ready to be used again.
};

}  // namespace plotwerk

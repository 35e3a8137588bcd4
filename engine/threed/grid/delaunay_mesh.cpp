#include "threed/grid/delaunay_mesh.h"

#include <algorithm>
#include <utility>

#include "base/array_view.h"
#include "threed/grid/predicates.h"

namespace plotwerk {

DelaunayMesh::DelaunayMesh(std::vector<Point> points)
    : points_(std::move(points)), firstEdges_(points_.size(), kNoEdge) {
    if (points_.size() < 2) return;
    edges_.reserve(6 * points_.size());  // A planar graph has fewer than three edges to a point.
    build(0, countOf(points_) - 1);
}

std::vector<DelaunayMesh::Triangle> DelaunayMesh::triangles() const {
    std::vector<Triangle> found;
    found.reserve(2 * points_.size());
    for (int a = 0; a < countOf(points_); ++a) {
        const int known = countOf(found);
        forEachEdge(a, [&](Edge edge) {
            const int b = destination(edge);
            const int c = destination(next(edge));
            // Only the outside of the hull opens by half a turn or more.
            if (a < b && a < c && orientation(points_[a], points_[b], points_[c]) > 0) found.push_back({a, b, c});
        });
        std::sort(found.begin() + known, found.end());
    }
    return found;
}

// ---- Rings of edges ----

/// The new edge is alone in the rings at both its ends.
DelaunayMesh::Edge DelaunayMesh::addEdge(int from, int to) {
    Edge edge = countOf(edges_);
    if (freeEdges_.empty()) {
        edges_.resize(edges_.size() + 2);
    } else {
        edge = freeEdges_.back();
        freeEdges_.pop_back();
    }
    edges_[edge] = {from, edge, edge};
    edges_[reverse(edge)] = {to, reverse(edge), reverse(edge)};
    firstEdges_[from] = edge;
    firstEdges_[to] = reverse(edge);
    return edge;
}

void DelaunayMesh::insertAfter(Edge inRing, Edge edge) {
    edges_[edge].previous = inRing;
    edges_[edge].next = next(inRing);
    edges_[next(inRing)].previous = edge;
    edges_[inRing].next = edge;
}

/// Adds an edge from the end of `from` to the start of `to`, so that all three have the same face on their left.
DelaunayMesh::Edge DelaunayMesh::connect(Edge from, Edge to) {
    const Edge edge = addEdge(destination(from), origin(to));
    insertAfter(nextOfLeftFace(from), edge);
    insertAfter(to, reverse(edge));
    return edge;
}

void DelaunayMesh::removeEdge(Edge edge) {
    for (const Edge half : {edge, reverse(edge)}) {
        edges_[previous(half)].next = next(half);
        edges_[next(half)].previous = previous(half);
        firstEdges_[origin(half)] = next(half);
    }
    freeEdges_.push_back(edge);
}

// ---- Divide and conquer ----

DelaunayMesh::Hull DelaunayMesh::build(int first, int last) {
    if (last == first + 1) {
        const Edge edge = addEdge(first, last);
        return {edge, reverse(edge)};
    }
    if (last == first + 2) return buildThree(first);

    const int middle = first + (last - first) / 2;
    const Hull left = build(first, middle);
    const Hull right = build(middle + 1, last);
    return merge(left, right);
}

DelaunayMesh::Hull DelaunayMesh::buildThree(int first) {
    const Edge a = addEdge(first, first + 1);
    const Edge b = addEdge(first + 1, first + 2);
    insertAfter(reverse(a), b);

    const int64_t turn = orientation(start(a), start(b), end(b));
    if (turn == 0) return {a, reverse(b)};
    const Edge closing = connect(b, a);
    return turn > 0 ? Hull{a, reverse(b)} : Hull{reverse(closing), closing};
}

DelaunayMesh::Hull DelaunayMesh::merge(Hull left, Hull right) {
    // Walk down both hulls to their lower common tangent.
    Edge onLeft = left.fromLast;
    Edge onRight = right.fromFirst;
    while (true) {
        if (orientation(start(onLeft), end(onLeft), start(onRight)) > 0) {
            onLeft = nextOfLeftFace(onLeft);
        } else if (orientation(start(onRight), end(onRight), start(onLeft)) < 0) {
            onRight = next(reverse(onRight));
        } else {
            break;
        }
    }

    const Edge base = connect(reverse(onRight), onLeft);
    const Hull hull{origin(onLeft) == origin(left.fromFirst) ? reverse(base) : left.fromFirst,
                    origin(onRight) == origin(right.fromLast) ? base : right.fromLast};
    stitchUpwards(base);
    return hull;
}

/// Closes the gap between the halves, triangle by triangle. The base runs from the right half to the left one.
void DelaunayMesh::stitchUpwards(Edge base) {
    while (true) {
        const Edge left = findCandidate(base, next(reverse(base)), &DirectedEdge::next);
        const Edge right = findCandidate(base, previous(base), &DirectedEdge::previous);
        if (left == kNoEdge && right == kNoEdge) return;

        const bool takesRight =
            left == kNoEdge || (right != kNoEdge && isInCircle(end(left), end(base), start(base), end(right)));
        base = takesRight ? connect(right, reverse(base)) : connect(reverse(base), reverse(left));
    }
}

/// The edge whose end may form the next triangle over the base, if any. The edges that it passes on its way around one
/// end of the base are no longer Delaunay, and are removed.
DelaunayMesh::Edge DelaunayMesh::findCandidate(Edge base, Edge candidate, Edge DirectedEdge::*turn) {
    const Point left = end(base);
    const Point right = start(base);
    while (orientation(left, right, end(candidate)) > 0) {
        const Edge following = edges_[candidate].*turn;
        if (!isInCircle(left, right, end(candidate), end(following))) return candidate;
        removeEdge(candidate);
        candidate = following;
    }
    return kNoEdge;
}

}  // namespace plotwerk

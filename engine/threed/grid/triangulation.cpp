/*
 * Builds a surface through scattered samples and writes it to grid nodes. The constructor sorts
 * and thins the samples into the points of the mesh; `fillGrid` then passes each triangle to
 * `fillTrianglePatch`, with gradients estimated beforehand for a smooth surface. One index stands
 * for a point, its z value and its gradient.
 */
#include "threed/grid/triangulation.h"

#include <algorithm>
#include <utility>

#include "threed/grid/triangle_patch.h"

namespace plotwerk {
namespace {

constexpr int kMaxGradientPasses = 4;

}  // namespace

Triangulation::Triangulation(std::vector<Sample> samples) {
    // Brings equal positions together, and being stable keeps the first given in front: of z 1 and
    // then z 9 at (5, 2), 1 stays.
    std::ranges::stable_sort(samples, {}, [](const Sample& s) { return std::pair(s.position.x, s.position.y); });
    std::vector<Point> points;
    for (const Sample& sample : samples) {
        if (!points.empty() && points.back() == sample.position) continue;
        points.push_back(sample.position);
        z_.push_back(sample.z);
    }
    mesh_ = DelaunayMesh(std::move(points));
}

void Triangulation::fillGrid(NodeGrid out, bool smooth) const {
    // Flat patches ignore gradients, but `cornerAt` still indexes the list.
    const std::vector<PointF> gradients = smooth ? estimateGradients() : std::vector<PointF>(z_.size());
    const auto cornerAt = [&](int point) { return PatchCorner{mesh_.points()[point], z_[point], gradients[point]}; };
    for (const auto& [a, b, c] : mesh_.triangles())
        fillTrianglePatch(cornerAt(a), cornerAt(b), cornerAt(c), out, smooth);
}

/// Gauss-Seidel passes toward the gradients that bend the edges of the mesh least.
std::vector<PointF> Triangulation::estimateGradients() const {
    std::vector<PointF> gradients(z_.size());
    bool changed = true;
    for (int pass = 0; pass < kMaxGradientPasses && changed; ++pass) {
        changed = false;
        for (int point = 0; point < countOf(z_); ++point) {
            const PointF correction = gradientCorrection(point, gradients);
            // Stored at once, so that later points in the same pass already build on it. Level
            // data needs no correction and ends after one pass.
            gradients[point] = gradients[point] + correction;
            changed = changed || correction != PointF{};
        }
    }
    return gradients;
}

/// None for a point whose neighbours all lie on one line through it.
PointF Triangulation::gradientCorrection(int point, const std::vector<PointF>& gradients) const {
    double xx = 0;
    double xy = 0;
    double yy = 0;
    PointF residuals;
    mesh_.forEachNeighbour(point, [&](int neighbour) {
        const Point edge = mesh_.points()[neighbour] - mesh_.points()[point];
        const double dx = edge.x;
        const double dy = edge.y;
        const double length = std::sqrt(dx * dx + dy * dy);
        // The length is not 0, as the constructor dropped repeated positions.
        const double weight = 1 / (length * length * length);
        const PointF slope = gradients[point] + gradients[neighbour] * 0.5;
        // Is 0 once this end's slope suits the other's: if z rises by 4 along (2, 0) and both
        // gradients are (2, 0), it is 6 - 6.
        const double residual = 1.5 * (z_[neighbour] - z_[point]) - (slope.x * dx + slope.y * dy);
        xx += dx * dx * weight;
        xy += dx * dy * weight;
        yy += dy * dy * weight;
        residuals = residuals + PointF{dx, dy} * residual * weight;
    });

    const double determinant = yy * xx - xy * xy;
    // Turns away NaN as well. Beyond it xx is above 0 and can divide.
    if (!(determinant > 0)) return {};
    const double alongY = (residuals.y * xx - residuals.x * xy) / determinant;
    return {(residuals.x - xy * alongY) / xx, alongY};
}

}  // namespace plotwerk
